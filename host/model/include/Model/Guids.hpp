#pragma once

#include "api/Types.hpp"

namespace Model {

// A new GUID, unique within the host process and the same in every run, so that runs repeat.
API_Guid NewGuid();

}  // namespace Model
