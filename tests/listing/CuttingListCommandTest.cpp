#include <gtest/gtest.h>

#include "HostRecords.hpp"
#include "PaletteFixture.hpp"
#include "ProjectBuilder.hpp"

namespace {

using Tests::Part;

using Tests::Reports;

// The user at the palette, with a project of reinforcement to list.
class CuttingListCommand : public Tests::PaletteFixture {
protected:
    void SetUp() override
    {
        PaletteFixture::SetUp();
        OpenFromMenu();
        SetAllRows(true);
    }

    // A straight rebar of the given length (m) with the ID.
    API_Guid Rebar(const char16_t* id, double length = 3.0, Tests::Placement placement = {})
    {
        placement.id = id;
        placement.parameters.push_back({"ironData", Model::NumberArray{1, 1, {length}}});
        return project.Place(Part::Rebar, placement);
    }

    std::u16string IdOf(const API_Guid& object) { return std::get<std::u16string>(project.ValueOf(object, "strIronID")); }

    // The IDs in the rows of the list, in order.
    std::vector<std::u16string> ListedIds(const API_Guid& list)
    {
        const auto rows = std::get<Model::TextArray>(project.ValueOf(list, "ironStringData"));
        std::vector<std::u16string> ids;
        for (Int32 row = 0; row < rows.rows; ++row)
            ids.push_back(rows.values.at(static_cast<std::size_t>(row * rows.columns)));
        return ids;
    }

    std::vector<API_Guid> Lists()
    {
        std::vector<API_Guid> lists;
        for (const auto& element : host.Project().elements) {
            if (element.object.libraryPart == project.LibraryPartOf(Part::List).uniqueId)
                lists.push_back(element.head.guid);
        }
        return lists;
    }

    void ClickCuttingList() { ASSERT_TRUE(user.ClickLabelled(u"Cutting List")); }
};

TEST_F(CuttingListCommand, FillsTheExistingListAndSaysSo)
{
    Rebar(u"B2", 3.0);
    Rebar(u"A10", 4.0);
    const API_Guid equalToB2 = Rebar(u"A9", 3.0);
    const API_Guid list = project.Place(Part::List, {.at = {20, 0}});
    ClickCuttingList();
    EXPECT_EQ(Reports(), std::vector<std::string>{"Optimalization finished!"});
    EXPECT_EQ(ListedIds(list), (std::vector<std::u16string>{u"A9", u"A10"})) << "B2 joins the equal A9";
    EXPECT_EQ(IdOf(equalToB2), u"A9");
    ASSERT_EQ(host.Undo().Steps().size(), 1u);
    EXPECT_EQ(host.Undo().Steps()[0].name, u"[quarn] Reinforcement");
    EXPECT_FALSE(host.Progress().AnyOpen());
    EXPECT_EQ(host.Progress().windows.back().title, u"Optimization");
}

// A run whose writing did not happen, or did not end as it must, never closes with its success.
TEST_F(CuttingListCommand, AWriterTheHostRefusesSaysThatNothingWasWritten)
{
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
    Host::Runtime::Get().user.Queue(Host::DialogAnswer{32510, {{Host::DialogStep::Action::Click, 1, u"", 0}}});
    // The member's unlock goes through; its lock and the retry are refused.
    Host::Runtime::Get().faults.FailFromNthCallOf("ACAPI_Attribute_Modify", 2, APIERR_GENERAL);
    ClickCuttingList();
    EXPECT_EQ(Reports(), std::vector<std::string>{"A locked layer could not be locked again!"});
    EXPECT_EQ(IdOf(rebar), u"1") << "what was written stays";
}

TEST_F(CuttingListCommand, WithoutAListTheUserPlacesOneAndNothingIsSaid)
{
    Rebar(u"");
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
    EXPECT_FALSE(host.Progress().AnyOpen());
    EXPECT_TRUE(host.Undo().Steps().empty());
}

TEST_F(CuttingListCommand, TwoVisibleListsEndTheRunBeforeAnyChange)
{
    const API_Guid unnamed = Rebar(u"");
    project.Place(Part::List, {.at = {20, 0}});
    project.Place(Part::List, {.at = {40, 0}});
    ClickCuttingList();
    EXPECT_EQ(Reports(), std::vector<std::string>{
                             "Only one visible (or selected) cutting list can be placed, when starting optimalization!"});
    EXPECT_EQ(IdOf(unnamed), u"");
    EXPECT_TRUE(host.Undo().Steps().empty());
}

TEST_F(CuttingListCommand, ACancelInASortChangesNothing)
{
    const API_Guid first = Rebar(u"A9", 3.0);
    Rebar(u"A9", 4.0);
    project.Place(Part::List, {.at = {20, 0}});
    Host::ProgressCancel cancel;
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
    const API_Guid here = Rebar(u"");
    const API_Guid above = Rebar(u"", 3.0, {.story = upper});
    const API_Guid list = project.Place(Part::List, {.at = {20, 0}});
    ClickCuttingList();
    EXPECT_EQ(IdOf(here), u"1");
    EXPECT_EQ(IdOf(above), u"");
    EXPECT_EQ(ListedIds(list), std::vector<std::u16string>{u"1"});
}

}  // namespace
