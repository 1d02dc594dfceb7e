/*
 * Tests how existing elements are offered for editing: they are gathered into one row per ID, each
 * row gets a picture, and the dialog shows the rows beside a checkbox whose choice is stored. Some
 * tests call ObjectModifier directly and look at its entries or its picture file. The others queue
 * the user's answers, run the command with ChooseEdit and then read the dialog the host recorded.
 * Failures are armed just before the call they should hit, counted from the calls made so far.
 */
#include <gtest/gtest.h>

#include "ComplexEditFixture.hpp"
#include "GX/Image.hpp"
#include "GX/Jpeg.hpp"
#include "Host/DialogRecord.hpp"
#include "HostRecords.hpp"
#include "complex/ObjectModifier.hpp"

namespace {

using Tests::Part;
using Tests::Reports;

constexpr Int16 kPicker = 32512;

class ComplexPicker : public Tests::ComplexEditFixture {
protected:
    bool SectionShown(const API_Guid& element)
    {
        // The switch is a number in the model, so it counts as on above 0.1 instead of being
        // compared with 1.0.
        return std::get<double>(project.ValueOf(element, "bShowSection")) > 0.1;
    }

    // The picture of the element as the edit command takes it.
    GSErrCode TakePicture(const API_Guid& element, std::string& path)
    {
        // A new modifier serves each call, so whatever carries over from one picture to the next,
        // such as the silence after a first failed save, is not kept in this object.
        return ObjectModifier(ComplexElementKind::Beam).MakeComplexElementImage(element, path);
    }

    // The records are copied into the fixture so that the returned reference outlives the call.
    // The next call replaces them and ends earlier references, and at least one dialog must have
    // been shown.
    const Host::DialogRecord& LastPicker()
    {
        dialogs_ = Host::ShownDialogs();
        return dialogs_.back();
    }

private:
    std::vector<Host::DialogRecord> dialogs_;
};

TEST_F(ComplexPicker, OneRowPerIdWithItsCountAndThePictureOfItsFirstElement)
{
    // B2 stands between the B1 elements, so the grouping has to find equal IDs that are not
    // neighbours. The first B1 placed must lead its row, because the picture file is named after
    // its GUID.
    const API_Guid first = PlaceElement(Part::Beam, u"B1", {0.0, 0.0});
    PlaceElement(Part::Beam, u"B2", {0.0, 5.0});
    PlaceElement(Part::Beam, u"B1", {0.0, 10.0});
    PlaceElement(Part::Beam, u"B1", {0.0, 15.0});
    std::vector<CompDialInfo> entries;
    EXPECT_TRUE(ObjectModifier(ComplexElementKind::Beam).CollectComplexElements(entries));

    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "B1");
    EXPECT_EQ(entries[0].instances.size(), 3u);
    EXPECT_EQ(entries[0].instances[0], first);
    EXPECT_EQ(entries[1].name, "B2");
    // Four elements give two zooms, so the second and third B1 cost no picture.
    EXPECT_EQ(host.View().zooms.size(), 2u) << "one picture per ID";
    EXPECT_EQ(entries[0].imagePath, (temporary.Path() / (GS::Guid(first).ToUniString().ToUtf8() + ".jpg")).string());
}

TEST_F(ComplexPicker, TheDialogShowsTheRowsAndWaitsForOneToBeSelected)
{
    PlaceBeamMembers({30.0, 0.0});
    PlaceElement(Part::Beam, u"B1", {0.0, 0.0});
    PlaceElement(Part::Beam, u"B1", {0.0, 10.0});
    PlaceElement(Part::Beam, u"B2", {0.0, 5.0});
    // Only this second set of members is selected; the set at x 30 stays in the project
    // unselected.
    project.Select(PlaceBeamMembers({40.0, 0.0}));
    // OK is clicked twice without a selection: at the start, and after row 2 was selected and
    // value 0 cleared it again. Had either click closed the dialog, the result would be 1 and not
    // the 2 of the last click.
    Host::Runtime::Get().user.Queue(Host::DialogAnswer{kPicker,
                                                       {{Host::DialogStep::Action::Click, 1, {}, 0},
                                                        {Host::DialogStep::Action::SetValue, 4, {}, 2},
                                                        {Host::DialogStep::Action::SetValue, 4, {}, 0},
                                                        {Host::DialogStep::Action::Click, 1, {}, 0},
                                                        {Host::DialogStep::Action::Click, 2, {}, 0}}});
    ChooseEdit(u"Beam");

    EXPECT_EQ(ListViewLines(), (std::vector<std::string>{"32512 item 4: 2 rows of 235 x 255, pictures 225 x 225",
                                                         "32512 item 4 row 1: \"B1 [2 pcs]\", picture 400 x 300",
                                                         "32512 item 4 row 2: \"B2 [1 pcs]\", picture 400 x 300"}));
    const Host::DialogRecord& picker = LastPicker();
    EXPECT_EQ(picker.result, 2) << "OK did nothing without a selected row";
    // The records count from 0 and the dialog items from 1, so items[0] is the OK button, disabled
    // while no row is selected.
    EXPECT_FALSE(picker.items[0].enabled);
    EXPECT_TRUE(picker.items[4].visible);
    EXPECT_TRUE(host.Undo().Steps().empty());
}

