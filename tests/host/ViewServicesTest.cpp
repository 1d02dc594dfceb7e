/*
 * Exercises the view-related services of the host through the ACAPI calls an add-on would make:
 * asking for the temporary folder, zooming, resetting the zoom, rebuilding, and saving the view as
 * a JPEG. The fixture loads the add-on and gives the host a temporary folder of its own. The
 * drawing tests place blocks, set a zoom box, save, read the JPEG back and probe single pixels
 * whose plan coordinates are known. The others look at the recorded view state, the error codes
 * and the files left behind.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "ACAPI.hpp"
#include "GX/Image.hpp"
#include "GX/Jpeg.hpp"
#include "HostApp/Application.hpp"
#include "HostApp/UserEdits.hpp"
#include "LinkedAddOn.hpp"
#include "ProjectBuilder.hpp"
#include "TempFolder.hpp"

namespace {

class ViewServices : public testing::Test {
protected:
    // The temporary folder is set on the host by hand, so a test can take it away again to see the
    // request fail.
    void SetUp() override
    {
        ASSERT_TRUE(host_.Load(std::make_unique<Tests::LinkedAddOn>()));
        host_.temporaryFolder = folder_.Path();
    }

    // Returns the service's error code instead of asserting, since some tests expect the save to
    // fail. A type other than the default is passed to provoke such a failure.
    static GSErrCode Save(const std::filesystem::path& file, API_FTypeID type = APIFType_JPEGFile)
    {
        IO::Location location(file);
        API_FileSavePars fileSave;
        fileSave.fileTypeID = type;
        fileSave.file = &location;
        API_SavePars_Picture picture;
        picture.colorDepth = 6;
        return ACAPI_Automate(AutomateCode::SAVE, &fileSave, &picture);
    }

    // Takes the box by value, so that callers can pass a braced temporary although the service
    // wants a pointer to a box.
    static GSErrCode Zoom(API_Box box) { return ACAPI_Automate(AutomateCode::ZOOM, &box); }

    // IsDark and IsWhite leave a wide gap between 64 and 192, because JPEG compression alters
    // colours slightly. A mid-grey pixel satisfies neither, so one check is not the negation of
    // the other.
    static bool IsDark(const Host::RgbPicture& picture, Int32 x, Int32 y)
    {
        const auto pixel = picture.At(x, y);
        return pixel.red < 64 && pixel.green < 64 && pixel.blue < 64;
    }
    static bool IsWhite(const Host::RgbPicture& picture, Int32 x, Int32 y)
    {
        const auto pixel = picture.At(x, y);
        return pixel.red > 192 && pixel.green > 192 && pixel.blue > 192;
    }

    // The order of the members matters: project_ is built on host_ and so follows it, and folder_,
    // destroyed last, outlives the host that was given its path.
    Tests::TempFolder folder_;
    Host::Application host_;
    Tests::ProjectBuilder project_{host_};
};

TEST_F(ViewServices, TheTemporaryFolderIsTheHostsOwnAndMissingWhenItHasNone)
{
    API_SpecFolderID temporary = API_TemporaryFolderID;
    IO::Location location;
    ASSERT_EQ(ACAPI_Environment(EnvCode::GSPF, &temporary, &location), NoError);
    EXPECT_EQ(location.Path(), folder_.Path());

    auto other = static_cast<API_SpecFolderID>(3);
    EXPECT_NE(ACAPI_Environment(EnvCode::GSPF, &other, &location), NoError);
    host_.temporaryFolder.reset();
    EXPECT_NE(ACAPI_Environment(EnvCode::GSPF, &temporary, &location), NoError);
}

TEST_F(ViewServices, ZoomsResetsAndRebuildsAreRecorded)
{
    ASSERT_EQ(Zoom({1.0, 2.0, 5.0, 4.0}), NoError);
    ASSERT_TRUE(host_.View().zoom.has_value());
    EXPECT_EQ(host_.View().zoom->xMax, 5.0);
    // The refused box must leave the earlier zoom in place, which is why xMin is still 1.0
    // afterwards. It also adds nothing to the list of zooms or to the journal checked below.
    EXPECT_NE(Zoom({5.0, 2.0, 1.0, 4.0}), NoError) << "a box whose minimum exceeds its maximum";
    EXPECT_EQ(host_.View().zoom->xMin, 1.0);

    Int32 resetKind = 1;
    ASSERT_EQ(ACAPI_Database(DatabaseCode::RZOM, &resetKind), NoError);
    EXPECT_FALSE(host_.View().zoom.has_value());
    bool rebuild = true;
    ASSERT_EQ(ACAPI_Automate(AutomateCode::RBLD, &rebuild), NoError);

    EXPECT_EQ(host_.View().zooms.size(), 1u);
    EXPECT_EQ(host_.View().zoomResets, 1);
    EXPECT_EQ(host_.View().rebuilds, 1);
    EXPECT_EQ(Host::Runtime::Get().journal.TextsOf("view"),
              (std::vector<std::string>{"zoom to (1, 2) to (5, 4)", "zoom reset", "rebuild"}));
}

// The zoom box (0, 0) to (6, 6) fills the 400 x 300 window's height: 50 pixels a metre, the model's
// x = -1 at the left edge and y = 6 at the top.
TEST_F(ViewServices, SaveWritesAJpegOfTheFootprintsOfTheVisibleObjectsInsideTheZoomBox)
{
    const Int16 hidden = project_.AddLayer("Hidden", Model::kLayerHidden);
    // The position is the lower left corner: the block spans x 2 to 3 and y 3 to 3.5. Its middle
    // (2.5, 3.25) lies (2.5 + 1) * 50 = 175 pixels from the left and (6 - 3.25) * 50 = 137.5 from
    // the top, hence the probe at (175, 137).
    project_.Place(Tests::Part::Concrete, {.at = {2.0, 3.0}, .a = 1.0, .b = 0.5});
    project_.Place(Tests::Part::Concrete, {.at = {4.0, 1.0}, .a = 1.0, .b = 1.0, .layer = hidden});
    ASSERT_EQ(Zoom({0.0, 0.0, 6.0, 6.0}), NoError);

    const auto file = folder_.Path() / "view.jpg";
    ASSERT_EQ(Save(file), NoError);

    // The file is read twice: through GX::Image, the class available to an add-on, for the size,
    // and through the host's own reader for the pixels.
    const GX::Image image{IO::Location(file)};
    ASSERT_FALSE(image.IsEmpty());
    EXPECT_EQ(image.GetWidth(), 400);
    EXPECT_EQ(image.GetHeight(), 300);
    const auto picture = Host::ReadJpeg(file);
    ASSERT_TRUE(picture.has_value());
    EXPECT_TRUE(IsDark(*picture, 175, 137)) << "the middle of the visible block, (2.5, 3.25)";
    EXPECT_TRUE(IsWhite(*picture, 235, 112)) << "beside the block, (3.7, 3.75)";
    EXPECT_TRUE(IsWhite(*picture, 275, 225)) << "the middle of the block on the hidden layer, (4.5, 1.5)";
    EXPECT_TRUE(IsWhite(*picture, 5, 5)) << "a corner of the ground";
}

// The same window and box: what a save draws follows the project as the user and the services change
// it, and takes in all the window shows, beyond the box too. The block comes into the window each time
// from outside it, where the host last saw it.
TEST_F(ViewServices, SaveDrawsWhatTheWindowShowsAsTheProjectChanges)
{
    // At 50 pixels a metre the 400 pixel width shows 8 metres, from x = -1 to 7, so a block
    // starting at x = 22 is well outside.
    const API_Guid block = project_.Place(Tests::Part::Concrete, {.at = {22.0, 3.0}, .a = 1.0, .b = 0.5});
    project_.Place(Tests::Part::Concrete, {.at = {-0.8, 5.0}, .a = 0.4, .b = 0.4});
    project_.Place(Tests::Part::Concrete, {.at = {9.2e18, 0.0}});  // far beyond where the plan is divided
    ASSERT_EQ(Zoom({0.0, 0.0, 6.0, 6.0}), NoError);
    const auto file = folder_.Path() / "view.jpg";
    // A lambda that returns a value cannot use the ASSERT macros, which need a void function, so a
    // failed save is only noted and an unreadable file gives an empty picture.
    const auto saved = [&] {
        EXPECT_EQ(Save(file), NoError);
        return Host::ReadJpeg(file).value_or(Host::RgbPicture{});
    };

    auto picture = saved();
    EXPECT_TRUE(IsWhite(picture, 175, 137)) << "the block is still outside the window";
    EXPECT_TRUE(IsDark(picture, 19, 39)) << "a block left of the box that the window shows, (-0.6, 5.2)";

    // The last argument is a displacement, not a target: 22 - 20 gives x = 2.
    ASSERT_TRUE(Host::MoveElements(host_, {block}, {-20.0, 0.0}));
    EXPECT_TRUE(IsDark(saved(), 175, 137)) << "the user moved the block to (2, 3)";

    ASSERT_TRUE(Host::MoveElements(host_, {block}, {20.0, 0.0}));
    EXPECT_TRUE(IsWhite(saved(), 175, 137)) << "and out again";

    // Writes to the element directly, so no service tells the host about the move, yet the next
    // save must draw it. The block now spans x 4 to 5 and y 4 to 4.5, with its middle at pixel
    // (275, 87).
    project_.Element(block).object.position = {4.0, 4.0};
    EXPECT_TRUE(IsDark(saved(), 275, 87)) << "moved to (4, 4) past the host's services";

    // Shows that the corner is white before the large block arrives, so the dark pixel afterwards
    // can only come from that block. It spans -50 to 50 both ways, and none of its edges lies in
    // the window.
    EXPECT_TRUE(IsWhite(saved(), 5, 5));
    project_.Place(Tests::Part::Concrete, {.at = {-50.0, -50.0}, .a = 100.0, .b = 100.0});
    EXPECT_TRUE(IsDark(saved(), 5, 5)) << "a block far larger than the window";
}

TEST_F(ViewServices, SaveFailsWithoutWritingAFileWhenItCannot)
{
    const auto file = folder_.Path() / "view.jpg";
    EXPECT_EQ(Save(file, APIFType_None), APIERR_BADPARS);
    Host::Runtime::Get().faults.FailNthCallOf("SAVE", 1, APIERR_GENERAL);
    EXPECT_EQ(Save(file), APIERR_GENERAL);
    // Checked after both failures, so neither the refused type nor the injected fault may leave a
    // file behind.
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_NE(Save(folder_.Path() / "no such folder" / "view.jpg"), NoError);
    EXPECT_EQ(Save(file), NoError) << "the next save works again";
}

TEST_F(ViewServices, AFileThatHoldsNoPictureGivesAnEmptyImage)
{
    const auto garbage = folder_.Add("garbage.jpg");
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the image is read.
    std::ofstream(garbage) << "not a picture";
    const auto truncated = folder_.Path() / "truncated.jpg";
    ASSERT_EQ(Save(truncated), NoError);
    // Cutting a real save down to 20 bytes gives a file that starts as a JPEG but breaks off
    // before any picture, unlike the plain text in the other file.
    std::filesystem::resize_file(truncated, 20);

    for (const auto& file : {folder_.Path() / "missing.jpg", garbage, truncated}) {
        const GX::Image image{IO::Location(file)};
        EXPECT_TRUE(image.IsEmpty()) << file;
        // The emptiness has to survive the conversion to a dialog picture too.
        EXPECT_TRUE(DG::Image(image.ToDGPicture()).IsEmpty()) << file;
    }
}

}  // namespace
