/*
 * Removes an element together with what refers to it: its place in the selection, other elements'
 * links to it, and a wall's list of openings. Removing a wall removes its windows and doors too.
 */
#include "Model/ElementRemoval.hpp"

#include <algorithm>

namespace Model {

void RemoveElement(Project& project, const API_Guid& guid)
{
    const Element* element = project.FindElement(guid);
    if (element == nullptr)
        return;
    const API_ElemTypeID type = element->head.typeID;
    // Copied before the erase below, which destroys the wall and invalidates the element pointer.
    const std::vector<API_Guid> openings = type == API_WallID ? [&] {
        std::vector<API_Guid> all = element->wall.windows;
        all.insert(all.end(), element->wall.doors.begin(), element->wall.doors.end());
        return all;
    }()
                                                              : std::vector<API_Guid>{};
    if (type == API_WindowID || type == API_DoorID) {
        if (Element* wall = project.FindElement(element->opening.wall)) {
            std::erase(wall->wall.windows, guid);
            std::erase(wall->wall.doors, guid);
        }
    }
    std::erase_if(project.elements, [&guid](const Element& e) { return e.head.guid == guid; });
    std::erase(project.selection, guid);
    for (Element& other : project.elements)
        std::erase(other.links, guid);
    // By now the wall is gone, so each opening's call finds no wall to update.
    for (const API_Guid& opening : openings)
        RemoveElement(project, opening);
}

}  // namespace Model