TEST_F(ComplexPicker, AColumnOfAnotherRevisionOfThePartIsListed)
{
    Model::LibraryPart& column = project.LibraryPartOf(Part::Column);
    // The unique ID is two GUIDs in braces joined by a hyphen, and one GUID with its braces is 38
    // characters long. The first is kept and the second replaced, before placing, so that the
    // element carries the changed ID.
    column.uniqueId = column.uniqueId.substr(0, 38) + "-{00000000-0000-0000-0000-000000000001}";
    PlaceElement(Part::Column, u"C1");
    std::vector<CompDialInfo> entries;
    ObjectModifier(ComplexElementKind::Column).CollectComplexElements(entries);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, "C1");
}

TEST_F(ComplexPicker, ThePictureIsAJpegOfTheElementZoomedToItsPlanBox)
{
    const API_Guid beam = PlaceElement(Part::Beam, u"B1", {4.0, 2.0});
    // The switch is set on beforehand because the fault cases below start with it off; together
    // they show that the earlier state is restored and not a fixed one.
    Model::FindParameter(project.Element(beam).object.parameters, "bShowSection")->value = 1.0;
    std::string path;
    ASSERT_EQ(TakePicture(beam, path), NoError);
    EXPECT_TRUE(SectionShown(beam)) << "as it was";
    const GX::Image image{IO::Location(path)};
    ASSERT_FALSE(image.IsEmpty());
    EXPECT_EQ(image.GetWidth(), 400);
    EXPECT_EQ(image.GetHeight(), 300);
    const auto picture = Host::ReadJpeg(path);
    ASSERT_TRUE(picture.has_value());
    // The 2 x 1 box fills the width: 200 pixels a metre, 50 rows of ground above and below it.
    EXPECT_LT(picture->At(200, 150).red, 64) << "the element";
    // The box covers rows 50 to 249, so row 150 is its middle and row 20 lies in the strip above
    // it. The limits 64 and 192 leave room for the loss of JPEG compression.
    EXPECT_GT(picture->At(200, 20).red, 192) << "the ground";
    // The beam lies at (4, 2) and its box is 2 x 1, so the zoom runs from x 4 to 6 and from y 2 to
    // 3.
    EXPECT_EQ(host.View().zooms.back().xMin, 4.0);
    EXPECT_EQ(host.View().zooms.back().yMax, 3.0);
    EXPECT_FALSE(host.View().zoom.has_value()) << "the zoom is reset afterwards";
    EXPECT_EQ(host.View().rebuilds, 1);
}

// Where the picture's steps fail, and what the step answers and shows.
struct PictureFault {
    const char* name;
    const char* service;  // its first call in the picture fails
    bool answersError;
    std::vector<std::string> reports;
    // Whether a reset is expected: not when the zoom itself failed, since then there is nothing to
    // take back.
    bool zoomReset;
};

class ComplexPictureFaults : public ComplexPicker, public testing::WithParamInterface<PictureFault> {};

TEST_P(ComplexPictureFaults, TheSectionSwitchAndTheZoomAreAsTheyWere)
{
    const PictureFault& fault = GetParam();
    const API_Guid beam = PlaceElement(Part::Beam, u"B1");
    // Calls are counted over the whole run, so the calls so far plus one is the next. Reading the
    // count after PlaceElement keeps the calls of the placing out of it.
    Host::Runtime::Get().faults.FailNthCallOf(fault.service, Tests::CallsOf(fault.service) + 1, APIERR_GENERAL);
    std::string path;
    const GSErrCode answer = TakePicture(beam, path);
    EXPECT_EQ(answer != NoError, fault.answersError);
    EXPECT_FALSE(SectionShown(beam));
    EXPECT_TRUE(path.empty());
    EXPECT_FALSE(host.View().zoom.has_value());
    EXPECT_EQ(host.View().zoomResets, fault.zoomReset ? 1 : 0);
    EXPECT_EQ(Reports(), fault.reports);
}

// A failed zoom ends the picture quietly, without an error or a report. The two later failures
// answer an error, say why and still reset the zoom.
INSTANTIATE_TEST_SUITE_P(
    Cases, ComplexPictureFaults,
    testing::Values(PictureFault{"Zoom", "ACAPI_Automate", false, {}, false},
                    PictureFault{"Database", "ACAPI_Database", true, {"Can not find the actual database!"}, true},
                    PictureFault{"Save",
                                 "SAVE",
                                 true,
                                 {"Could not find the temp. library, or the library is write-protected!\r\n"
                                  "The images of reinforcement elements will not be shown in complex element "
                                  "lists!"},
                                 true}),
    [](const testing::TestParamInfo<PictureFault>& param) { return std::string(param.param.name); });

