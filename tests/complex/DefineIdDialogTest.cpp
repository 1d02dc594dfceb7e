/*
 * Drives DefineIdDialogCallback through DGModalDialog in the simulated host and checks what the
 * user sees, what the caller gets back and what is kept in the preferences. A test prepares the
 * project, the stored record and the IDs in use, then hands Run the user's steps. Afterwards it
 * compares the return value (1 for OK, 2 for Cancel), the shared data, the items as last shown and
 * host.preferences. The stored record is 8 bytes: four for the checkbox, then four for the layer,
 * in the byte order of the platform sign.
 */
#include <gtest/gtest.h>

#include "ACAPI.hpp"
#include "ComplexFixture.hpp"
#include "Host/CodePage.hpp"
#include "Host/DialogRecord.hpp"
#include "Host/Runtime.hpp"
#include "HostRecords.hpp"
#include "complex/DefineIdDialog.hpp"

namespace {

using Tests::Click;
using Tests::Reports;
using Tests::SetText;
using Tests::SetValue;
using Bytes = std::vector<unsigned char>;

// The dialog's resource number, followed by item numbers within it. The steps also use item 1 for
// OK, 2 for Cancel and 4 for the ID's text field.
constexpr short kDialog = 32511;
constexpr short kIdInUse = 5;
constexpr short kLayerPopUp = 6;
constexpr short kWithCuttingList = 7;

class DefineIdDialog : public Tests::ComplexFixture {
protected:
    // Opens the dialog for the kind; the user takes the steps.
    short Run(std::vector<Host::DialogStep> steps, ComplexElementKind kind = ComplexElementKind::Beam)
    {
        // Set on each run because several tests reset the whole of data between cases, which would
        // lose the kind.
        data.kind = kind;
        // The answer has to be queued before the call below, which returns when the dialog has
        // closed.
        Host::Runtime::Get().user.Queue(Host::DialogAnswer{kDialog, std::move(steps)});
        return DGModalDialog(ACAPI_GetOwnResModule(), kDialog, DefineIdDialogCallback,
                             reinterpret_cast<DGUserData>(&data));
    }

    // The dialog's item as the user last saw it.
    static const Host::DialogItemState& Item(short item)
    {
        // Static, so that the returned reference outlives the call. The next call replaces the
        // records, so read a reference at once and don't keep it.
        static std::vector<Host::DialogRecord> shown;
        shown = Host::ShownDialogs();
        // Item numbers start at 1 and the vector at 0: item 6 is at index 5. A number past the
        // last item makes at() throw.
        return shown.back().items.at(static_cast<std::size_t>(item - 1));
    }

    // The defaults are the version and sign the dialog itself stores on OK, so a test that passes
    // bytes alone gets a record written here.
    void Store(Bytes bytes, GSPlatformSign sign = GS_Win_Platform_Sign, Int32 version = 256)
    {
        host.preferences = Host::StoredPreferences{version, sign, std::move(bytes)};
    }

