/*
 * Asks the user for one long side of a wall: it highlights the wall, reads it, zooms to it, takes
 * its sides, waits for a point and fits the chosen side. A failed read, outline or input ends it
 * without an answer. The sides pass through the shared pair of WallSideLines, which must be filled
 * before the input starts because the feedback draws from it.
 */
#include "slabwall/WallSidePick.hpp"

#include <algorithm>

#include "ACAPI.hpp"
#include "GS/HashTable.hpp"
#include "frame/MessageCatalogue.hpp"
#include "frame/ResString.hpp"
#include "frame/ResourceIds.hpp"
#include "slabwall/PlaneGeometry.hpp"
#include "slabwall/WallSideLines.hpp"

namespace {

constexpr API_RGBAColor kHighlightColor{0.0, 0.1, 0.7, 0.8};
constexpr double kZoomMargin = 1.0;
constexpr Int32 kCursorSetting = 36;

void Highlight(const API_Guid& wall)
{
    ACAPI_Interface(InterfaceCode::HGEL);
    GS::HashTable<API_Guid, API_RGBAColor> table;
    table.Put(wall, kHighlightColor);
    bool keepOthers = false;
    ACAPI_Interface(InterfaceCode::HGEL, &table, &keepOthers);
}

void ZoomTo(const API_WallType& wall)
{
    // The wall may run in any direction, so each edge of the box takes the smaller or larger end:
    // begin x 8 and end x 3 give a box from 2 to 9.
    API_Box box{std::min(wall.begC.x, wall.endC.x) - kZoomMargin, std::min(wall.begC.y, wall.endC.y) - kZoomMargin,
                std::max(wall.begC.x, wall.endC.x) + kZoomMargin, std::max(wall.begC.y, wall.endC.y) + kZoomMargin};
    ACAPI_Automate(AutomateCode::ZOOM, &box);
}

void DrawWallSide(const API_Coord3D* cursor) { WallSideRubberLine(cursor); }

}  // namespace

std::optional<API_Sector> PickWallSide(const API_Guid& wall)
{
    Highlight(wall);
    API_Element element{};
    element.header.guid = wall;
    if (ACAPI_Element_Get(&element) != NoError)
        return std::nullopt;
    ZoomTo(element.wall);
    {
        // The outline lives only in this block, so it is gone before the input waits for the user;
        // the shared pair holds copies of its corners.
        const WallOutline outline(wall);
        if (!outline.HasFourCorners())
            return std::nullopt;
        UpdateWallSideLines(outline, element.wall.begC, element.wall.endC);
    }

    API_GetPointType point;
    point.prompt = GS::UniString(GetResString(ResId::kOtherTexts, OtherTextEntry::kClickOntoWallSide), CC_Default);
    point.feedback = DrawWallSide;
    std::fill(std::begin(point.cursorSettings), std::end(point.cursorSettings), kCursorSetting);
    point.useCursorSettings = true;
    if (ACAPI_Interface(InterfaceCode::IPOI, &point) != NoError)
        return std::nullopt;

    const WallSideLines& lines = TheWallSideLines();
    const double o1 = Orientation(element.wall.begC, element.wall.endC, lines.sideA.c1);
    const double o2 = Orientation(element.wall.begC, element.wall.endC, lines.sideB.c1);
    // FitWallSide clips and directs its first argument, so when the sides change places their
    // orientations must change places too.
    if (ChoosesSideA({point.pos.x, point.pos.y}))
        return FitWallSide(lines.sideA, lines.sideB, o1, o2);
    return FitWallSide(lines.sideB, lines.sideA, o2, o1);
}
