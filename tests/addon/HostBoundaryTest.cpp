#include <gtest/gtest.h>

#include <array>
#include <cstddef>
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

// The linked add-on with a changed export record, as a build made against other headers hands it over.
// The record is followed by bytes a newer build's record could append.
class BuildWithRecord final : public Host::AddOnModule {
public:
    BuildWithRecord(std::function<void(API_ExportRecord&)> change, int& tablesHandedOver)
        : change_(std::move(change)), tablesHandedOver_(tablesHandedOver)
    {
        stated_.tail.fill(0xFF);
    }
    const std::filesystem::path& File() const override { return linked_.File(); }
    GSErrCode GetExportedFuncAddrs(const API_ExportRecord*& record) const override
    {
        const API_ExportRecord* own = nullptr;
        const GSErrCode error = linked_.GetExportedFuncAddrs(own);
        stated_.record = *own;
        change_(stated_.record);
        record = &stated_.record;
        return error;
    }
    GSErrCode SetImportedFuncAddrs(const API_HostFunctionTable& table) const override
    {
        ++tablesHandedOver_;
        return linked_.SetImportedFuncAddrs(table);
    }
    GSResModule ResourceModule() const override { return linked_.ResourceModule(); }

    static constexpr UInt32 kTailSize = 16;

private:
    struct RecordAndTail {
        API_ExportRecord record;
        std::array<UInt8, kTailSize> tail;
    };

    Tests::LinkedAddOn linked_;
    std::function<void(API_ExportRecord&)> change_;
    int& tablesHandedOver_;
    mutable RecordAndTail stated_{};
};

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
    EXPECT_FALSE(host.Load(std::make_unique<BuildWithRecord>(GetParam().change, tablesHandedOver)));
    EXPECT_FALSE(host.IsLoaded());
    EXPECT_EQ(Host::Runtime::Get().journal.TextsOf("load"),
              std::vector<std::string>{"cannot load Tolvane_AC22_int.so: " + GetParam().reason});
    EXPECT_EQ(tablesHandedOver, 0);
    EXPECT_TRUE(Host::Runtime::Get().journal.TextsOf("add-on").empty()) << "CheckEnvironment ran";
}

const std::string kServed = "; this host serves versions 1 to " + std::to_string(kFunctionTableVersion);
const std::string kRecordRead =
    " is shorter than the " + std::to_string(sizeof(API_ExportRecord)) + " bytes of the oldest record this host reads";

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
    const auto newer = [](API_ExportRecord& r) {
        r.version = kExportRecordVersion + 1;
        r.size = sizeof(API_ExportRecord) + BuildWithRecord::kTailSize;
    };
    ASSERT_TRUE(host.Load(std::make_unique<BuildWithRecord>(newer, tablesHandedOver)));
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
struct ThirdVersionRecord {
    TwoVersionRecord known;
    Int64 appendedLater;
};

TEST(HostBoundary, AStatedRecordIsReadUpToItsSize)
{
    const TwoVersionRecord older{1, offsetof(TwoVersionRecord, appended), 7, 99};
    const TwoVersionRecord readOlder = Host::ReadUpToStatedSize<TwoVersionRecord>(&older);
    EXPECT_EQ(readOlder.first, 7);
    EXPECT_EQ(readOlder.appended, -1) << "a field the older record lacks keeps its default";

    const ThirdVersionRecord newer{{3, sizeof(ThirdVersionRecord), 7, 8}, 9};
    const TwoVersionRecord readNewer = Host::ReadUpToStatedSize<TwoVersionRecord>(&newer);
    EXPECT_EQ(readNewer.size, sizeof(ThirdVersionRecord));
    EXPECT_EQ(readNewer.first, 7);
    EXPECT_EQ(readNewer.appended, 8);
}

