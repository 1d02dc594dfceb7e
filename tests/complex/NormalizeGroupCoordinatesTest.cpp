#include <gtest/gtest.h>

#include <memory>

#include "complex/NormalizeGroupCoordinates.hpp"

namespace {

TEST(MembersLowerLeftCorner, IsTheSmallestLowXAndLowYOfTheMembersBoxes)
{
    // Three groups of one member each, none of them flat in the plan; the smallest values are the
    // middle one's.
    IronProperties first;
    first.box = {1, 3, 4, 6};
    IronProperties second;
    second.box = {0, 2, 2, 5};
    IronProperties third;
    third.box = {2, 4, 3, 7};
    IronGroups groups;
    for (IronProperties* member : {&first, &second, &third}) {
        groups.push_back(std::make_unique<IronArrayByProperty>(*member, "1"));
        groups.back()->members.push_back(member);
    }
    const API_Coord corner = MembersLowerLeftCorner(groups);
    EXPECT_EQ(corner.x, 0.0);
    EXPECT_EQ(corner.y, 2.0);
}

}  // namespace
