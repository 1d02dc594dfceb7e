/*
 * Builds a wall with two openings and a slab with a hole on a simulated host, reinforces both
 * through the palette, then moves the wall and deletes the slab. Walk queues each command's
 * answers before clicking its button and can turn one numbered answer into a cancel. Before the
 * slab is deleted, its links are kept in leftBySlab_, which BrokenLinks needs afterwards to judge
 * objects that no element links to. Elements describes the outcome as lines of text for comparing
 * runs.
 */
#include "SlabWallRoad.hpp"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "GS/Guid.hpp"
#include "Host/CodePage.hpp"
#include "Host/ResourceSet.hpp"
#include "Host/Runtime.hpp"
#include "HostApp/UserEdits.hpp"
#include "LinkedAddOn.hpp"
#include "MainRoad.hpp"
#include "paletta/PaletteIdentity.hpp"

namespace Reliability {
namespace {

constexpr Int32 kSlabIcon = 32614;
constexpr Int32 kWallIcon = 32615;
constexpr Int16 kReinforceAlert = 32520;
// After button 2 Walk has another settings dialog and side pick ready; after button 1 it has none.
constexpr short kNoMoreLayers = 1;
constexpr short kOneMoreLayer = 2;

std::string GuidText(const API_Guid& guid) { return GS::Guid(guid).ToUniString().ToUtf8(); }

// The type decides which of the element's pointers is read, and whatever is neither wall nor slab
// is taken for an opening. Objects must therefore not come here; Elements sends them to
// DescribeObject. Links are given by their number, not by GUID.
std::string HostText(const Model::Element& element)
{
    std::string text;
    if (element.head.typeID == API_WallID)
        text = "wall (" + std::to_string(element.wall->begin.x) + ", " + std::to_string(element.wall->begin.y) +
               ") to (" + std::to_string(element.wall->end.x) + ", " + std::to_string(element.wall->end.y) + ")";
    else if (element.head.typeID == API_SlabID)
        text = "slab of " + std::to_string(element.slab->polygon.coords.size() - 1) + " coordinates";
    else
        text = "opening at " + std::to_string(element.opening->position);
    text += ", " + std::to_string(element.links.size()) + " links";
    return text + (element.observed ? ", observed" : "");
}

}  // namespace

SlabWallRoad::SlabWallRoad() : palette(PaletteGuid().ToAPIGuid())
{
    if (!host.Load(std::make_unique<Tests::LinkedAddOn>()))
        throw std::runtime_error("the add-on did not load");
    // A 4 by 3 rectangle with a three-cornered hole.
    slab = project.AddSlab(
        {.polygon = Tests::ProjectBuilder::PolygonOf({{{0, 0}, {4, 0}, {4, 3}, {0, 3}}, {{1, 1}, {2, 1}, {2, 2}}})});
    // The wall comes before its openings, which are added to it by its GUID.
    wall = project.AddWall({.begin = {0, 5}, .end = {6, 5}});
    project.AddOpening(API_WindowID, wall, {.position = 4, .sill = 1, .width = 1, .height = 1});
    project.AddOpening(API_DoorID, wall, {.position = 1, .sill = 0, .width = 1, .height = 2});
}

// Settings and picks are numbered from 1 in the order queued: 1 is the slab's settings, 2 and 3
// the wall's first settings and pick, 4 and 5 its second. Alerts are not counted, so cancelAt
// cannot cancel them.
void SlabWallRoad::Walk(std::optional<int> cancelAt)
{
    Host::ScriptedUser& user = Host::Runtime::Get().user;
    int cancellable = 0;
    const auto settings = [&](std::optional<std::string> part, double position) {
        // An empty cancelAt equals no number, so a walk without it cancels nothing. The counter
        // must go up for every answer, cancelled or not, to keep the numbers fixed.
        const bool cancel = ++cancellable == cancelAt;
        user.Queue(Host::ObjectSettingsAnswer{cancel, std::move(part), {{"iPosition", position}}});
    };
    const auto pick = [&](API_Coord at) {
        // A cancelled pick is an answer without a point, not an answer left out.
        const bool cancel = ++cancellable == cancelAt;
        user.Queue(Host::PointAnswer{{}, cancel ? std::nullopt : std::optional<API_Coord3D>({at.x, at.y, 0})});
    };
    const auto alert = [&](short button) {
        user.Queue(Host::DialogAnswer{kReinforceAlert, {{Host::DialogStep::Action::Click, button, u"", 0}}});
    };

    host.PickMenu(u"Load library / start toolbar");
    user.DropAnswers();

    host.Select({slab});
    settings(std::nullopt, 1.0);
    alert(kNoMoreLayers);
    ClickIconButton(palette, kSlabIcon);
    user.DropAnswers();

    // The wall runs along y = 5, so the picks at y = 6 and y = 4 lie on its two opposite sides,
    // one for each layer.
    host.Select({wall});
    settings("rf_mesh", 2.0);
    pick({1, 6});
    alert(kOneMoreLayer);
    settings("rf_rebar", 2.0);
    pick({1, 4});
    alert(kNoMoreLayers);
    ClickIconButton(palette, kWallIcon);
    user.DropAnswers();

    Host::MoveElements(host, {wall}, {0, 1});
    // The links must be read before the deletion, as they go with the slab. On a further walk the
    // slab may already be gone; then nothing is added, and the GUIDs kept earlier stay.
    if (const Model::Element* reinforced = host.Project().FindElement(slab))
        leftBySlab_.insert(leftBySlab_.end(), reinforced->links.begin(), reinforced->links.end());
    Host::DeleteElements(host, {slab});
}

std::vector<std::string> SlabWallRoad::Elements()
{
    std::vector<std::string> lines;
    const Model::Project& model = host.Project();
    for (const Model::Element& element : model.elements)
        lines.push_back(element.head.typeID == API_ObjectID ? DescribeObject(model, element) : HostText(element));
    return lines;
}

// Checks the links from both ends: each link must lead to an element that exists, and each object
// must be linked from some element or have been linked from the slab. An empty result means that
// all of it holds.
std::vector<std::string> SlabWallRoad::BrokenLinks()
{
    const Model::Project& model = host.Project();
    std::vector<std::string> broken;
    for (const Model::Element& element : model.elements) {
        for (const API_Guid& linked : element.links) {
            if (model.FindElement(linked) == nullptr)
                broken.push_back("a link to the gone " + GuidText(linked));
        }
        if (element.head.typeID != API_ObjectID)
            continue;
        const bool linked =
            std::any_of(model.elements.begin(), model.elements.end(), [&element](const Model::Element& e) {
                return std::find(e.links.begin(), e.links.end(), element.head.guid) != e.links.end();
            });
        // An object the slab linked to when it was deleted is accepted although no element links
        // to it now.
        const bool slabs = std::find(leftBySlab_.begin(), leftBySlab_.end(), element.head.guid) != leftBySlab_.end();
        if (!linked && !slabs)
            broken.push_back("an object no host links to: " + GuidText(element.head.guid));
        // Kept in a local because coords points into it.
        const Model::ParameterList parameters = model.ParametersOf(element);
        const auto* coords = std::get_if<Model::NumberArray>(&Model::FindParameter(parameters, "et_coords")->value);
        // An outline that is not a number array, or has fewer than 5 rows, is reported.
        if (coords == nullptr || coords->rows < 5)
            broken.push_back("an object without its outline: " + GuidText(element.head.guid));
    }
    return broken;
}

std::vector<std::string> SlabWallRoad::Reports() const { return Host::Runtime::Get().journal.TextsOf("report"); }

// Accepts only the exact text of an entry in list 130; a bare error code does not pass here,
// unlike in MainRoad.
bool SlabWallRoad::IsAddOnMessage(const std::string& report)
{
    const Host::ResourceSet& resources = Host::ResourcesOf(host.AddOn().resources);
    for (const std::u16string& message : resources.List(130)) {
        if (Host::ToUtf8(message) == report)
            return true;
    }
    return false;
}

}  // namespace Reliability
