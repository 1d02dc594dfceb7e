/*
 * Runs the edit command on an existing beam and checks what it leaves in the project: the copies
 * in the beam's detail drawing, the rows of the element and the cutting list. ComplexApply first
 * makes beam B1 with the create command, so its drawing holds five copies before a test begins. A
 * copy is tied to its member by a DetailCopyLink in its user data, which the helpers read back.
 * ComplexListStep goes without the menus and hands prepared groups straight to the writing code,
 * with faults or failing scripts set in the host.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "../listing/GroupBuilder.hpp"
#include "ComplexEditFixture.hpp"
#include "HostRecords.hpp"
#include "Model/Guids.hpp"
#include "complex/ComplexListUpdate.hpp"
#include "complex/DetailCopyLink.hpp"
#include "complex/ObjectModifier.hpp"

namespace {

using Tests::Part;
using Tests::Reports;

// A beam B1 made by the create command from five members, the lowest at (12, 5).
class ComplexApply : public Tests::ComplexEditFixture {
protected:
    void SetUp() override
    {
        ComplexEditFixture::SetUp();
        members = PlaceBeamMembers({12.0, 5.0});
        CreateBeam(members, u"B1");
        beam = OnlyObjectOf(Part::Beam).head.guid;
        drawing = DrawingWithReference(u"B1");
        ASSERT_NE(drawing, APINULLGuid);
        ASSERT_EQ(ObjectsIn(drawing).size(), 5u);
        // Entries from the creation are dropped, so that they do not mix with those of the edit
        // under test.
        Host::Runtime::Get().journal.Clear();
    }

    // The member a copy of the drawing is linked to, or the null GUID.
    API_Guid MemberOfCopy(const API_Guid& copy)
    {
        const auto& userData = project.Element(copy).userData;
        // An object without user data, or with too few bytes for a link, counts as unlinked.
        if (!userData || userData->bytes.size() < sizeof(DetailCopyLink))
            return APINULLGuid;
        DetailCopyLink link;
        // Copied byte by byte, since the stored buffer need not be aligned for the struct.
        std::memcpy(&link, userData->bytes.data(), sizeof link);
        return link.modelElementGuid;
    }

    // The copies of the drawing linked to the member.
    std::vector<API_Guid> CopiesOf(const API_Guid& member)
    {
        // The search goes by the link alone, so an object of another library part counts as well.
        // It looks into the database that the field drawing names at the time of the call.
        std::vector<API_Guid> copies;
        for (const API_Guid& object : ObjectsIn(drawing)) {
            if (MemberOfCopy(object) == member)
                copies.push_back(object);
        }
        return copies;
    }

    API_Coord PositionOf(const API_Guid& object) { return project.Element(object).object.position; }

    // The selection has to hold members without a beam, as a selected beam would lead to the ID
    // dialog instead. The answer is queued before the command starts, because the command runs to
    // its end inside ChooseEdit.
    void EditThroughPicker(const std::vector<API_Guid>& selection, std::optional<bool> withCuttingList = false)
    {
        project.Select(selection);
        AnswerPicker(1, withCuttingList);
        ChooseEdit(u"Beam");
    }

    std::vector<API_Guid> members;
    API_Guid beam;
    API_Guid drawing;
};

TEST_F(ComplexApply, TheDrawingsCopiesFollowTheMembers)
{
    project.Element(members[1]).object.position.x += 1.0;  // moved
    // The member joins a group, while its copy is expected to stay ungrouped.
    project.Element(members[1]).head.groupGuid = Model::NewGuid();
    const API_Guid added = Rebar({.at = {12.0, 5.4}});
    const API_Guid leftOut = members[2];
    // Two objects are put into the drawing by setting their database: this one has no link, and
    // the rf_list below gets the link of the left-out member's copy.
    const API_Guid byHand = project.PlaceWithoutScript("rf_rebar", {.at = {50.0, 50.0}});
    project.Element(byHand).database = drawing;
    const API_Guid otherPart = project.PlaceWithoutScript("rf_list", {.at = {60.0, 60.0}});
    project.Element(otherPart).database = drawing;
    // At this point the real copy is still the only object with that link, so at(0) is that copy.
    project.Element(otherPart).userData = project.Element(CopiesOf(leftOut).at(0)).userData;
    // members[2] is missing and the added rebar takes its place, so the beam has five members
    // before and after.
    EditThroughPicker({members[0], members[1], members[3], members[4], added});

    EXPECT_TRUE(Reports().empty());
    const auto moved = CopiesOf(members[1]);
    // The member went from (12, 5.1) to (13, 5.1), so its copy belongs at (1, 0.1). The y value
    // needs a tolerance, because 5.1 - 5 is not exactly 0.1 in binary.
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_DOUBLE_EQ(PositionOf(moved[0]).x, 1.0) << "the member's place less the offset (12, 5)";
    EXPECT_NEAR(PositionOf(moved[0]).y, 0.1, 1e-9);
    EXPECT_EQ(project.Element(moved[0]).head.groupGuid, APINULLGuid);
    EXPECT_EQ(CopiesOf(leftOut), std::vector<API_Guid>{otherPart})
        << "the left-out member's copy is gone; an object of another part with its link stays";
    const auto newCopies = CopiesOf(added);
    ASSERT_EQ(newCopies.size(), 1u);
    EXPECT_DOUBLE_EQ(PositionOf(newCopies[0]).x, 0.0);
    EXPECT_NEAR(PositionOf(newCopies[0]).y, 0.4, 1e-9);
    EXPECT_NE(host.Project().FindElement(byHand), nullptr) << "an object without a link stays";
    EXPECT_EQ(IdOf(added), IdOf(members[0]));
    EXPECT_EQ(std::get<Model::NumberArray>(project.ValueOf(beam, "ironPos")).rows, 5);
    ASSERT_EQ(host.Undo().Steps().size(), 4u) << "creation's three steps and the edit's one";

    ASSERT_TRUE(host.Undo().Undo(host.Project()));
    // Two, because the rf_list still carries the same link beside the restored copy.
    EXPECT_EQ(CopiesOf(leftOut).size(), 2u) << "its copy is back";
    EXPECT_TRUE(CopiesOf(added).empty());
    // The member itself was moved directly, before the edit's undo step, so the undo is seen here
    // in its copy, which returns to x = 12 - 12 = 0.
    EXPECT_DOUBLE_EQ(PositionOf(CopiesOf(members[1]).at(0)).x, 0.0);
    EXPECT_EQ(IdOf(added), u"");
    EXPECT_EQ(std::get<Model::NumberArray>(project.ValueOf(beam, "ironPos")).rows, 5);
    EXPECT_EQ(std::get<Model::TextArray>(project.ValueOf(beam, "ironID")).values.at(4), u"B1 - 2");
}

TEST_F(ComplexApply, EveryCopyOfAMemberTakesItsPlaceAndTheCopyOfADeletedMemberGoes)
{
    const API_Guid copy = CopiesOf(members[1]).at(0);
    // The twin keeps the user data of the copy and so its link, but gets a GUID and a place of its
    // own.
    Model::Element twin = project.Element(copy);
    twin.head.guid = Model::NewGuid();
    twin.object.position = {7.0, 7.0};
    host.Project().AddElement(twin);
    project.Element(members[1]).object.position.y += 2.0;
    host.RemoveElement(members[0]);
    // The rebar stands where the deleted one stood and keeps the selection at four rebars, the
    // least that the edit of a beam accepts.
    const API_Guid replacement = Rebar({.at = {12.0, 5.0}});
    EditThroughPicker({replacement, members[1], members[2], members[3], members[4]});

    const auto copies = CopiesOf(members[1]);
    ASSERT_EQ(copies.size(), 2u);
    for (const API_Guid& each : copies) {
        EXPECT_DOUBLE_EQ(PositionOf(each).x, 0.0);
        // The member now lies at y = 5.1 + 2, which less the offset 5 gives 2.1 for both copies,
        // wherever they were before.
        EXPECT_NEAR(PositionOf(each).y, 2.1, 1e-9);
    }
    EXPECT_TRUE(CopiesOf(members[0]).empty());
}

TEST_F(ComplexApply, ANewIdGetsAFreshDrawingAndTheOldOneKeepsItsCopies)
{
    auto selection = members;
    // With the beam in the selection the command asks for the ID in its dialog and not in the
    // picker.
    selection.push_back(beam);
    project.Select(selection);
    AnswerIdDialogWithList(u"B2", false);
    ChooseEdit(u"Beam");

    const API_Guid fresh = DrawingWithReference(u"B2");
    ASSERT_NE(fresh, APINULLGuid);
    EXPECT_EQ(host.Project().FindDatabase(fresh)->name, u"B2 beam");
    const auto copies = ObjectsIn(fresh);
    ASSERT_EQ(copies.size(), 5u);
    // CopiesOf searches the drawing named by this field, so the loop below counts in the new one.
    drawing = fresh;
    for (const API_Guid& member : members)
        EXPECT_EQ(CopiesOf(member).size(), 1u);
    EXPECT_EQ(ObjectsIn(DrawingWithReference(u"B1")).size(), 5u);
    EXPECT_EQ(IdOf(beam), u"B2");
}

TEST_F(ComplexApply, ConcreteMembersHaveElementRowsButNoListRowsAndANewListGoesOnTheLastTargetsLayer)
{
    const Int16 upper = project.AddLayer("Upper");
    // This second B1 shares the picker's row with the first, so both are targets, and its layer is
    // the one the new list has to take.
    PlaceElement(Part::Beam, u"B1", {30.0, 0.0}, upper);
    auto selection = members;
    Tests::Placement block{.at = {12.0, 6.0}, .a = 3.0, .b = 0.3};
    block.parameters.push_back({"bOnlyOneBar", 0.0});
    selection.push_back(project.Place(Part::Concrete, block));
    project.Select(selection);
    AnswerPicker(1, true);
    // No list exists yet, so the command asks for a point at which to place one.
    AnswerPoint(40.0, 0.0);
    ChooseEdit(u"Beam");

    const auto ids = std::get<Model::TextArray>(project.ValueOf(beam, "ironID"));
    // Five members and the concrete block give six rows; the block's row carries the number 0.
    EXPECT_EQ(ids.rows, 6);
    EXPECT_NE(std::find(ids.values.begin(), ids.values.end(), u"B1 - 0"), ids.values.end());
    const Model::Element& list = OnlyObjectOf(Part::List);
    EXPECT_EQ(list.head.layer, upper);
    EXPECT_EQ(TextsOf(list, "ironStringData").rows, 2) << "the stirrups and the rebars";
    EXPECT_EQ(TextOf(list, "ironListName"), u"B1");
    EXPECT_EQ(NumberOf(list, "bDataInput"), 1.0);
}

TEST_F(ComplexApply, ARefusedSwitchToTheDrawingLeavesItAndTheListStepStillRuns)
{
    auto selection = members;
    selection.push_back(beam);
    project.Select(selection);
    AnswerIdDialogWithList(u"B2", true);
    AnswerPoint(40.0, 0.0);
    // The fault is counted from the calls made so far, so it hits the next one, which belongs to
    // this edit and not to the creation in SetUp.
    Host::Runtime::Get().faults.FailNthCallOf("ACAPI_Automate", Tests::CallsOf("ACAPI_Automate") + 1, APIERR_GENERAL);
    ChooseEdit(u"Beam");

    EXPECT_TRUE(Reports().empty());
    EXPECT_TRUE(ObjectsIn(DrawingWithReference(u"B2")).empty());
    // The project must still be on the floor plan, although the switch to the drawing was refused.
    EXPECT_EQ(host.Project().currentDatabase, project.FloorPlan());
    EXPECT_EQ(IdOf(beam), u"B2");
    EXPECT_EQ(ObjectsOf(Part::List).size(), 1u);
}

// The list step on its own: a beam's list of a rebar group with three data values and a concrete
// block with five.
class ComplexListStep : public Tests::ComplexEditFixture {
protected:
    void SetUp() override
    {
        ComplexEditFixture::SetUp();
        Tests::AddGroup(run_, {.id = "1", .data = {1.0, 2.0, 3.0}});
        // The concrete group is the wider one, so a list five columns wide would show that it had
        // been counted.
        Tests::AddGroup(run_, {.id = "0", .data = {1.0, 2.0, 3.0, 4.0, 5.0}, .concrete = true});
    }

    // The result tells whether the list took the change; a failing list script makes it false.
    bool Update(const API_Guid& list)
    {
        return UpdateComplexCuttingList("B1", ComplexElementKind::Beam, run_.ironGroups, list, 1);
    }

    ListingRun run_;
};

TEST_F(ComplexListStep, AListOnAnotherLockedLayerIsUnlockedForItsChangeAndLockedAgain)
{
    const Int16 lists = project.AddLayer("Lists");
    // The list is placed while its layer is still open, and the lock comes afterwards.
    const API_Guid list = project.Place(Part::List, {.at = {40.0, 0.0}, .layer = lists});
    project.SetLayerFlags(lists, Model::kLayerLocked);
    EXPECT_TRUE(Update(list));
    EXPECT_EQ(host.Project().FindLayer(lists)->flags, Model::kLayerLocked);
    EXPECT_EQ(std::get<std::u16string>(project.ValueOf(list, "ironListName")), u"B1");
    EXPECT_EQ(std::get<Model::NumberArray>(project.ValueOf(list, "ironData")).columns, 3)
        << "as wide as the widest group that is not concrete";
    EXPECT_EQ(std::get<double>(project.ValueOf(list, "bDataInput")), 1.0);
}

TEST_F(ComplexListStep, AnElementWhoseContentCannotBeWrittenWholeIsLeftAsItWas)
{
    const API_Guid beam = PlaceElement(Part::Beam, u"B1");
    run_.ironGroups.front()->members.front()->box = {0.0, 0.0, 1.0, 1.0};
    // The next reallocation of a handle fails, so the new content of the element cannot be
    // completed.
    Host::Runtime::Get().faults.FailNthCallOf("BMReallocHandle", Tests::CallsOf("BMReallocHandle") + 1, APIERR_GENERAL);
    ObjectModifier(ComplexElementKind::Beam).ApplyToComplexElements(run_.ironGroups, {beam}, "B9", APINULLGuid, false);
    // The ID and the rows are checked together, because a half-written element could carry B9
    // without its rows.
    EXPECT_EQ(IdOf(beam), u"B1");
    EXPECT_EQ(NumbersOf(project.Element(beam), "ironType").rows, 0);
}

TEST_F(ComplexListStep, AnElementWhoseScriptFailsOnTheChangeGetsBackWhatItHad)
{
    const API_Guid beam = PlaceElement(Part::Beam, u"B1");
    run_.ironGroups.front()->members.front()->box = {0.0, 0.0, 1.0, 1.0};
    // The script is replaced after the beam was placed, so the placing succeeds and the change
    // fails.
    host.Scripts().Set(project.LibraryPartOf(Part::Beam).script, [](Model::PlacedObject&) { return APIERR_GENERAL; });
    ObjectModifier(ComplexElementKind::Beam).ApplyToComplexElements(run_.ironGroups, {beam}, "B9", APINULLGuid, false);
    EXPECT_EQ(IdOf(beam), u"B1");
    EXPECT_EQ(NumbersOf(project.Element(beam), "ironType").rows, 0);
}

TEST_F(ComplexListStep, AFailingListScriptIsNoSuccessAndTheLayerIsLockedAgain)
{
    const Int16 lists = project.AddLayer("Lists");
    const API_Guid list = project.Place(Part::List, {.at = {40.0, 0.0}, .layer = lists});
    project.SetLayerFlags(lists, Model::kLayerLocked);
    host.Scripts().Set(project.LibraryPartOf(Part::List).script, [](Model::PlacedObject&) { return APIERR_GENERAL; });
    EXPECT_FALSE(Update(list));
    EXPECT_EQ(host.Project().FindLayer(lists)->flags, Model::kLayerLocked);
    // A successful update sets this value to 1, so 0 shows that the failed one left no mark.
    EXPECT_EQ(std::get<double>(project.ValueOf(list, "bDataInput")), 0.0);
}

}  // namespace
