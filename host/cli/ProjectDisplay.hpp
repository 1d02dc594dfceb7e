#pragma once
// Session steps that print parts of the project as the user would look them up.

#include <string_view>

#include "Model/Project.hpp"

namespace HostSim {

// Records every object of the named library part in the current window: its GUID, position, layer,
// element ID text and every parameter with its value.
void ShowObjects(const Model::Project& project, std::string_view partName);

// Records every detail drawing: its name and reference ID, and each of its objects with its part,
// position, element ID text and user data (version, platform sign, flags and bytes in hexadecimal).
void ShowDetailDrawings(const Model::Project& project);

}  // namespace HostSim
