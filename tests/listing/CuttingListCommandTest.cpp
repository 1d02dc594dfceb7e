/*
 * Runs the cutting list command from the palette against a simulated host and checks what the user
 * and the project are left with. A test places rebars, beams and lists, queues the answers and
 * faults the run will meet, clicks the button, and then reads back IDs, list rows, reports, undo
 * steps and progress windows. Faults and answers have to be in place before the click, because the
 * command runs to its end inside it. Successful runs are checked by their written values, and
 * refused or cancelled ones by the absence of any change.
 */
#include <gtest/gtest.h>

#include <functional>

#include "HostRecords.hpp"
#include "PaletteFixture.hpp"
#include "ProjectBuilder.hpp"

namespace {

using Tests::Part;

using Tests::Reports;

// The user at the palette, with a project of reinforcement to list.
class CuttingListCommand : public Tests::PaletteFixture {
protected:
    // Overrides the base version, so it has to call that one itself, and first, because the steps
    // after it use what the base prepares.
    void SetUp() override
    {
        PaletteFixture::SetUp();
        OpenFromMenu();
        SetAllRows(true);
    }

    // A straight rebar of the given length (m) with the ID.
    API_Guid Rebar(const char16_t* id, double length = 3.0, Tests::Placement placement = {})
    {
        // Overwrites any ID in the placement passed in; callers use that argument for other
        // things, such as the layer or the story.
        placement.id = id;
        placement.parameters.push_back({"ironData", Model::NumberArray{1, 1, {length}}});
        return project.Place(Part::Rebar, placement);
    }

    std::u16string IdOf(const API_Guid& object)
    {
        // std::get throws when the parameter holds another kind of value, so a wrong type fails
        // the test instead of reading as an empty ID.
        return std::get<std::u16string>(project.ValueOf(object, "strIronID"));
    }

    // The IDs in the rows of the list, in order.
    std::vector<std::u16string> ListedIds(const API_Guid& list)
    {
        const auto rows = std::get<Model::TextArray>(project.ValueOf(list, "ironStringData"));
        std::vector<std::u16string> ids;
        // The texts lie row by row in one flat array, and the ID is the first of its row: with two
        // columns, row 1 starts at index 2. An array shorter than its dimensions makes at() throw.
        for (Int32 row = 0; row < rows.rows; ++row)
            ids.push_back(rows.values.at(static_cast<std::size_t>(row * rows.columns)));
        return ids;
    }

    // Finds the lists by their library part, in the project's element order. This reaches a list
    // that the command placed itself, whose GUID no test knows beforehand.
    std::vector<API_Guid> Lists()
    {
        std::vector<API_Guid> lists;
        for (const auto& element : host.Project().elements) {
            if (element.object.libraryPart == project.LibraryPartOf(Part::List).uniqueId)
                lists.push_back(element.head.guid);
        }
        return lists;
    }

    // ASSERT_TRUE leaves only this helper when the button is missing; the calling test is marked
    // as failed but goes on with its own checks.
    void ClickCuttingList() { ASSERT_TRUE(user.ClickLabelled(u"Cutting List")); }

    // A beam of one member row, as a complex-element command writes it: a bar of the length (m) with
    // the ID "<id> - 1", its ten extra values and, unless unlisted, counted in cutting lists.
    API_Guid Beam(const char16_t* id, double length, std::vector<double> extra = std::vector<double>(10, 0.0),
                  bool listed = true)
    {
        // The length also serves as the x coordinate, so beams of different lengths stand apart
        // while beams of equal length share one point.
        Tests::Placement placement{.at = {length, 8.0}, .id = id};
        // Each array has one row, as all of them describe the same single member. The third type
        // value is the number of data values, here 2 for the length and 0.5.
        placement.parameters = {{"ironType", Model::NumberArray{1, 4, {2, 1, 2, 12}}},
                                {"ironData", Model::NumberArray{1, 2, {length, 0.5}}},
                                {"ironExtraData", Model::NumberArray{1, 10, std::move(extra)}},
                                {"ironPos", Model::NumberArray{1, 3, {0, 0, 0}}},
                                {"ironRotate", Model::NumberArray{1, 1, {0}}},
                                {"ironMirrored", Model::NumberArray{1, 1, {1}}},
                                {"ironListingData", Model::NumberArray{1, 5, {1, length, 0.888, length, length}}},
                                {"ironID", Model::TextArray{1, 1, {std::u16string(id) + u" - 1"}}},
                                {"IronQualityData", Model::TextArray{1, 1, {u"B500B"}}},
                                {"bIsListing", listed ? 1.0 : 0.0}};
        return project.Place(Part::Beam, placement);
    }

