/*
 * Exports the table of a selected cutting list to a text file and compares the result byte by
 * byte. The fixture loads the add-on into a simulated host, adds a hidden and a locked layer and
 * gives each test a temporary folder; a test selects an object, queues the user's file choice and
 * calls the export. Files and the journal of dialogs and reports then tell what happened. The
 * failure tests also require that an old target keeps its content and that no temporary file stays
 * behind.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <set>

#include "Host/CodePage.hpp"
#include "HostApp/Application.hpp"
#include "LinkedAddOn.hpp"
#include "ObjectLibrary.hpp"
#include "ProjectBuilder.hpp"
#include "TempFolder.hpp"
#include "listing/CuttingListExport.hpp"

namespace {

// These numbers are used both to create the layers in SetUp and to place objects on them; 1 is the
// layer that List uses by default.
constexpr Int16 kHiddenLayer = 2;
constexpr Int16 kLockedLayer = 3;
constexpr const char* kSelectOneList = "Select only one list, from a visible layer!";
constexpr const char* kCannotWrite = "Could not write the file!";

// The texts the host noted for one kind of event, in the order they came; they pile up within a
// test until the journal is cleared.
std::vector<std::string> Shown(const char* kind) { return Host::Runtime::Get().journal.TextsOf(kind); }

std::string BytesOf(const std::filesystem::path& file)
{
    // Binary mode keeps CR LF as two bytes, so line ends can be compared. A file that cannot be
    // opened reads as an empty string, the same as an empty file.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class CuttingListExport : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host_.Load(std::make_unique<Tests::LinkedAddOn>()));
        // Added after the add-on is loaded, and before a test places anything on these layers.
        host_.Project().layers.push_back({kHiddenLayer, "Hidden", Model::kLayerHidden});
        host_.Project().layers.push_back({kLockedLayer, "Locked", Model::kLayerLocked});
    }

    // A list object whose script laid out this table.
    API_Guid List(Model::TextArray table, Int16 layer = 1)
    {
        return project_.PlaceWithoutScript("rf_list", {.layer = layer, .parameters = {{"tableContentTexts", table}}});
    }

    // Exports the selected list into the file the user picks.
    void ExportTo(const std::filesystem::path& file)
    {
        // The answer has to be queued first, because the export opens its file dialog during the
        // call below.
        Host::Runtime::Get().user.Queue(Host::FileAnswer{file});
        ExportCuttingList();
    }

    // Exports a list with this table and answers the file's bytes.
    std::string Exported(Model::TextArray table)
    {
        // Each call places one more list and selects that one alone. The earlier lists stay in the
        // project without harm, as the export goes by the selection.
        host_.Select({List(std::move(table))});
        ExportTo(Target());
        return BytesOf(Target());
    }

    std::filesystem::path Target() const { return folder_.Path() / "list.txt"; }
    // The names of the folder's files other than the target.
    std::set<std::string> OtherFiles() const
    {
        // Collected as a set because a directory is walked in no fixed order.
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) {
            if (entry.path() != Target())
                names.insert(entry.path().filename().string());
        }
        return names;
    }

    // The order matters: members are built as declared, and project_ takes a reference to host_.
    Host::Application host_;
    Tests::ProjectBuilder project_{host_};
    Tests::TempFolder folder_;
};

TEST_F(CuttingListExport, WritesTheTableRowByRowWithTabsAndCrLf)
{
    EXPECT_EQ(Exported({2, 3, {u"a", u"b", u"c", u"d", u"e", u"f"}}), "a\tb\tc\r\nd\te\tf\r\n");
    EXPECT_TRUE(Shown("report").empty());
    EXPECT_TRUE(OtherFiles().empty()) << "no temporary file is left";
    EXPECT_EQ(Shown("file dialog").at(0), "save [*.txt]");
}

TEST_F(CuttingListExport, WritesWhatTheTableHoldsWhateverItsShape)
{
    struct Case {
        const char* name;
        Model::TextArray table;
        std::string bytes;
    };
    // Rows end with CR LF even without cells, so two rows of no columns give two line ends. In the
    // 3 by 2 table with three texts, the second row stops after "c" without a tab and the third
    // row is not written.
    const Case cases[] = {
        {"no rows", {0, 3, {}}, ""},
        {"no columns", {2, 0, {}}, "\r\n\r\n"},
        {"dimensions beyond the value", {3, 2, {u"a", u"b", u"c"}}, "a\tb\r\nc\r\n"},
        {"empty cells", {1, 3, {u"", u"x", u""}}, "\tx\t\r\n"},
    };
    // All cases go to the same target, so each one also replaces the file of the case before.
    for (const Case& c : cases)
        EXPECT_EQ(Exported(c.table), c.bytes) << c.name;
}

TEST_F(CuttingListExport, ACellTheCodePageCannotHoldKeepsItsPlace)
{
    Host::SetDefaultCodePage(Host::CodePage::Windows1252);
    // Windows-1252 has no U+0150, so a question mark stands in its cell, while U+00E9 becomes the
    // single byte E9. The escape ends before the "l", which is no hexadecimal digit.
    EXPECT_EQ(Exported({1, 3, {u"\u0150", u"Ac\u00e9l", u"x"}}), "?\tAc\xE9l\tx\r\n");
}

TEST_F(CuttingListExport, ReplacesALongerOldFile)
{
    // The temporary stream closes the file at the end of this statement, before the export touches
    // it. Bytes of the longer text would show behind "a" if the file were overwritten without
    // being cut.
    std::ofstream(Target(), std::ios::binary) << "an old and much longer cutting list\r\n";
    EXPECT_EQ(Exported({1, 1, {u"a"}}), "a\r\n");
}

TEST_F(CuttingListExport, TheTemporaryFileTakesANameNoFileHasAndLeavesTheUsersFilesAlone)
{
    // Both files exist before the export starts, so it must find a third name for its own and
    // remove only that one.
    std::ofstream(folder_.Path() / "list.txt.tmp", std::ios::binary) << "mine";
    std::ofstream(folder_.Path() / ".tolvane-1.tmp", std::ios::binary) << "mine too";
    EXPECT_EQ(Exported({1, 1, {u"a"}}), "a\r\n");
    EXPECT_EQ(OtherFiles(), (std::set<std::string>{"list.txt.tmp", ".tolvane-1.tmp"}));
    EXPECT_EQ(BytesOf(folder_.Path() / "list.txt.tmp"), "mine");
    EXPECT_EQ(BytesOf(folder_.Path() / ".tolvane-1.tmp"), "mine too");
}

TEST_F(CuttingListExport, ATargetOfTheLongestNameAFolderTakesIsWritten)
{
    // 251 letters and ".txt" make 255 characters, the usual limit for one file name. A temporary
    // name made by adding to the target's name would be too long.
    const std::filesystem::path target = folder_.Path() / (std::string(251, 'n') + ".txt");
    host_.Select({List({1, 1, {u"a"}})});
    ExportTo(target);
    EXPECT_EQ(BytesOf(target), "a\r\n");
    EXPECT_TRUE(Shown("report").empty());
}

TEST_F(CuttingListExport, ANameWithoutExtensionGetsTheTextFilesOne)
{
    host_.Select({List({1, 1, {u"a"}})});
    // The target helper names "list.txt", so reading the bytes there shows that the extension was
    // added.
    ExportTo(folder_.Path() / "list");
    EXPECT_EQ(BytesOf(Target()), "a\r\n");
    ExportTo(folder_.Path() / "again");
    EXPECT_EQ(Shown("file type").size(), 1u) << "the text file type is registered once";
}

TEST_F(CuttingListExport, AFileThatCannotBeWrittenIsReportedAndLeftAsItWas)
{
    struct Case {
        const char* name;
        // The name under which the host counts calls, which must be spelled as the host knows it
        // for the fault to strike.
        const char* service;                // fails on its first call
        const char* alsoFailing = nullptr;  // on its first call too
    };
    // One case for each step that can fail, from reading the list to swapping the files. Where the
    // removal fails as well, only its first call does, so a second attempt can still clear the
    // temporary file.
    const Case cases[] = {
        {"a write", "IO::File::WriteBin"},
        {"storing the bytes", "IO::File::Close"},
        {"the replacement", "IO::ReplaceFile"},
        {"the replacement and the first removal", "IO::ReplaceFile", "IO::DeleteFile"},
        {"reading the list", "ACAPI_Element_GetMemo"},
        {"creating the temporary file", "IO::File::Open"},
    };
    const API_Guid list = List({1, 1, {u"new"}});
    host_.Select({list});
    for (const Case& c : cases) {
        // Each round starts with the old content, an empty journal and no faults, so nothing from
        // the round before can pass for its result.
        std::ofstream(Target(), std::ios::binary) << "old";
        Host::Runtime::Get().journal.Clear();
        Host::Runtime::Get().faults.Clear();
        Host::Runtime::Get().faults.FailNthCallOf(c.service, 1, APIERR_GENERAL);
        if (c.alsoFailing != nullptr)
            Host::Runtime::Get().faults.FailNthCallOf(c.alsoFailing, 1, APIERR_GENERAL);
        ExportTo(Target());
        EXPECT_EQ(Shown("report"), std::vector<std::string>{kCannotWrite}) << c.name;
        EXPECT_EQ(BytesOf(Target()), "old") << c.name;
        EXPECT_TRUE(OtherFiles().empty()) << c.name << ": the temporary file is removed";
    }

    // Without this the report of the last round would still be in the journal beside the new one.
    Host::Runtime::Get().journal.Clear();
    // No fault is needed here: the folder does not exist, so no file can be created in it.
    ExportTo(folder_.Path() / "no such folder" / "list.txt");
    EXPECT_EQ(Shown("report"), std::vector<std::string>{kCannotWrite});
}

struct SelectionCase {
    const char* name;
    // Gets the host to place further objects and the ready list on the visible layer, which a case
    // may select or ignore. It answers the whole selection.
    std::function<std::vector<API_Guid>(Host::Application&, const API_Guid& list)> select;

    friend void PrintTo(const SelectionCase& c, std::ostream* out) { *out << c.name; }
};

class ExportSelection : public CuttingListExport, public testing::WithParamInterface<SelectionCase> {};

TEST_P(ExportSelection, NeedsOneListOnAVisibleLayer)
{
    const API_Guid list = List({1, 1, {u"a"}});
    host_.Select(GetParam().select(host_, list));
    ExportCuttingList();
    EXPECT_EQ(Shown("report"), std::vector<std::string>{kSelectOneList});
    // No file answer is queued: the selection has to be refused before the user is asked for a
    // file.
    EXPECT_TRUE(Shown("file dialog").empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExportSelection,
    testing::Values(
        SelectionCase{"NothingSelected", [](Host::Application&, const API_Guid&) { return std::vector<API_Guid>{}; }},
        SelectionCase{
            "AListAndARebar",
            [](Host::Application& host, const API_Guid& list) {
                // The list alone would be accepted; the second object is what makes the selection
                // wrong.
                return std::vector<API_Guid>{list, Tests::ProjectBuilder(host).PlaceWithoutScript("rf_rebar")};
            }},
        SelectionCase{"ARebar",
                      [](Host::Application& host, const API_Guid&) {
                          return std::vector<API_Guid>{Tests::ProjectBuilder(host).PlaceWithoutScript("rf_rebar")};
                      }},
        SelectionCase{"AWall",
                      [](Host::Application& host, const API_Guid&) {
                          return std::vector<API_Guid>{Tests::ProjectBuilder(host).PlaceElement(API_WallID)};
                      }},
        SelectionCase{"AListOnAHiddenLayer",
                      [](Host::Application& host, const API_Guid&) {
                          // A second list, selected in place of the visible one, so that the layer
                          // is the only reason for the refusal.
                          return std::vector<API_Guid>{
                              Tests::ProjectBuilder(host).PlaceWithoutScript("rf_list", {.layer = kHiddenLayer})};
                      }},
        SelectionCase{"AListOnALockedLayer",
                      [](Host::Application& host, const API_Guid&) {
                          // A locked layer is refused with the same message as a hidden one.
                          return std::vector<API_Guid>{
                              Tests::ProjectBuilder(host).PlaceWithoutScript("rf_list", {.layer = kLockedLayer})};
                      }}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(CuttingListExport, EndsSilentlyWhenTheSelectionCannotBeReadOrTheUserCancels)
{
    host_.Select({List({1, 1, {u"a"}})});
    // Only the first read fails, so the second export below gets past the selection and as far as
    // the file dialog.
    Host::Runtime::Get().faults.FailNthCallOf("ACAPI_Selection_Get", 1, APIERR_GENERAL);
    ExportCuttingList();
    EXPECT_TRUE(Shown("file dialog").empty());

    // An answer without a path stands for the user cancelling the dialog.
    Host::Runtime::Get().user.Queue(Host::FileAnswer{});
    ExportCuttingList();
    EXPECT_EQ(Shown("file dialog").back(), "cancelled");
    // The journal was not cleared in between, so this covers both exports.
    EXPECT_TRUE(Shown("report").empty());
    EXPECT_TRUE(std::filesystem::is_empty(folder_.Path()));
}

TEST_F(CuttingListExport, NeedsTheListPartInTheLibrary)
{
    const API_Guid list = List({1, 1, {u"a"}});
    host_.Select({list});
    // Emptied after the list is placed and selected, so the missing part is the only thing the
    // export can object to.
    host_.Project().libraries.clear();
    ExportCuttingList();
    EXPECT_EQ(Shown("report"), std::vector<std::string>{"Can't find 'rf_list' object!"});
}

TEST_F(CuttingListExport, AListWithoutATableGivesAnEmptyFile)
{
    const API_Guid list = List({});
    // Takes the parameter out of the loaded part after the list was placed, so the export finds no
    // table, which is a different case from a table without rows.
    std::erase_if(Tests::LoadedPart(host_, "rf_list").parameters,
                  [](const Model::Parameter& parameter) { return parameter.name == "tableContentTexts"; });
    host_.Select({list});
    ExportTo(Target());
    EXPECT_EQ(BytesOf(Target()), "");
    // Needed besides the bytes, because a missing file would read as empty too.
    EXPECT_TRUE(std::filesystem::exists(Target()));
}

}  // namespace