TEST(HostBoundary, TheKitRefusesATableThatLacksItsEntries)
{
    // Connected only: an add-on that was initialized could not tidy up once its table is gone.
    Host::Application host;
    ASSERT_TRUE(host.Connect(std::make_unique<Tests::LinkedAddOn>()));
    API_HostFunctionTable older{};
    older.version = kFunctionTableVersion - 1;
    older.size = sizeof(API_HostFunctionTable);
    API_HostFunctionTable shorter{};
    shorter.version = kFunctionTableVersion;
    shorter.size = sizeof(API_HostFunctionTable) - sizeof(void*);
    for (const API_HostFunctionTable* table : {&older, &shorter})
        EXPECT_EQ(SetImportedFuncAddrs(table), APIERR_GENERAL);
    EXPECT_EQ(ACAPI_KeepInMemory(true), APIERR_GENERAL) << "the refused table is not used";
}

[[noreturn]] void Throw() { throw std::runtime_error("the add-on's own failure"); }

GSErrCode ThrowingMenuHandler(const API_MenuParams*) { Throw(); }
short ThrowingDialogCallback(short, short, short, DGUserData userData, DGMessageData)
{
    ++*reinterpret_cast<int*>(userData);
    Throw();
}
GSErrCode ThrowingSelectionHandler(const API_Neig*) { Throw(); }

struct EscapeCase {
    std::string name;
    std::function<GSErrCode(Host::Application& host)> run;  // answers what reached the host, where it can tell
    std::string entry;
};

class EscapingException : public testing::TestWithParam<EscapeCase> {};

TEST_P(EscapingException, EndsAtTheKitAsTheGeneralErrorAndAReport)
{
    Host::Application host;
    ASSERT_TRUE(host.Load(std::make_unique<Tests::LinkedAddOn>()));
    EXPECT_EQ(GetParam().run(host), APIERR_GENERAL);
    EXPECT_EQ(Reports(),
              std::vector<std::string>{"Unexpected error in " + GetParam().entry + ": the add-on's own failure"});
}

INSTANTIATE_TEST_SUITE_P(
    Trampolines, EscapingException,
    testing::Values(EscapeCase{"UndoableBody",
                               [](Host::Application& host) {
                                   const GSErrCode answer =
                                       ACAPI_CallUndoableCommand(u"Step", []() -> GSErrCode { Throw(); });
                                   EXPECT_TRUE(host.Undo().Steps().empty()) << "the step is rolled back";
                                   return answer;
                               },
                               "the undoable command"},
                    EscapeCase{"MenuHandler",
                               [](Host::Application& host) {
                                   const Host::RegisteredMenu& menu = host.AddOn().menus.front();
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
                               "the selection-change handler"}),
    [](const testing::TestParamInfo<EscapeCase>& c) { return c.param.name; });

// A modal dialog's callback is not the host's: what it lets out ends at the kit's trampoline, which
// leaves the callback alone from then on and closes the dialog at its next click.
TEST(HostBoundary, AModalDialogWhoseCallbackThrowsClosesAtItsNextClickWithTheReport)
{
    Host::Application host;
    ASSERT_TRUE(host.Load(std::make_unique<Tests::LinkedAddOn>()));
    Host::Runtime::Get().user.Queue(Host::DialogAnswer{
        32511, {{Host::DialogStep::Action::Click, 5, u"", 0}, {Host::DialogStep::Action::Click, 1, u"", 0}}});
    int calls = 0;
    EXPECT_EQ(AddOnKit::ModalDialog(ACAPI_GetOwnResModule(), 32511, ThrowingDialogCallback,
                                    reinterpret_cast<DGUserData>(&calls)),
              DG_DIALOG_ERROR);
    EXPECT_EQ(calls, 1) << "only the opening reached the callback";
    EXPECT_EQ(Reports(),
              std::vector<std::string>{"Unexpected error in the modal dialog's callback: the add-on's own failure"});
    EXPECT_EQ(Host::Runtime::Get().journal.TextsOf("dialog").back(), "32511 closed with -1");
}

}  // namespace
