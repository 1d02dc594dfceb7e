#pragma once
// GUIDs as the project file writes them: their text form.

#include <string>

#include "Model/JsonField.hpp"
#include "Model/JsonText.hpp"
#include "api/Types.hpp"

namespace Model {

// The GUID a field holds (a JsonField or a JsonTextField); a text that is no GUID refuses the file.
template <class Field>
API_Guid GuidOf(const Field& node);
std::string TextOf(const API_Guid& guid);

}  // namespace Model