    DefineIdDialogData data;
};

TEST_F(DefineIdDialog, TheFirstRunShowsLayerOneAndTheCheckboxOnAndOkStoresThem)
{
    EXPECT_EQ(Run({SetText(4, u"B1"), Click(1)}), 1);
    EXPECT_EQ(Item(kLayerPopUp).value, 1);
    EXPECT_EQ(Item(kLayerPopUp).text, u"Layer 1") << "the host's layer pop-up shows the layer";
    EXPECT_EQ(Item(kWithCuttingList).value, 1);
    EXPECT_FALSE(Item(kIdInUse).visible);
    EXPECT_EQ(data.id, "B1");
    EXPECT_TRUE(data.withCuttingList);
    EXPECT_EQ(data.layer, 1);
    // Low byte first: {1, 0, 0, 0} is the checkbox on and the second {1, 0, 0, 0} is layer 1.
    EXPECT_EQ(host.preferences, (Host::StoredPreferences{256, GS_Win_Platform_Sign, {1, 0, 0, 0, 1, 0, 0, 0}}));
}

TEST_F(DefineIdDialog, TheStoredLayerIsShownWhileItIsVisible)
{
    struct Case {
        const char* what;
        Bytes bytes;
        GSPlatformSign sign;
        Int32 version;
        UInt16 layerFlags;
        Int32 layer;
        Int32 checkbox;
    };
    // In the last two cases the bytes hold checkbox 0 and layer 5, yet 1 and 1 are expected: a
    // record of another version, or of 9 bytes, is dropped whole in favour of the defaults. A
    // hidden layer replaces just the layer, and the checkbox keeps its stored value. The
    // big-endian case reads {0, 0, 0, 5} as 5.
    const std::vector<Case> cases{
        {"written here, layer 5 visible", {1, 0, 0, 0, 5, 0, 0, 0}, GS_Win_Platform_Sign, 256, 0, 5, 1},
        {"written here, layer 5 hidden",
         {1, 0, 0, 0, 5, 0, 0, 0},
         GS_Win_Platform_Sign,
         256,
         Model::kLayerHidden,
         1,
         1},
        {"written on a big-endian platform", {0, 0, 0, 0, 0, 0, 0, 5}, GS_Mac_Platform_Sign, 256, 0, 5, 0},
        {"layer 0 reads as 1", {0, 0, 0, 0, 0, 0, 0, 0}, GS_Win_Platform_Sign, 256, 0, 1, 0},
        {"another version", {0, 0, 0, 0, 5, 0, 0, 0}, GS_Win_Platform_Sign, 257, 0, 1, 1},
        {"another size", {0, 0, 0, 0, 5, 0, 0, 0, 0}, GS_Win_Platform_Sign, 256, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Takes out the layer 5 of the preceding case, so that just one exists and it carries this
        // case's flags.
        host.Project().layers.erase(std::remove_if(host.Project().layers.begin(), host.Project().layers.end(),
                                                   [](const Model::Layer& layer) { return layer.index == 5; }),
                                    host.Project().layers.end());
        host.Project().layers.push_back({5, "Beams", c.layerFlags});
        Store(c.bytes, c.sign, c.version);
        // The preceding run left its layer here, which could otherwise pass for this run's result.
        data = {};
        EXPECT_EQ(Run({Click(2)}), 2);
        EXPECT_EQ(Item(kLayerPopUp).value, c.layer);
        EXPECT_EQ(Item(kWithCuttingList).value, c.checkbox);
        // The layer is in the data even though the dialog was cancelled.
        EXPECT_EQ(data.layer, c.layer);
    }
}

TEST_F(DefineIdDialog, TheChosenLayerAndCheckboxAreTakenAndStored)
{
    const Int16 beams = project.AddLayer("Beams");
    EXPECT_EQ(Run({SetValue(kLayerPopUp, beams), SetValue(kWithCuttingList, 0), SetText(4, u"B1"), Click(1)}), 1);
    EXPECT_EQ(Item(kLayerPopUp).text, u"Beams");
    EXPECT_EQ(data.layer, beams);
    EXPECT_FALSE(data.withCuttingList);
    // The checkbox's zero comes first, then the layer. The index is narrowed to one byte, so this
    // comparison holds for layer indexes up to 255.
    EXPECT_EQ(host.preferences->bytes, (Bytes{0, 0, 0, 0, static_cast<unsigned char>(beams), 0, 0, 0}));
}

TEST_F(DefineIdDialog, TheLayerPopUpOffersOnlyTheProjectsLayers)
{
    // The simulated host rejects a choice the pop-up doesn't offer: the run ends with 0, neither
    // OK nor Cancel, and the journal names the item and the value.
    EXPECT_EQ(Run({SetValue(kLayerPopUp, 99), SetText(4, u"B1"), Click(1)}), 0);
    EXPECT_EQ(Host::Runtime::Get().journal.TextsOf("unanswered"),
              std::vector<std::string>{"dialog 32511 item 6 offers no 99"});
    EXPECT_EQ(data.layer, 1);
}

TEST_F(DefineIdDialog, IdsInUseAndIdsOfExistingDrawingsAreRefused)
{
    struct Case {
        const char* what;
        ComplexElementKind kind;
        std::u16string drawingName;
        std::u16string drawingReference;
        std::u16string id;
        bool accepted;
    };
    using enum ComplexElementKind;
    const std::vector<Case> cases{
        {"an ID in use", Beam, u"", u"", u"B1", false},
        {"case counts", Beam, u"", u"", u"b1", true},
        {"the beam's drawing exists", Beam, u"B2 beam", u"X", u"B2", false},
        {"only a column's drawing exists", Beam, u"B2 column", u"X", u"B2", true},
        {"a drawing has the ID as its reference", Column, u"Other", u"B2", u"B2", false},
        {"a crowning's drawing", Crowning, u"B2 crowning", u"X", u"B2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Keeps the project's first database and drops the drawing that the preceding case added.
        host.Project().databases.resize(1);
        if (!c.drawingName.empty())
            project.AddDetailDrawing(c.drawingName, c.drawingReference);
        data = {};
        data.existingIds = IdsInUse({"B1"});
        // A refused OK leaves the dialog open, so the second click cancels it and gives 2. An
        // accepted OK closes it with 1 before the second click is needed.
        EXPECT_EQ(Run({SetText(4, c.id), Click(1), Click(2)}, c.kind), c.accepted ? 1 : 2);
        EXPECT_EQ(Item(kIdInUse).visible, !c.accepted);
        EXPECT_EQ(data.id.empty(), !c.accepted);
        EXPECT_EQ(host.preferences.has_value(), c.accepted) << "only OK stores the choices";
        // Without this, the record stored by an accepted case would still be there when the next
        // refused case checks that nothing was stored.
        host.preferences.reset();
    }
    EXPECT_TRUE(Reports().empty());
}

TEST_F(DefineIdDialog, ADrawingIsFoundAsInTheListOfAllWhetherTheHostSearchesForItOrNot)
{
    struct Case {
        const char* what;
        Host::CodePage codePage;
        std::u16string drawingName;
        std::u16string drawingReference;
        std::u16string id;
        bool accepted;
    };
    using enum Host::CodePage;
    // The zero case passes its length, 11 units, because a string built from the pointer alone
    // would stop at the zero. The 300-unit reference has to match an ID of 255. Code page 1252 has
    // neither Greek letter, so the two different names are expected to clash there.
    const std::vector<Case> cases{
        {"by its name", Utf8, u"B2 beam", u"X", u"B2", false},
        {"by its reference", Utf8, u"Other", u"B2", u"B2", false},
        {"a name ends at its first zero", Utf8, std::u16string(u"B2 beam\0old", 11), u"X", u"B2", false},
        {"a reference is cut at 255 units", Utf8, u"Other", std::u16string(300, u'r'), std::u16string(255, u'r'),
         false},
        {"a name the code page cannot hold whole", Windows1252, u"B\u03B1 beam", u"X", u"B\u03B2", false},
        {"a reference with a lone surrogate", Utf8, u"Other", u"B\xD800", u"B?", false},
        {"another drawing", Utf8, u"B2 column", u"X", u"B2", true},
    };
    // The same table runs twice, so both ways of finding a drawing must give the same answers.
    for (const bool searched : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (searched ? "" : ", the host refusing the search"));
            Host::SetDefaultCodePage(c.codePage);
            host.Project().databases.resize(1);
            project.AddDetailDrawing(c.drawingName, c.drawingReference);
            // The count covers the calls made so far, so adding 1 picks the next one, which the
            // dialog makes.
            if (!searched)
                Host::Runtime::Get().faults.FailNthCallOf("GDDN", Tests::CallsOf("GDDN") + 1, APIERR_GENERAL);
            data = {};
            EXPECT_EQ(Run({SetText(4, c.id), Click(1), Click(2)}), c.accepted ? 1 : 2);
        }
    }
}

TEST_F(DefineIdDialog, ARefusedIdThatIsChangedGoesThroughTheChecksAgain)
{
    data.existingIds = IdsInUse({"B1", "B2"});
    // The first two IDs are in use and keep the dialog open; the third passes and closes it with
    // 1.
    EXPECT_EQ(Run({SetText(4, u"B1"), Click(1), SetText(4, u"B2"), Click(1), SetText(4, u"B3"), Click(1)}), 1);
    EXPECT_FALSE(Item(kIdInUse).visible) << "hidden again before the checks of the last OK";
    EXPECT_EQ(data.id, "B3");
}

TEST_F(DefineIdDialog, IdsOfNoCharacterOrOfMoreThan255AreRefusedWithAMessage)
{
    // The longest accepted ID. One more character makes 256, which is refused.
    const std::u16string longest(255, u'x');
    EXPECT_EQ(Run({SetText(4, u""), Click(1), SetText(4, longest + u"x"), Click(1), SetText(4, longest), Click(1)}), 1);
    EXPECT_EQ(Reports(), (std::vector<std::string>{"ID must be at least 1 character long!",
                                                   "ID must be at most 255 characters long!"}));
    EXPECT_EQ(data.id, std::string(255, 'x'));
}

TEST_F(DefineIdDialog, ACrowningHidesTheCheckboxAndKeepsTheStoredChoice)
{
    // The stored checkbox is 0 while the default is 1, so a default written back on OK would show
    // in the bytes.
    Store({0, 0, 0, 0, 1, 0, 0, 0});
    EXPECT_EQ(Run({SetText(4, u"K1"), Click(1)}, ComplexElementKind::Crowning), 1);
    EXPECT_FALSE(Item(kWithCuttingList).visible);
    EXPECT_FALSE(data.withCuttingList);
    EXPECT_EQ(host.preferences->bytes, (Bytes{0, 0, 0, 0, 1, 0, 0, 0}));
}

TEST_F(DefineIdDialog, CancelChangesNeitherTheIdsNorThePreferences)
{
    Store({1, 0, 0, 0, 1, 0, 0, 0});
    // A copy, so the comparison after the run is with the record as it was before it.
    const Host::StoredPreferences stored = *host.preferences;
    data.existingIds = IdsInUse({"A1"});
    EXPECT_EQ(Run({SetText(4, u"B1"), SetValue(kWithCuttingList, 0), Click(2)}), 2);
    EXPECT_TRUE(data.id.empty());
    EXPECT_EQ(host.preferences, stored);
}

}  // namespace
