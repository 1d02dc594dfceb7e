#pragma once
// GUIDs as the project file writes them: their text form.

#include <string>

#include "Model/JsonField.hpp"
#include "api/Types.hpp"

namespace Model {

// The GUID a field holds; a text that is no GUID refuses the file.
API_Guid GuidOf(const JsonField& node);
std::string TextOf(const API_Guid& guid);

}  // namespace Model
