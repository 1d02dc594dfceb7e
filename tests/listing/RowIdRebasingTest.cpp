/*
 * Checks how a row's ID is moved to a new group ID, through a table of cases and one test of the
 * length limit.
 */
#include <gtest/gtest.h>

#include "listing/RowIdRebasing.hpp"

namespace {

struct RebaseCase {
    std::optional<std::string_view> current;
    const char* groupId;
    Int32 groupPosition;
    Int32 row;
    const char* rebased;

    friend void PrintTo(const RebaseCase& c, std::ostream* out)
    {
        *out << "row " << c.row << " '" << (c.current ? std::string(*c.current) : "(none)") << "' in group "
             << c.groupPosition << " '" << c.groupId << "'";
    }
};

class RowIdRebasing : public testing::TestWithParam<RebaseCase> {};

TEST_P(RowIdRebasing, KeepsTheMembersPartBehindTheGroupsID)
{
    const RebaseCase& c = GetParam();
    EXPECT_EQ(RebasedRowId(c.current, c.groupId, c.groupPosition, c.row), c.rebased);
}

// The kept part starts one character before the last dash: " - 3" from "B1 - 3", but "1-3" from
// "B1-3", hence "21-3". With no dash, or one among the first two characters, the row number is
// used. Without a current ID, the group's position replaces its ID.
INSTANTIATE_TEST_SUITE_P(Cases, RowIdRebasing,
                         testing::Values(RebaseCase{"B1 - 3", "2", 1, 1, "2 - 3"},
                                         RebaseCase{"B-1 - 3", "2", 1, 1, "2 - 3"},
                                         RebaseCase{"B1-3", "2", 1, 1, "21-3"}, RebaseCase{"7", "2", 1, 1, "2 - 1"},
                                         RebaseCase{"-5", "2", 1, 2, "2 - 2"}, RebaseCase{"A-5", "2", 1, 2, "2 - 2"},
                                         RebaseCase{"", "2", 1, 3, "2 - 3"},
                                         RebaseCase{std::nullopt, "2", 3, 2, "3 - 2"},
                                         RebaseCase{"Old beam - 12", "Beam 4", 1, 1, "Beam 4 - 12"}));

TEST(RowIdRebasingBounds, ALongIdIsCutToTheListingTextBound)
{
    // 1500 characters alone exceed the bound, so the cut falls inside the group ID.
    const std::string longId(1500, 'x');
    EXPECT_EQ(RebasedRowId("B1 - 3", longId, 1, 1).size(), 1023u);
}

}  // namespace
