#include "slabwall/HostElementEventHandler.hpp"

#include <cmath>

#include "ACAPI.hpp"
#include "frame/ElementMask.hpp"
#include "frame/MemoOwner.hpp"
#include "frame/ParameterNames.hpp"
#include "frame/Parameters.hpp"
#include "frame/Report.hpp"
#include "slabwall/HostHandles.hpp"
#include "slabwall/PlaneGeometry.hpp"
#include "slabwall/ReinforcementFit.hpp"
#include "slabwall/WallSideLines.hpp"

namespace {

constexpr Int32 kSettingsChanged = 3;
constexpr Int32 kMovedOrResized = 4;
constexpr Int32 kDeleted = 5;
constexpr double kOnLineTolerance = 0.0001;
constexpr UInt64 kHostMemo = APIMemoMask_Polygon | APIMemoMask_WallWindows | APIMemoMask_WallDoors;

double DistanceToLine(const API_Sector& line, const API_Coord& point)
{
    return DistancePointToLine(line.c1.x, line.c1.y, line.c2.x, line.c2.y, point.x, point.y);
}

void DeleteLinkedElements(const API_Guid& host)
{
    const LinkedElements links(host);
    const std::span<const API_Guid> linked = links.Guids();
    if (linked.empty())
        return;
    const auto count = static_cast<Int32>(linked.size());
    GS::HandleOwner heads(BMAllocateHandle(count * static_cast<Int32>(sizeof(API_Elem_Head)), 0, 0));
    if (heads.Get() == nullptr)
        return;
    auto** headList = reinterpret_cast<API_Elem_Head**>(heads.Get());
    for (Int32 i = 0; i < count; ++i) {
        (*headList)[i] = {};
        (*headList)[i].guid = linked[static_cast<std::size_t>(i)];
    }
    ACAPI_Element_Delete(headList, count);
}

// Whether the object keeps to sideA of the wall: the side it lay on before the change, or, on the
// wall's previous reference line, the side nearer to the wall's begin point; without the previous
// state, the side nearer to the object.
bool KeepsSideA(const API_WallType& wall, const std::optional<API_WallType>& previous, const API_Coord& position,
                double o1, double o2)
{
    const WallSideLines& lines = TheWallSideLines();
    if (!previous)
        return ChoosesSideA(position);
    const double d0 = DistancePointToLine(previous->begC.x, previous->begC.y, previous->endC.x, previous->endC.y,
                                          position.x, position.y);
    if (d0 < kOnLineTolerance)
        return DistanceToLine(lines.sideB, wall.begC) > DistanceToLine(lines.sideA, wall.begC);
    const bool o1OnLine = std::abs(o1) < kOnLineTolerance;
    if (Orientation(previous->begC, previous->endC, position) < 0)
        return (o1OnLine && !(o2 < 0)) || (!o1OnLine && o1 < 0);
    return (o1OnLine && !(o2 > 0)) || (!o1OnLine && o1 > 0);
}

// Fits the object to its wall's side again; a wall whose outline is not four-cornered keeps the
// object where it is.
FitResult RefitToWall(const API_Element& wall, const std::optional<API_Element>& previous, API_ElementMemo& wallMemo,
                      API_Element& object, API_Element& mask, API_AddParType** parameters)
{
    MarkField(mask.object.pos);
    MarkField(mask.object.level);
    const WallOutline outline(wall.header.guid);
    if (!outline.HasFourCorners()) {
        object.object.level = wall.wall.bottomOffset;
        return {};
    }
    UpdateWallSideLines(outline, wall.wall.begC, wall.wall.endC);
    const WallSideLines& lines = TheWallSideLines();
    const double o1 = Orientation(wall.wall.begC, wall.wall.endC, lines.sideA.c1);
    const double o2 = Orientation(wall.wall.begC, wall.wall.endC, lines.sideB.c1);
    const std::optional<API_WallType> previousWall =
        previous ? std::optional<API_WallType>(previous->wall) : std::nullopt;
    const API_Sector side = KeepsSideA(wall.wall, previousWall, object.object.pos, o1, o2)
                                ? FitWallSide(lines.sideA, lines.sideB, o1, o2)
                                : FitWallSide(lines.sideB, lines.sideA, o2, o1);
    MarkField(mask.object.angle);
    return FitObjectToWallSide(wall.wall, wallMemo, side, wall.wall.bottomOffset, object.object, parameters);
}

// Fits the object to its slab's polygon again; its level moves with the slab's.
FitResult RefitToSlab(const API_Element& slab, const std::optional<API_Element>& previous, API_ElementMemo& slabMemo,
                      API_Element& object, API_Element& mask, API_AddParType** parameters)
{
    MarkField(mask.object.pos);
    MarkField(mask.object.level);
    MarkField(mask.object.angle);
    const double level = object.object.level;
    return FitObjectToSlab(slabMemo, previous ? level + SlabLevel(slab.slab) - SlabLevel(previous->slab) : level,
                           object.object, parameters);
}

// Fits one linked object to its host again. Answers the refusal when the object cannot follow its
// host; it then stays as it was.
Int16 RefitLinkedObject(const API_Guid& guid, const API_Element& host, const std::optional<API_Element>& previous,
                        API_ElementMemo& hostMemo)
{
    API_Element object{};
    object.header.guid = guid;
    if (ACAPI_Element_Get(&object) != NoError || object.header.typeID != API_ObjectID)
        return 0;
    // Without its parameters the change would put the object's values back to its part's defaults.
    MemoOwner memo(guid, APIMemoMask_AddPars);
    if (memo.Result() != NoError || memo.Memo().params == nullptr)
        return 0;
    API_AddParType** parameters = memo.Memo().params;
    double thickness = 0.0;
    API_Element mask{};
    MarkField(mask.header.floorInd);
    object.header.floorInd = host.header.floorInd;
    FitResult fit;
    if (host.header.typeID == API_WallID) {
        fit = RefitToWall(host, previous, hostMemo, object, mask, parameters);
        thickness = host.wall.thickness;
    } else if (host.header.typeID == API_SlabID) {
        fit = RefitToSlab(host, previous, hostMemo, object, mask, parameters);
        thickness = host.slab.thickness;
    }
    // An outline half written would leave the object fitted to neither shape: it stays as it was.
    if (!fit.Fitted())
        return fit.refusal;
    if (API_AddParType* record = Parameters::Find(parameters, ParameterName::kEtThickness))
        Parameters::WriteNumber(*record, thickness);
    ACAPI_Element_Change(&object, &mask, &memo.Memo(), APIMemoMask_AddPars, true);
    return 0;
}

void RefitLinkedObjects(const API_Guid& guid)
{
    const LinkedElements links(guid);
    if (links.Guids().empty())
        return;
    API_Element host{};
    host.header.guid = guid;
    if (ACAPI_Element_Get(&host) != NoError)
        return;
    API_Element before{};
    const std::optional<API_Element> previous =
        ACAPI_Notify_GetPreviousElement(&before) == NoError ? std::optional<API_Element>(before) : std::nullopt;
    MemoOwner hostMemo(guid, kHostMemo);
    if (hostMemo.Result() != NoError)
        return;
    // The objects that cannot follow the change are said once.
    Int16 refusal = 0;
    for (const API_Guid& linked : links.Guids()) {
        if (const Int16 refused = RefitLinkedObject(linked, host, previous, hostMemo.Memo()))
            refusal = refused;
    }
    if (refusal != 0)
        ReportMessage(refusal);
}

}  // namespace

GSErrCode HostElementEventHandler(const API_NotifyElementType* event)
{
    if (event == nullptr)
        return NoError;
    switch (event->notifID) {
    case kDeleted:
        DeleteLinkedElements(event->elemHead.guid);
        break;
    case kSettingsChanged:
    case kMovedOrResized:
        RefitLinkedObjects(event->elemHead.guid);
        break;
    default:
        break;
    }
    return NoError;
}
