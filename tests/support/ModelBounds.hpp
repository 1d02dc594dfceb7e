#pragma once
// The box the host gives for an element's 3D model.

#include "ACAPI.hpp"

namespace Tests {

// The box as the add-on asks for it; the test fails when the host cannot give it.
API_Box3D BoundsOf(const API_Guid& element);

}  // namespace Tests
