#pragma once
// The elements a session step names by GUID. The GUIDs are read with the session file; whether the
// elements exist is asked when the step is played, since an earlier step may have placed or deleted
// them.

#include <string>
#include <string_view>
#include <vector>

#include "Model/JsonField.hpp"
#include "Model/Project.hpp"

namespace HostSim {

// The GUID the node writes; refuses a text that is not one.
API_Guid ElementGuidOf(const Model::JsonField& node);
// The GUIDs the list writes, in its order; refuses one written twice ("the element is <done> twice").
std::vector<API_Guid> ElementGuidsOf(const Model::JsonField& nodes, std::string_view done);

// The GUID as hostsim prints it.
std::string GuidText(const API_Guid& guid);

// Whether every element is in the project; the first that is not is printed as unanswered, "no
// element <GUID> <purpose>".
bool ElementsExist(const Model::Project& project, const std::vector<API_Guid>& elements, std::string_view purpose);

}  // namespace HostSim
