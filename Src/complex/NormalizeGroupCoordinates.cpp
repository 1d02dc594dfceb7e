/*
 * Finds the smallest values over all members in one pass and, for the coordinates, subtracts them
 * in a second. The plan boxes are not shifted, so the corner is the same before and after
 * normalizing.
 */
#include "complex/NormalizeGroupCoordinates.hpp"

#include <algorithm>

namespace {

template <class Visit>
void ForEachMember(const IronGroups& groups, Visit visit)
{
    for (const auto& group : groups) {
        for (IronProperties* member : group->members)
            visit(*member);
    }
}

// The first group itself must have a member, not just some later one.
const IronProperties& FirstMember(const IronGroups& groups) { return *groups.front()->members.front(); }

}  // namespace

void NormalizeGroupCoordinates(IronGroups& groups)
{
    const IronProperties& first = FirstMember(groups);
    // Each axis has its own minimum, so the origin need not be a member's place: members at (2, 5)
    // and (4, 1) give (2, 1) and move to (0, 4) and (2, 0).
    API_Coord3D origin{first.posX, first.posY, first.level};
    ForEachMember(groups, [&](const IronProperties& member) {
        origin = {std::min(origin.x, member.posX), std::min(origin.y, member.posY), std::min(origin.z, member.level)};
    });
    const std::array<double, 3> shift{origin.x, origin.y, origin.z};
    ForEachMember(groups, [&](IronProperties& member) {
        for (std::size_t axis = 0; axis < shift.size(); ++axis) {
            member.symbMin[axis] -= shift[axis];
            member.symbMax[axis] -= shift[axis];
        }
        member.posX -= origin.x;
        member.posY -= origin.y;
        member.level -= origin.z;
    });
}

API_Coord MembersLowerLeftCorner(const IronGroups& groups)
{
    const IronProperties& first = FirstMember(groups);
    API_Coord corner{first.box[0], first.box[1]};
    ForEachMember(groups, [&](const IronProperties& member) {
        corner = {std::min(corner.x, member.box[0]), std::min(corner.y, member.box[1])};
    });
    return corner;
}
