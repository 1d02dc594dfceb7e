#pragma once
// Taking an element out of the project with what depends on it.

#include "Model/Project.hpp"

namespace Model {

// Removes the element and every link from or to it; a wall's windows and doors go with it, and a
// window or door leaves its wall's list. Nothing happens for an element the project does not hold.
void RemoveElement(Project& project, const API_Guid& guid);

}  // namespace Model
