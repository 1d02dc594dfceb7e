/*
 * Converts GUIDs between session text and API values while a session is read, and checks them
 * against the project when a step plays.
 */
#include "NamedElements.hpp"

#include <algorithm>

#include "GS/Guid.hpp"
#include "Host/Runtime.hpp"

namespace HostSim {

API_Guid ElementGuidOf(const Model::JsonField& node)
{
    const auto guid = GS::Guid::FromText(node.Text());
    // The dereference below relies on Refuse not returning.
    if (!guid)
        node.Refuse("not an element GUID");
    return guid->ToAPIGuid();
}

std::vector<API_Guid> ElementGuidsOf(const Model::JsonField& nodes, std::string_view done)
{
    std::vector<API_Guid> elements;
    for (const Model::JsonField& node : nodes.Elements()) {
        const API_Guid element = ElementGuidOf(node);
        // A linear search keeps the list in its written order; the refusal is raised on the second
        // mention, not the first.
        if (std::find(elements.begin(), elements.end(), element) != elements.end())
            node.Refuse("the element is " + std::string(done) + " twice");
        elements.push_back(element);
    }
    return elements;
}

std::string GuidText(const API_Guid& guid) { return GS::Guid(guid).ToUniString().ToUtf8(); }

bool ElementsExist(const Model::Project& project, const std::vector<API_Guid>& elements, std::string_view purpose)
{
    // The search stops at the first missing element, so one line is recorded even when several are
    // missing. An empty list counts as existing.
    const auto missing = std::find_if(elements.begin(), elements.end(), [&project](const API_Guid& element) {
        return project.FindElement(element) == nullptr;
    });
    if (missing == elements.end())
        return true;
    Host::Runtime::Get().journal.Record("unanswered", "no element " + GuidText(*missing) + " " + std::string(purpose));
    return false;
}

}  // namespace HostSim
