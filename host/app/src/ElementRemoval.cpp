/*
 * Clears away what refers to an element before the element itself goes, then repeats this for the
 * windows and doors of a wall. Their GUIDs are copied first, because the wall's own lists vanish
 * with it. By the time an opening's turn comes its wall is gone, so the step that edits the wall's
 * lists finds nothing and is skipped.
 */
#include "ElementRemoval.hpp"

#include <algorithm>

namespace Host {

void RemoveElement(Application& host, const API_Guid& guid)
{
    Model::Project& project = host.Project();
    const Model::Element* element = project.FindElement(guid);
    // A GUID that finds nothing ends the call quietly, so an opening already removed does no harm
    // in the recursion.
    if (element == nullptr)
        return;
    std::vector<API_Guid> openings;
    if (element->head.typeID == API_WallID) {
        openings = element->wall->windows;
        openings.insert(openings.end(), element->wall->doors.begin(), element->wall->doors.end());
    }
    if (element->head.typeID == API_WindowID || element->head.typeID == API_DoorID) {
        if (Model::Element* wall = host.ElementToChange(element->opening->wall)) {
            std::erase(wall->wall->windows, guid);
            std::erase(wall->wall->doors, guid);
        }
    }
    for (std::size_t i = 0; i < project.elements.size(); ++i) {
        const Model::Element& other = project.elements[i];
        if (std::find(other.links.begin(), other.links.end(), guid) != other.links.end())
            std::erase(host.ElementToChange(other.head.guid)->links, guid);
    }
    std::erase(project.selection, guid);
    host.RemoveElement(guid);
    for (const API_Guid& opening : openings)
        RemoveElement(host, opening);
}

}  // namespace Host
