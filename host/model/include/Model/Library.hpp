#pragma once
// Library parts as the host keeps them, and the libraries of a project.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "Model/Parameters.hpp"

namespace Model {

struct LibraryPart {
    std::string name;
    std::string uniqueId;  // "{main GUID}-{revision GUID}"
    std::string script;    // the parameter script the part runs; empty for none
    double a = 1.0;        // default sizes
    double b = 1.0;
    ParameterList parameters;  // the declarations: every parameter in its form, with its default
};

struct Library {
    std::filesystem::path location;  // the container file
    std::vector<LibraryPart> parts;
};

// Whether a part with this unique ID answers a search for the asked one: the same ID, or the same
// main GUID when the asked revision is zero.
bool UniqueIdMatches(std::string_view partId, std::string_view asked);
// Whether two unique IDs have the same main GUID, whatever their revisions.
bool SameMainGuid(std::string_view partId, std::string_view other);

}  // namespace Model