    Model::NumberArray Numbers(const API_Guid& object, const char* name)
    {
        return std::get<Model::NumberArray>(project.ValueOf(object, name));
    }
};

TEST_F(CuttingListCommand, FillsTheExistingListAndSaysSo)
{
    // The equal 3.0 bars are placed first and last, so they must be found across the A10 between
    // them. Comparing character by character would also put A10 before A9; the expected order
    // takes the number as a whole.
    Rebar(u"B2", 3.0);
    Rebar(u"A10", 4.0);
    const API_Guid equalToB2 = Rebar(u"A9", 3.0);
    const API_Guid list = project.Place(Part::List, {.at = {20, 0}});
    ClickCuttingList();
    EXPECT_EQ(Reports(), std::vector<std::string>{"Optimalization finished!"});
    EXPECT_EQ(ListedIds(list), (std::vector<std::u16string>{u"A9", u"A10"})) << "B2 joins the equal A9";
    EXPECT_EQ(IdOf(equalToB2), u"A9");
    // The new ID and the filled list belong to one undo step, so the user takes the whole run back
    // at once.
    ASSERT_EQ(host.Undo().Steps().size(), 1u);
    EXPECT_EQ(host.Undo().Steps()[0].name, u"[quarn] Reinforcement");
    EXPECT_FALSE(host.Progress().AnyOpen());
    EXPECT_EQ(host.Progress().windows.back().title, u"Optimization");
}

// A run whose writing did not happen, or did not end as it must, never closes with its success.
TEST_F(CuttingListCommand, AWriterTheHostRefusesSaysThatNothingWasWritten)
{
    // The empty ID serves as a witness: a run that writes would give this rebar a number.
    const API_Guid rebar = Rebar(u"", 3.0);
    const API_Guid list = project.Place(Part::List, {.at = {20, 0}});
    Host::Runtime::Get().faults.FailNthCallOf("ACAPI_CallUndoableCommand", 1, APIERR_GENERAL);
    ClickCuttingList();
    EXPECT_EQ(Reports(), std::vector<std::string>{"The project could not be changed; nothing was written!"});
    EXPECT_EQ(IdOf(rebar), u"");
    EXPECT_TRUE(ListedIds(list).empty());
    EXPECT_TRUE(host.Undo().Steps().empty());
    EXPECT_FALSE(host.Progress().AnyOpen());
}

TEST_F(CuttingListCommand, ALayerThatCannotBeLockedAgainIsSaidInPlaceOfTheSuccess)
{
    const Int16 locked = project.AddLayer("Rebars", Model::kLayerLocked);
    const API_Guid rebar = Rebar(u"", 3.0, {.layer = locked});
    project.Place(Part::List, {.at = {20, 0}});
    // Queued before the click, since the command meets this dialog while it runs.
    Host::Runtime::Get().user.Queue(Host::DialogAnswer{32510, {{Host::DialogStep::Action::Click, 1, u"", 0}}});
    // The member's unlock goes through; its lock and the retry are refused.
    Host::Runtime::Get().faults.FailFromNthCallOf("ACAPI_Attribute_Modify", 2, APIERR_GENERAL);
    ClickCuttingList();
    EXPECT_EQ(Reports(), std::vector<std::string>{"A locked layer could not be locked again!"});
    EXPECT_EQ(IdOf(rebar), u"1") << "what was written stays";
}

// Repeated complex IDs are renamed before the complex groups are sorted: the third beam, the first
// renamed, is the first in the list.
TEST_F(CuttingListCommand, ComplexGroupsAreMergedThenSortedUnderTheirOwnTitles)
{
    // Both IDs occur twice, on beams of different lengths, so no two beams are equal and the later
    // one of each pair needs a new ID.
    const API_Guid beams[] = {Beam(u"B", 1.0), Beam(u"A", 2.0), Beam(u"B", 3.0), Beam(u"A", 4.0)};
    const API_Guid list = project.Place(Part::List, {.at = {20, 0}});
    ClickCuttingList();
    EXPECT_EQ(Reports(), std::vector<std::string>{"Optimalization finished!"});
    // Runs parallel to the beams: the first holder of an ID keeps it, and the later ones take the
    // free numbers 1 and 2 in turn.
    const std::u16string ids[] = {u"B", u"A", u"1", u"2"};
    for (std::size_t i = 0; i < std::size(beams); ++i)
        EXPECT_EQ(IdOf(beams[i]), ids[i]) << "beam " << i;
    // The member IDs follow the new ID of their beam: the third beam's row was placed as "B - 1"
    // and is listed as "1 - 1". Numbers sort before letters.
    EXPECT_EQ(ListedIds(list), (std::vector<std::u16string>{u"1 - 1", u"2 - 1", u"A - 1", u"B - 1"}));
    std::vector<std::u16string> titles;
    for (const auto& phase : host.Progress().windows.back().phases)
        titles.push_back(phase.title);
    // Sorting appears twice because the groups are sorted before and after compressing. There are
    // only beams in the project, so no phase for individual rebars is among the titles.
    EXPECT_EQ(titles, (std::vector<std::u16string>{u"Reading elements", u"Merging ID's (complex)", u"Sorting (complex)",
                                                   u"Compressing (complex)", u"Sorting (complex)", u"Rewriting data"}));
}

// Two beams of one ID that differ only in an extra value are not equal: they stay two groups (the
// second renamed) and two rows, each with its own extra values; an unlisted beam gives no row.
TEST_F(CuttingListCommand, ComplexRowsKeepTheirExtraValuesAndUnlistedBeamsBringNothing)
{
    // Everything else about the two A beams is the same, so this one value has to keep them apart.
    std::vector<double> otherExtra(10, 0.0);
    otherExtra[3] = 7.0;
    Beam(u"A", 2.0);
    Beam(u"A", 2.0, otherExtra);
    Beam(u"C", 5.0, std::vector<double>(10, 0.0), false);
    const API_Guid list = project.Place(Part::List, {.at = {20, 0}});
    ClickCuttingList();
    EXPECT_EQ(ListedIds(list), (std::vector<std::u16string>{u"1 - 1", u"A - 1"}));
    // The renamed second beam sorts first as "1 - 1", so its ten values lead, and the ten zeros of
    // A are appended behind them.
    std::vector<double> extras = otherExtra;
    extras.resize(20, 0.0);
    EXPECT_EQ(Numbers(list, "ironExtraData"), (Model::NumberArray{2, 10, extras}));
    // Two rows of five values. The leading 1 of each would be 2 in a single row if the beams had
    // been merged.
    EXPECT_EQ(Numbers(list, "ironListingData"), (Model::NumberArray{2, 5, {1, 2, 0.888, 2, 2, 1, 2, 0.888, 2, 2}}))
        << "one piece each, nothing of C";
}

// Listing values that add up beyond a double's range are refused before anything is written: two
// rebars of one group, or two folding rows of one beam, each listing a length of 1e308.
struct OverflowingItems {
    const char* name;
    std::function<void(Tests::ProjectBuilder& project)> place;

