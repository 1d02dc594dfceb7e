#include "HostApp/UserEdits.hpp"

#include <functional>
#include <optional>

#include "ElementRemoval.hpp"
#include "Model/Guids.hpp"
#include "Model/ModelRange.hpp"
#include "Services.hpp"

namespace Host {
namespace {

constexpr Int32 kSettingsChanged = 3;
constexpr Int32 kMovedOrResized = 4;
constexpr Int32 kDeleted = 5;

GSErrCode RunBody(const void* closure) { return (*static_cast<const std::function<GSErrCode()>*>(closure))(); }

// Runs the edit as one undo step; a false edit changes nothing.
bool RunEdit(Application& host, const std::u16string& name, const std::function<bool()>& edit)
{
    const std::function<GSErrCode()> body = [&edit] { return edit() ? NoError : APIERR_REFUSEDCMD; };
    return host.RunUndoableCommand(name, RunBody, &body) == NoError;
}

// The element of the current window that the user may edit, of the type when one is given.
const Model::Element* EditableElement(Application& host, const API_Guid& guid, API_ElemTypeID type = API_ZombieElemID)
{
    const Model::Element* element = ElementInCurrentDatabase(guid);
    if (element == nullptr || (type != API_ZombieElemID && element->head.typeID != type))
        return nullptr;
    const Model::Layer* layer = host.Project().FindLayer(element->head.layer);
    return layer != nullptr && (layer->flags & Model::kLayerLocked) != 0 ? nullptr : element;
}

void Notify(Application& host, const Model::Element& element, Int32 code)
{
    APIElementEventHandlerProc* observer = host.AddOn().elementObserver;
    if (!element.observed || observer == nullptr)
        return;
    API_NotifyElementType event;
    event.notifID = code;
    event.elemHead = element.head;
    observer(&event);
}

// Tells the changed element's observer, with `before` as its previous state. The observer is handed a
// copy of the element, since what it changes may move the project's elements.
void NotifyChange(Application& host, Model::Element before, const Model::Element& changed, Int32 code)
{
    const Model::Element after = changed;
    host.elementBeforeChange = std::move(before);
    Notify(host, after, code);
    host.elementBeforeChange.reset();
}

// Changes the element and tells the observer, with the element as it was. A change that takes the
// element beyond the model's range is refused before the observer hears of it; the edit's rollback
// gives the element back.
bool ChangeElement(Application& host, const API_Guid& guid, API_ElemTypeID type, Int32 code,
                   const std::function<void(Model::Element&)>& change)
{
    if (EditableElement(host, guid, type) == nullptr)
        return false;
    Model::Element* element = ElementToChangeInCurrentDatabase(guid);
    Model::Element before = *element;
    change(*element);
    if (!Model::InModelRange(*element))
        return false;
    NotifyChange(host, std::move(before), *element, code);
    return true;
}

// Deleting a window or a door changes its wall, whose observer hears of it in the same edit.
void RemoveOpening(Application& host, const Model::Element& opening)
{
    const API_Guid wall = opening.opening->wall;
    const Model::Element* hostWall = ElementInCurrentDatabase(wall);
    std::optional<Model::Element> before = hostWall != nullptr ? std::optional(*hostWall) : std::nullopt;
    RemoveElement(host, opening.head.guid);
    if (const Model::Element* after = ElementInCurrentDatabase(wall); after != nullptr && before)
        NotifyChange(host, std::move(*before), *after, kSettingsChanged);
}

void Move(Model::Element& element, API_Coord by)
{
    const auto shift = [by](API_Coord& c) {
        c.x += by.x;
        c.y += by.y;
    };
    switch (element.head.typeID) {
    case API_WallID:
        shift(element.wall->begin);
        shift(element.wall->end);
        for (API_Coord& corner : element.wall->outline)
            shift(corner);
        break;
    case API_SlabID:
        for (std::size_t i = 1; i < element.slab->polygon.coords.size(); ++i)
            shift(element.slab->polygon.coords[i]);
        break;
    case API_ObjectID:
        shift(element.object.position);
        break;
    default:
        break;
    }
}

// Whether every element of a move stays within the model's range, so that a move refused for one of
// them is refused before the observer hears of any.
bool StayInModelRange(const std::vector<API_Guid>& elements, API_Coord by)
{
    if (!Model::InModelRange(by))
        return false;
    for (const API_Guid& guid : elements) {
        if (const Model::Element* element = ElementInCurrentDatabase(guid)) {
            Model::Element moved = *element;
            Move(moved, by);
            if (!Model::InModelRange(moved))
                return false;
        }
    }
    return true;
}

}  // namespace

bool MoveElements(Application& host, const std::vector<API_Guid>& elements, API_Coord by)
{
    return RunEdit(host, u"Move", [&] {
        if (!StayInModelRange(elements, by))
            return false;
        for (const API_Guid& guid : elements) {
            if (!ChangeElement(host, guid, API_ZombieElemID, kMovedOrResized,
                               [by](Model::Element& element) { Move(element, by); }))
                return false;
        }
        return true;
    });
}

bool SetWallEnd(Application& host, const API_Guid& wall, API_Coord end)
{
    return RunEdit(host, u"Wall end", [&] {
        return ChangeElement(host, wall, API_WallID, kMovedOrResized,
                             [end](Model::Element& element) { element.wall->end = end; });
    });
}

bool SetSlabLevel(Application& host, const API_Guid& slab, double level)
{
    return RunEdit(host, u"Slab level", [&] {
        return ChangeElement(host, slab, API_SlabID, kMovedOrResized,
                             [level](Model::Element& element) { element.slab->level = level; });
    });
}

bool SetSlabPolygon(Application& host, const API_Guid& slab, const Model::Polygon& polygon)
{
    return RunEdit(host, u"Slab polygon", [&] {
        return ChangeElement(host, slab, API_SlabID, kMovedOrResized,
                             [&polygon](Model::Element& element) { element.slab->polygon = polygon; });
    });
}

API_Guid AddWindow(Application& host, const API_Guid& wall, const Model::Opening& window)
{
    API_Guid added = APINULLGuid;
    const bool done = RunEdit(host, u"Window", [&] {
        const Model::Element* target = EditableElement(host, wall, API_WallID);
        if (target == nullptr)
            return false;
        Model::Element opening;
        opening.head = {API_WindowID, Model::NewGuid(), target->head.layer, target->head.floorInd, {}};
        opening.database = target->database;
        opening.opening = window;
        opening.opening->wall = wall;
        if (!Model::InModelRange(opening))
            return false;
        added = opening.head.guid;
        host.AddElement(std::move(opening));
        return ChangeElement(host, wall, API_WallID, kSettingsChanged,
                             [added](Model::Element& element) { element.wall->windows.push_back(added); });
    });
    return done ? added : APINULLGuid;
}

bool DeleteElements(Application& host, const std::vector<API_Guid>& elements)
{
    return RunEdit(host, u"Delete", [&] {
        for (const API_Guid& guid : elements) {
            if (EditableElement(host, guid) == nullptr)
                return false;
        }
        for (const API_Guid& guid : elements) {
            // An element gone already went with one before it: a wall's window or door, or an object
            // the observer deleted with its host.
            const Model::Element* element = ElementInCurrentDatabase(guid);
            if (element == nullptr)
                continue;
            const Model::Element deleted = *element;  // the observer may move the project's elements
            Notify(host, deleted, kDeleted);
            if (deleted.head.typeID == API_WindowID || deleted.head.typeID == API_DoorID)
                RemoveOpening(host, deleted);
            else
                RemoveElement(host, guid);
        }
        return true;
    });
}

}  // namespace Host
