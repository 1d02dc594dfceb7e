/*
 * Tests the border between the host and an add-on built separately from it, from both sides. One
 * part gives the host export records of other versions and sizes, and the kit function tables that
 * lack entries, and checks what is refused and what is read. The other lets exceptions escape from
 * callbacks and services and checks that they end in the kit as the entry's answer plus one
 * report. ChangedBuild serves both parts: it wraps the linked add-on and alters its record on the
 * way out or the host's table on the way in.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ACAPI.hpp"
#include "AddOnExports.hpp"
#include "HostApp/Application.hpp"
#include "HostApp/StatedRecord.hpp"
#include "HostRecords.hpp"
#include "LinkedAddOn.hpp"
#include "ModalDialog.hpp"

namespace {

using Tests::Reports;

// The linked add-on with a changed export record, as a build made against other headers hands it over
// (the record followed by bytes a newer build's record could append), or handed a changed function
// table.
class ChangedBuild final : public Host::AddOnModule {
public:
    // Each change is optional: an empty function leaves the record or the table as it came.
    struct Changes {
        std::function<void(API_ExportRecord&)> record{};
        std::function<void(API_HostFunctionTable&)> table{};
        // Points to a counter owned by the test, because the module itself is given away to the
        // host and may be gone when the count is read. The counter has to outlive the module.
        int* tablesHandedOver = nullptr;
    };

    // A tail of 0xFF bytes makes a host that took it for fields meet odd values instead of
    // harmless zeros.
    explicit ChangedBuild(Changes changes) : changes_(std::move(changes)) { stated_.tail.fill(0xFF); }
    const std::filesystem::path& File() const override { return linked_.File(); }
    GSErrCode GetExportedFuncAddrs(const API_ExportRecord*& record) const override
    {
        const API_ExportRecord* own = nullptr;
        const GSErrCode error = linked_.GetExportedFuncAddrs(own);
        // Copied afresh at each call, so a change starts from the linked add-on's own record and
        // repeated calls do not add up.
        stated_.record = *own;
        if (changes_.record)
            changes_.record(stated_.record);
        // Points into this object, so the record is valid only as long as the module lives.
        record = &stated_.record;
        return error;
    }
    GSErrCode SetImportedFuncAddrs(const API_HostFunctionTable& table) const override
    {
        if (changes_.tablesHandedOver != nullptr)
            ++*changes_.tablesHandedOver;
        if (!changes_.table)
            return linked_.SetImportedFuncAddrs(table);
        // The kit keeps the table it was handed, so the changed one outlives every host.
        static API_HostFunctionTable changed;
        // All modules of this type share the one static table. Refilling it at each handover keeps
        // the change of an earlier test from lingering.
        changed = table;
        changes_.table(changed);
        return linked_.SetImportedFuncAddrs(changed);
    }
    GSResModule ResourceModule() const override { return linked_.ResourceModule(); }

    // Also used by the test of the longer record, so the size stated there matches the bytes that
    // are really present.
    static constexpr UInt32 kTailSize = 16;

private:
    // Keeps the tail directly behind the record in one object, so a record that states 16 bytes
    // more than its type can be read to its end without leaving the object.
    struct RecordAndTail {
        API_ExportRecord record;
        std::array<UInt8, kTailSize> tail;
    };

    Tests::LinkedAddOn linked_;
    Changes changes_;
    // Mutable because GetExportedFuncAddrs is const and yet fills it in.
    mutable RecordAndTail stated_{};
};

// change turns the linked add-on's record into one the host cannot serve; reason is the text
// expected after the file name in the host's load journal.
struct UnservableCase {
    std::string name;
    std::function<void(API_ExportRecord&)> change;
    std::string reason;
};

class UnservableBuild : public testing::TestWithParam<UnservableCase> {};

TEST_P(UnservableBuild, IsRefusedWithItsReasonAndNeverRuns)
{
    Host::Application host;
    int tablesHandedOver = 0;
    EXPECT_FALSE(host.Load(std::make_unique<ChangedBuild>(
        ChangedBuild::Changes{.record = GetParam().change, .tablesHandedOver = &tablesHandedOver})));
    EXPECT_FALSE(host.IsLoaded());
    EXPECT_EQ(Host::Runtime::Get().journal.TextsOf("load"),
              std::vector<std::string>{"cannot load Tolvane_AC22_int.so: " + GetParam().reason});
    // The host has to decide from the record alone, before it hands over a table or calls an
    // entry.
    EXPECT_EQ(tablesHandedOver, 0);
    EXPECT_TRUE(Host::Runtime::Get().journal.TextsOf("add-on").empty()) << "CheckEnvironment ran";
}

// Built from the constant instead of being written out, so the expected text follows when the
// table gets a new version.
const std::string kServed = "; this host serves versions 1 to " + std::to_string(kFunctionTableVersion);
const std::string kRecordRead =
    " is shorter than the " + std::to_string(sizeof(API_ExportRecord)) + " bytes of the oldest record this host reads";

// Each case changes one field to a value just outside what is served, so the refusal has a single
// cause: version 0 lies below the lowest version 1, kFunctionTableVersion + 1 above the highest,
// and the short record lacks its last 8 bytes.
INSTANTIATE_TEST_SUITE_P(
    Records, UnservableBuild,
    testing::Values(UnservableCase{"OlderFunctionTable", [](API_ExportRecord& r) { r.functionTableVersion = 0; },
                                   "it was built for function table version 0" + kServed},
                    UnservableCase{"NewerFunctionTable",
                                   [](API_ExportRecord& r) { r.functionTableVersion = kFunctionTableVersion + 1; },
                                   "it was built for function table version " +
                                       std::to_string(kFunctionTableVersion + 1) + kServed},
                    UnservableCase{"ShorterRecord", [](API_ExportRecord& r) { r.size = sizeof(API_ExportRecord) - 8; },
                                   "its export record (version " + std::to_string(kExportRecordVersion) + ", " +
                                       std::to_string(sizeof(API_ExportRecord) - 8) + " bytes)" + kRecordRead}),
    [](const testing::TestParamInfo<UnservableCase>& c) { return c.param.name; });

TEST(HostBoundary, ANewerBuildsLongerRecordLoadsItsTailIgnored)
{
    Host::Application host;
    int tablesHandedOver = 0;
    // Raises the record's version and states the 16 tail bytes as part of its size. The function
    // table version is left alone, since a higher one would be refused.
    const auto newer = [](API_ExportRecord& r) {
        r.version = kExportRecordVersion + 1;
        r.size = sizeof(API_ExportRecord) + ChangedBuild::kTailSize;
    };
    ASSERT_TRUE(host.Load(std::make_unique<ChangedBuild>(
        ChangedBuild::Changes{.record = newer, .tablesHandedOver = &tablesHandedOver})));
    EXPECT_EQ(tablesHandedOver, 1);
    EXPECT_EQ(host.AddOn().initializeResult, NoError);
    EXPECT_EQ(Host::Runtime::Get().journal.TextsOf("load"),
              std::vector<std::string>{"Tolvane_AC22_int.so built for host version 0x160001 (22000)"});
}

// A layout of two versions: the second appended one field.
struct TwoVersionRecord {
    UInt32 version;
    UInt32 size;
    Int32 first;
    Int32 appended = -1;
};
// With the known record as its first member, the longer record keeps the known fields at their
// offsets, so a pointer to the whole can be read as the older layout.
struct ThirdVersionRecord {
    TwoVersionRecord known;
    Int64 appendedLater;
};

TEST(HostBoundary, AStatedRecordIsReadUpToItsSize)
{
    // The stated size is the offset of the second version's field: three fields of 4 bytes, so 12.
    // The 99 lies in memory behind that limit and must not be taken over.
    const TwoVersionRecord older{1, offsetof(TwoVersionRecord, appended), 7, 99};
    const TwoVersionRecord readOlder = Host::ReadUpToStatedSize<TwoVersionRecord>(&older);
    EXPECT_EQ(readOlder.first, 7);
    EXPECT_EQ(readOlder.appended, -1) << "a field the older record lacks keeps its default";

    // States 24 bytes where the reader's type has 16, so the copy has to stop at the smaller size.
    // Otherwise the 9 would be written past the end of the result.
    const ThirdVersionRecord newer{{3, sizeof(ThirdVersionRecord), 7, 8}, 9};
    const TwoVersionRecord readNewer = Host::ReadUpToStatedSize<TwoVersionRecord>(&newer);
    // The size field is taken over as stated, 24, and not cut to the 16 bytes that were read.
    EXPECT_EQ(readNewer.size, sizeof(ThirdVersionRecord));
    EXPECT_EQ(readNewer.first, 7);
    EXPECT_EQ(readNewer.appended, 8);
}

TEST(HostBoundary, TheKitRefusesATableThatLacksItsEntries)
{
    // Connected only: an add-on that was initialized could not tidy up once its table is gone.
    Host::Application host;
    ASSERT_TRUE(host.Connect(std::make_unique<Tests::LinkedAddOn>()));
    // The two tables fail in one respect each: this one has the full size but the version before,
    // the other the current version but one pointer too few. A kit that looked at only one of the
    // fields would accept one of them.
    API_HostFunctionTable older{};
    older.version = kFunctionTableVersion - 1;
    older.size = sizeof(API_HostFunctionTable);
    API_HostFunctionTable shorter{};
    shorter.version = kFunctionTableVersion;
    shorter.size = sizeof(API_HostFunctionTable) - sizeof(void*);
    for (const API_HostFunctionTable* table : {&older, &shorter})
        EXPECT_EQ(SetImportedFuncAddrs(table), APIERR_GENERAL);
    // Connect had handed over a usable table before, so the failing call also shows that the kit
    // no longer works with that one.
    EXPECT_EQ(ACAPI_KeepInMemory(true), APIERR_GENERAL) << "the refused table is not used";
}

// Marked noreturn so that functions with a result can end in this call without a return statement.
// Its text is what the expected reports end with.
[[noreturn]] void Throw() { throw std::runtime_error("the add-on's own failure"); }

GSErrCode ThrowingMenuHandler(const API_MenuParams*) { Throw(); }
short ThrowingDialogCallback(short, short, short, DGUserData userData, DGMessageData)
{
    // userData carries the address of an int, raised before the throw, so a test can tell how
    // often the callback was reached.
    ++*reinterpret_cast<int*>(userData);
    Throw();
}
GSErrCode ThrowingSelectionHandler(const API_Neig*) { Throw(); }
GSErrCode ThrowingElementObserver(const API_NotifyElementType*) { Throw(); }
GSErrCode ThrowingPaletteCallBack(Int32, Int32, std::intptr_t) { Throw(); }
void ThrowingFeedback(const API_Coord3D*) { Throw(); }
GSErrCode ThrowingKeepInMemory(UInt64, bool) { Throw(); }
GSErrCode ThrowingUnregisterModelessWindow(UInt64, Int32) { Throw(); }

GSErrCode ThrowingGetSelection(UInt64, API_SelectionInfo*, GS::Array<API_Neig>*, bool, bool, Int32) { Throw(); }

// The linked add-on handed a table whose services throw inside the add-on when it calls them.
std::unique_ptr<ChangedBuild> WithThrowingServices(std::function<void(API_HostFunctionTable&)> change)
{
    return std::make_unique<ChangedBuild>(ChangedBuild::Changes{.table = std::move(change)});
}

// The entries of the linked add-on connected again to a host whose services the entry points call
// (keeping in memory, unregistering the palette's window) throw.
const API_ExportRecord& ExportsCallingThrowingServices(Host::Application& host)
{
    // EXPECT instead of ASSERT, because ASSERT can only be used in functions that return nothing.
    // Connect is used because Load would already run entries itself, before the test calls the one
    // it is about.
    EXPECT_TRUE(host.Connect(WithThrowingServices([](API_HostFunctionTable& table) {
        table.keepInMemory = ThrowingKeepInMemory;
        table.unregisterModelessWindow = ThrowingUnregisterModelessWindow;
    })));
    return host.AddOn().exports;
}

// One way for an exception to escape. run provokes it in the host it is given, and entry is the
// wording by which the report has to name the place. Cases whose failure value differs, or where
// the failure does not reach the caller, state their own answer.
struct EscapeCase {
    std::string name;
    std::function<GSErrCode(Host::Application& host)> run;  // answers what reached the host
    std::string entry;
    GSErrCode answer = APIERR_GENERAL;  // the entry's failure value
};

void PrintTo(const EscapeCase& c, std::ostream* out) { *out << c.name; }

class EscapingException : public testing::TestWithParam<EscapeCase> {};

TEST_P(EscapingException, EndsAtTheKitAsTheEntrysFailureAndAReport)
{
    Host::Application host;
    ASSERT_TRUE(host.Load(std::make_unique<Tests::LinkedAddOn>()));
    EXPECT_EQ(GetParam().run(host), GetParam().answer);
    // The whole list is compared, so a second report for the same exception would fail as well.
    EXPECT_EQ(Reports(),
              std::vector<std::string>{"Unexpected error in " + GetParam().entry + ": the add-on's own failure"});
}

// Each case sends the exception through a different trampoline of the kit. The first ones install
// a throwing callback and call what the host holds for it; the last four call an exported entry
// while the host's services throw.
INSTANTIATE_TEST_SUITE_P(
    Trampolines, EscapingException,
    testing::Values(EscapeCase{"UndoableBody",
                               [](Host::Application& host) {
                                   // The lambda has to spell out its result type, as its body
                                   // returns nothing from which it could be deduced.
                                   const GSErrCode answer =
                                       ACAPI_CallUndoableCommand(u"Step", []() -> GSErrCode { Throw(); });
                                   EXPECT_TRUE(host.Undo().Steps().empty()) << "the step is rolled back";
                                   return answer;
                               },
                               "the undoable command"},
                    EscapeCase{"MenuHandler",
                               [](Host::Application& host) {
                                   const Host::RegisteredMenu& menu = host.AddOn().menus.front();
                                   // Installs over the handler that Initialize had set for this
                                   // menu. The reference then shows the new one, which is the
                                   // kit's trampoline and not the throwing function itself, so the
                                   // exception does not reach this test.
                                   EXPECT_EQ(ACAPI_Install_MenuHandler(menu.menuId, ThrowingMenuHandler), NoError);
                                   API_MenuParams params{{menu.menuId, 1}};
                                   return menu.handler(&params);
                               },
                               "the menu command handler"},
                    EscapeCase{"SelectionHandler",
                               [](Host::Application& host) {
                                   EXPECT_EQ(ACAPI_Notify_CatchSelectionChange(ThrowingSelectionHandler), NoError);
                                   const API_Neig none;
                                   return host.AddOn().selectionHandler(&none);
                               },
                               "the selection-change handler"},
                    EscapeCase{"ElementObserver",
                               [](Host::Application& host) {
                                   EXPECT_EQ(ACAPI_Notify_InstallElementObserver(ThrowingElementObserver), NoError);
                                   const API_NotifyElementType event{};
                                   return host.AddOn().elementObserver(&event);
                               },
                               "the element observer"},
                    EscapeCase{"PaletteCallBack",
                               [](Host::Application& host) {
                                   // A window of its own leaves the palette's registration
                                   // untouched; as the latest one it is found at the back of the
                                   // list.
                                   constexpr Int32 kOtherWindow = 7;
                                   EXPECT_EQ(ACAPI_RegisterModelessWindow(kOtherWindow, ThrowingPaletteCallBack, 0,
                                                                          API_Guid{}),
                                             NoError);
                                   const Host::ModelessWindow& window = host.AddOn().modelessWindows.back();
                                   constexpr Int32 kHidingBegins = 2;
                                   return window.callback(window.referenceId, kHidingBegins, 0);
                               },
                               "the palette callback"},
                    EscapeCase{"PaletteEvents",
                               [](Host::Application& host) {
                                   // The palette opens on the selection, which the host cannot read.
                                   EXPECT_TRUE(host.Load(WithThrowingServices(
                                       [](API_HostFunctionTable& table) { table.getSelection = ThrowingGetSelection; })));
                                   // Taken only after the second Load, which brings in the add-on
                                   // with the throwing service. The palette's menu is the last of
                                   // the three registered.
                                   const Host::RegisteredMenu& paletteMenu = host.AddOn().menus.back();
                                   API_MenuParams params{{paletteMenu.menuId, 1}};
                                   // The exception ends at the palette's events, inside the
                                   // command, so the command itself goes on and answers NoError.
                                   return paletteMenu.handler(&params);
                               },
                               "the palette's events", NoError},
                    EscapeCase{"PointInputFeedback",
                               [](Host::Application&) {
                                   Host::Runtime::Get().user.Queue(Host::PointAnswer{{}, API_Coord3D{1, 2, 0}});
                                   API_GetPointType request;
                                   request.feedback = ThrowingFeedback;
                                   // Feedback only draws, so its failure does not end the input:
                                   // the queued point is still delivered and the answer is
                                   // NoError.
                                   const GSErrCode answer = ACAPI_Interface(InterfaceCode::IPOI, &request);
                                   EXPECT_EQ(request.pos.x, 1.0) << "the click still reaches the add-on";
                                   return answer;
                               },
                               "the point input's feedback", NoError},
                    EscapeCase{"ModalDialogCallback",
                               [](Host::Application&) -> GSErrCode {
                                   Host::Runtime::Get().user.Queue(Host::DialogAnswer{
                                       32511, {{Host::DialogStep::Action::Click, 1, u"", 0}}});
                                   // The callback counts through its userData, so it needs a valid
                                   // address even though this case does not look at the count.
                                   int calls = 0;
                                   return AddOnKit::ModalDialog(ACAPI_GetOwnResModule(), 32511, ThrowingDialogCallback,
                                                                reinterpret_cast<DGUserData>(&calls));
                               },
                               "the modal dialog's callback", DG_DIALOG_ERROR},
                    EscapeCase{"CheckEnvironment",
                               [](Host::Application& host) {
                                   API_EnvirParams environment;
                                   // With another application code the entry would answer
                                   // APIAddon_DontLoad of its own accord, without calling the
                                   // throwing service, and the expected report would be missing.
                                   environment.applicationCode = kApplicationArchitecture;
                                   return ExportsCallingThrowingServices(host).checkEnvironment(&environment);
                               },
                               "CheckEnvironment", APIAddon_DontLoad},
                    EscapeCase{"RegisterInterface",
                               [](Host::Application& host) {
                                   return ExportsCallingThrowingServices(host).registerInterface();
                               },
                               "RegisterInterface"},
                    EscapeCase{"Initialize",
                               [](Host::Application& host) {
                                   return ExportsCallingThrowingServices(host).initialize(host.Context());
                               },
                               "Initialize"},
                    EscapeCase{"FreeData",
                               [](Host::Application& host) { return ExportsCallingThrowingServices(host).freeData(); },
                               "FreeData"}),
    [](const testing::TestParamInfo<EscapeCase>& c) { return c.param.name; });

// A modal dialog's callback is not the host's: what it lets out ends at the kit's trampoline, which
// leaves the callback alone from then on and closes the dialog at its next click.
TEST(HostBoundary, AModalDialogWhoseCallbackThrowsClosesAtItsNextClickWithTheReport)
{
    Host::Application host;
    ASSERT_TRUE(host.Load(std::make_unique<Tests::LinkedAddOn>()));
    // The click on item 5 already closes the dialog: the callback threw at the opening and is not
    // asked again, so the count stays at 1.
    Host::Runtime::Get().user.Queue(Host::DialogAnswer{
        32511, {{Host::DialogStep::Action::Click, 5, u"", 0}, {Host::DialogStep::Action::Click, 1, u"", 0}}});
    int calls = 0;
    EXPECT_EQ(AddOnKit::ModalDialog(ACAPI_GetOwnResModule(), 32511, ThrowingDialogCallback,
                                    reinterpret_cast<DGUserData>(&calls)),
              DG_DIALOG_ERROR);
    EXPECT_EQ(calls, 1) << "only the opening reached the callback";
    EXPECT_EQ(Reports(),
              std::vector<std::string>{"Unexpected error in the modal dialog's callback: the add-on's own failure"});
    // The journal shows -1 and neither of the clicked item numbers, so the close came from the kit
    // and not from an answer of the callback.
    EXPECT_EQ(Host::Runtime::Get().journal.TextsOf("dialog").back(), "32511 closed with -1");
}

}  // namespace