    friend void PrintTo(const OverflowingItems& items, std::ostream* out) { *out << items.name; }
};

// Takes the whole command fixture and adds only the parameter to it. The suite needs a class of
// its own, as the plain tests of the base fixture have no parameter.
class CuttingListOverflow : public CuttingListCommand, public testing::WithParamInterface<OverflowingItems> {};

TEST_P(CuttingListOverflow, IsInvalidDataAndWritesNothing)
{
    GetParam().place(project);
    // With a list in place the run has somewhere to write, so its staying empty shows that the
    // refusal came first.
    const API_Guid list = project.Place(Part::List, {.at = {20, 0}});
    ClickCuttingList();
    EXPECT_EQ(Reports(), std::vector<std::string>{"Invalid rebar data!"});
    EXPECT_TRUE(ListedIds(list).empty());
    EXPECT_TRUE(host.Undo().Steps().empty());
    // Neither the items nor the list were placed with an ID, so any ID found here would have come
    // from the run.
    for (const auto& element : host.Project().elements)
        EXPECT_EQ(element.elementId, u"") << "no object took an ID";
    EXPECT_FALSE(host.Progress().AnyOpen());
}

INSTANTIATE_TEST_SUITE_P(
    Items, CuttingListOverflow,
    testing::Values(OverflowingItems{"TwoRebarsOfOneGroup",
                                     [](Tests::ProjectBuilder& project) {
                                         // Each length is finite, but a double ends near 1.8e308,
                                         // so the sum of 2e308 for the two equal bars is out of
                                         // range.
                                         for (const double x : {0.0, 1.0}) {
                                             project.Place(
                                                 Part::Rebar,
                                                 {.at = {x, 0},
                                                  .parameters = {{"ironData", Model::NumberArray{1, 1, {1e308}}}}});
                                         }
                                     }},
                    OverflowingItems{
                        "TwoFoldingRowsOfOneBeam",
                        [](Tests::ProjectBuilder& project) {
                            // The values at 1, 3 and 4 are all 1e308. Folding adds up the values
                            // at 0, 3 and 4, so the last two overflow while the count only becomes
                            // 2.
                            const double listing[] = {1, 1e308, 0.888, 1e308, 1e308};
                            std::vector<double> rows(listing, listing + 5);
                            // Both rows carry the same numbers and, further down, the same ID "B -
                            // 1", which is what makes the second fold into the first.
                            rows.insert(rows.end(), listing, listing + 5);
                            project.Place(
                                Part::Beam,
                                {.at = {0, 8},
                                 .parameters = {
                                     {"ironType", Model::NumberArray{2, 4, {2, 1, 1, 12, 2, 1, 1, 12}}},
                                     {"ironData", Model::NumberArray{2, 1, {1e308, 1e308}}},
                                     {"ironExtraData", Model::NumberArray{2, 10, std::vector<double>(20, 0.0)}},
                                     {"ironPos", Model::NumberArray{2, 3, {0, 0, 0, 0, 1, 0}}},
                                     {"ironRotate", Model::NumberArray{2, 1, {0, 0}}},
                                     {"ironMirrored", Model::NumberArray{2, 1, {1, 1}}},
                                     {"ironListingData", Model::NumberArray{2, 5, rows}},
                                     {"ironID", Model::TextArray{2, 1, {u"B - 1", u"B - 1"}}},
                                     {"IronQualityData", Model::TextArray{2, 1, {u"B500B", u"B500B"}}},
                                     {"bIsListing", 1.0}}});
                        }}),
    [](const testing::TestParamInfo<OverflowingItems>& c) { return std::string(c.param.name); });

TEST_F(CuttingListCommand, WithoutAListTheUserPlacesOneAndNothingIsSaid)
{
    Rebar(u"");
    // The point where the user puts the new list; it must be waiting before the click, because the
    // command asks for it during the run.
    Host::Runtime::Get().user.Queue(Host::PointAnswer{{}, API_Coord3D{30.0, 5.0, 0.0}});
    ClickCuttingList();
    EXPECT_TRUE(Reports().empty());
    const auto lists = Lists();
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(ListedIds(lists[0]), std::vector<std::u16string>{u"1"});
}

TEST_F(CuttingListCommand, NothingToCollectOpensAndClosesTheWindowSilently)
{
    ClickCuttingList();
    EXPECT_TRUE(Reports().empty());
    // Tells that no window is left open, not that none was shown on the way.
    EXPECT_FALSE(host.Progress().AnyOpen());
    EXPECT_TRUE(host.Undo().Steps().empty());
}

TEST_F(CuttingListCommand, TwoVisibleListsEndTheRunBeforeAnyChange)
{
    // Has no ID, so it would be given one if the run went on to naming before it counted the
    // lists.
    const API_Guid unnamed = Rebar(u"");
    project.Place(Part::List, {.at = {20, 0}});
    project.Place(Part::List, {.at = {40, 0}});
    ClickCuttingList();
    EXPECT_EQ(Reports(),
              std::vector<std::string>{
                  "Only one visible (or selected) cutting list can be placed, when starting optimalization!"});
    EXPECT_EQ(IdOf(unnamed), u"");
    EXPECT_TRUE(host.Undo().Steps().empty());
}

TEST_F(CuttingListCommand, ACancelInASortChangesNothing)
{
    // One ID on two unequal bars gives the run a change to make. The ID check covers the first
    // bar, and the empty undo history covers both.
    const API_Guid first = Rebar(u"A9", 3.0);
    Rebar(u"A9", 4.0);
    project.Place(Part::List, {.at = {20, 0}});
    Host::ProgressCancel cancel;
    // Picks the phase by its title, so the text must match the command's own title exactly or the
    // cancel would not happen.
    cancel.inPhase = u"Sorting (individual)";
    Host::Runtime::Get().user.progressCancel = cancel;
    ClickCuttingList();
    EXPECT_TRUE(Reports().empty());
    EXPECT_EQ(IdOf(first), u"A9");
    EXPECT_TRUE(host.Undo().Steps().empty());
    EXPECT_FALSE(host.Progress().AnyOpen());
}

TEST_F(CuttingListCommand, OnlyTheCurrentStorysObjectsAreListed)
{
    const Int16 upper = project.AddStory("First floor", 3.0);
    // The two bars differ in nothing but their story. If the upper one were collected it would
    // join the same group and the list would still show a single "1", so its empty ID is the
    // telling check.
    const API_Guid here = Rebar(u"");
    const API_Guid above = Rebar(u"", 3.0, {.story = upper});
    const API_Guid list = project.Place(Part::List, {.at = {20, 0}});
    ClickCuttingList();
    EXPECT_EQ(IdOf(here), u"1");
    EXPECT_EQ(IdOf(above), u"");
    EXPECT_EQ(ListedIds(list), std::vector<std::u16string>{u"1"});
}

}  // namespace
