/*
 * Decides whether a selected element can carry reinforcement. The checks run from the element's
 * type through its record to the wall's outline, so the outline is requested only for walls whose
 * record has already passed. The first failing check ends the test, so at most one message
 * appears.
 */
#include "slabwall/ReinforcementHost.hpp"

#include <cmath>
#include <numbers>

#include "ACAPI.hpp"
#include "frame/MessageCatalogue.hpp"
#include "frame/Report.hpp"
#include "slabwall/HostHandles.hpp"

namespace {

constexpr Int32 kPolygonalWall = 2;
constexpr Int32 kSlantedProfile = 1;
constexpr Int32 kDoubleSlantedProfile = 2;
constexpr double kVerticalTolerance = 0.0001;

// Slants are in radians, and the tolerance of 0.0001 is about 0.006 degrees either way.
bool IsVertical(double slant) { return std::abs(slant - std::numbers::pi / 2) <= kVerticalTolerance; }

bool StandsVertical(const API_WallType& wall)
{
    return wall.geometryKind != kPolygonalWall && wall.profileKind != kSlantedProfile &&
           wall.profileKind != kDoubleSlantedProfile && IsVertical(wall.slantAlpha) && IsVertical(wall.slantBeta);
}

}  // namespace

API_Guid GetReinforcementHost(const API_Neig& neig, Int32 elementType)
{
    if (elementType != API_WallID && elementType != API_SlabID)
        return APINULLGuid;
    API_Element element{};
    element.header.guid = neig.guid;
    if (ACAPI_Element_Get(&element) != NoError) {
        ReportMessage(MessageEntry::kElementNotEditable);
        return APINULLGuid;
    }
    // A slab needs no shape test here; an arc that cannot be divided is refused later, when the
    // object is fitted.
    if (elementType == API_SlabID)
        return element.header.guid;
    if (!StandsVertical(element.wall)) {
        ReportMessage(MessageEntry::kWallPlaneNotVertical);
        return APINULLGuid;
    }
    // The temporary outline is released at the end of the condition, before the message is shown.
    if (!WallOutline(element.header.guid).HasFourCorners()) {
        ReportMessage(MessageEntry::kWallNotFourCornered);
        return APINULLGuid;
    }
    return element.header.guid;
}