TEST_F(ComplexPicker, AfterTheFirstFailedSaveLaterOnesAreSilentAndLoadingAgainReportsAgain)
{
    const API_Guid beam = PlaceElement(Part::Beam, u"B1");
    std::string path;
    // The failure is armed anew in each round because it hits one call only. The first round
    // reports and leaves the path empty, the second is silent and fills it.
    for (int n = 1; n <= 2; ++n) {
        Host::Runtime::Get().faults.FailNthCallOf("SAVE", Tests::CallsOf("SAVE") + 1, APIERR_GENERAL);
        TakePicture(beam, path);
    }
    EXPECT_EQ(Reports().size(), 1u);
    EXPECT_FALSE(path.empty()) << "a later failure gives the path of the file that was not written";
    const GX::Image image{IO::Location(path)};
    EXPECT_TRUE(image.IsEmpty());

    // Loading the add-on again starts its memory of the reported failure afresh. The reports of
    // the host add up over both loads, hence two in the end.
    host.Unload();
    ASSERT_TRUE(host.Load(std::make_unique<Tests::LinkedAddOn>()));
    Host::Runtime::Get().faults.FailNthCallOf("SAVE", Tests::CallsOf("SAVE") + 1, APIERR_GENERAL);
    path.clear();
    TakePicture(beam, path);
    EXPECT_EQ(Reports().size(), 2u);
}

TEST_F(ComplexPicker, WithoutATemporaryFolderEveryRowIsWithoutAPicture)
{
    host.temporaryFolder.reset();
    PlaceElement(Part::Beam, u"B1");
    PlaceElement(Part::Beam, u"B2", {0.0, 5.0});
    std::vector<CompDialInfo> entries;
    ObjectModifier(ComplexElementKind::Beam).CollectComplexElements(entries);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_TRUE(entries[0].imagePath.empty());
    // This message comes once per row, unlike that of the failed save, and the picture ends before
    // the zoom.
    EXPECT_EQ(Reports(), (std::vector<std::string>(2, "Temp folder can not be found!")));
    EXPECT_TRUE(host.View().zooms.empty());
}

TEST_F(ComplexPicker, ACrowningsCheckboxIsHiddenAndItsStoredChoiceStays)
{
    // The 3 differs from the 1 that is written when nothing was stored, so writing the defaults
    // over the stored choice would show.
    host.preferences = Host::StoredPreferences{256, GS_Win_Platform_Sign, {0, 0, 0, 0, 3, 0, 0, 0}};
    Tests::Placement vertical;
    vertical.parameters.push_back({"iPosition", 2.0});
    project.Select({project.Place(Part::Rebar, vertical)});
    PlaceElement(Part::Crowning, u"K1", {10.0, 0.0});
    AnswerPicker(1);
    ChooseEdit(u"Crowning");
    EXPECT_FALSE(LastPicker().items[4].visible);
    ASSERT_TRUE(host.preferences.has_value());
    EXPECT_EQ(host.preferences->bytes, (std::vector<unsigned char>{0, 0, 0, 0, 3, 0, 0, 0}));
}

TEST_F(ComplexPicker, WithoutStoredChoicesTheCuttingListIsTickedAndAListPlaced)
{
    PlaceElement(Part::Beam, u"B1", {10.0, 0.0});
    project.Select(PlaceBeamMembers({0.0, 0.0}));
    AnswerPicker(1);
    // Queued behind the picker's answer, because the click for the list is asked for after the
    // dialog has closed.
    AnswerPoint(30.0, 0.0);
    ChooseEdit(u"Beam");
    EXPECT_EQ(LastPicker().items[4].value, 1);
    EXPECT_EQ(ObjectsOf(Part::List).size(), 1u);
    ASSERT_TRUE(host.preferences.has_value());
    // Compared with the unticked case below, only the first byte differs: 1 with the list, 0
    // without.
    EXPECT_EQ(host.preferences->bytes, (std::vector<unsigned char>{1, 0, 0, 0, 1, 0, 0, 0}));
}

TEST_F(ComplexPicker, UntickingTheCuttingListWithoutStoredChoicesPlacesNoListAndStoresIt)
{
    PlaceElement(Part::Beam, u"B1", {10.0, 0.0});
    project.Select(PlaceBeamMembers({0.0, 0.0}));
    // No point is queued here, so a click asked for after all would show up in the journal as
    // unanswered.
    AnswerPicker(1, false);
    ChooseEdit(u"Beam");
    EXPECT_TRUE(Host::Runtime::Get().journal.TextsOf("unanswered").empty()) << "no click for a list";
    ASSERT_TRUE(host.preferences.has_value());
    EXPECT_EQ(host.preferences->bytes, (std::vector<unsigned char>{0, 0, 0, 0, 1, 0, 0, 0}));
}

}  // namespace
