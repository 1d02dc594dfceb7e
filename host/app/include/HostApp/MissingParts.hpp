#pragma once
// An object whose library part no library of the project holds is kept as a host keeps a missing
// part: loaded and saved as it is, and handed to the add-on without a part (library index 0). The
// user is told once which objects they are, when the project's libraries are first known: when a
// project that names its libraries is opened, or else when its first library is added.

#include "Model/Project.hpp"

namespace Host {

// One journal line listing the objects without a part; none when every object has its part.
void ReportObjectsWithoutPart(const Model::Project& project);

}  // namespace Host
