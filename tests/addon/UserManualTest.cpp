/*
 * Picks the "User's manual" menu item on a simulated host and reads from the journal which file
 * the shell was asked to open. AddOnInFolder makes the add-on report a file in a temporary folder;
 * Load fills that folder and must run before Opened picks the item. The cases cover the choice of
 * the file and the failures that have to end without a report.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Host/CodePage.hpp"
#include "HostApp/Application.hpp"
#include "HostRecords.hpp"
#include "LinkedAddOn.hpp"
#include "TempFolder.hpp"

namespace {

// The linked add-on as if its file lay in a folder of the test's own.
class AddOnInFolder final : public Host::AddOnModule {
public:
    explicit AddOnInFolder(std::filesystem::path file) : file_(std::move(file)) {}
    const std::filesystem::path& File() const override { return file_; }
    // Apart from its file, the module passes everything on to the linked add-on, so the menu runs
    // that add-on's own command.
    GSErrCode GetExportedFuncAddrs(const API_ExportRecord*& record) const override
    {
        return linked_.GetExportedFuncAddrs(record);
    }
    GSErrCode SetImportedFuncAddrs(const API_HostFunctionTable& table) const override
    {
        return linked_.SetImportedFuncAddrs(table);
    }
    GSResModule ResourceModule() const override { return linked_.ResourceModule(); }

private:
    Tests::LinkedAddOn linked_;
    std::filesystem::path file_;
};

using Tests::CallsOf;
using Tests::Reports;

class UserManual : public testing::Test {
protected:
    void Load(const std::vector<std::string>& entries)
    {
        // An entry ending in a slash, such as docs.pdf/, stands for a folder.
        for (const auto& entry : entries)
            folder_.Add(entry);
        ASSERT_TRUE(host_.Load(std::make_unique<AddOnInFolder>(folder_.Add("Tolvane_AC22_int.so"))));
    }

    // What the shell was asked to open, and that nothing was reported.
    std::vector<std::string> Opened()
    {
        // The pick has to succeed even where nothing is opened, so the failure tests go through
        // here too.
        EXPECT_TRUE(host_.PickMenu(u"User's manual"));
        EXPECT_TRUE(Reports().empty());
        return Host::Runtime::Get().journal.TextsOf("shell");
    }

    std::string OpenCall(const std::string& name) const
    {
        // The whole journal line is compared, so the show value and the parent window are checked
        // along with the path.
        return "open \"" + (folder_.Path() / name).string() + "\" (show 10, parent: main window)";
    }

    Host::Application host_;
    Tests::TempFolder folder_;
};

struct FolderCase {
    const char* name;
    std::vector<std::string> entries;
    const char* opened;  // null: nothing

    // GoogleTest finds this function through the argument's type and prints the name instead of
    // the bytes of the case.
    friend void PrintTo(const FolderCase& c, std::ostream* out) { *out << c.name; }
};

class UserManualIn : public UserManual, public testing::WithParamInterface<FolderCase> {};

TEST_P(UserManualIn, OpensTheFirstPdfFileOfTheAddOnsFolder)
{
    Load(GetParam().entries);
    const std::vector<std::string> expected = GetParam().opened != nullptr
                                                  ? std::vector<std::string>{OpenCall(GetParam().opened)}
                                                  : std::vector<std::string>{};
    EXPECT_EQ(Opened(), expected);
}

// b.pdf is added before a.pdf, yet a.pdf is expected, so the order of creation does not decide.
// The extension counts with its case and at the end of the name, which rules out Manual.PDF and
// a.pdf.txt, and a folder with a fitting name is passed over.
INSTANTIATE_TEST_SUITE_P(
    Folders, UserManualIn,
    testing::Values(FolderCase{"NoPdf", {"readme.txt", "Quarn_Reinforcement.lcf"}, nullptr},
                    FolderCase{"FirstInTheHostsOrder", {"b.pdf", "a.pdf"}, "a.pdf"},
                    FolderCase{"UpperCaseExtension", {"Manual.PDF"}, nullptr},
                    FolderCase{"PdfOnlyInsideTheName", {"a.pdf.txt", "b.pdf"}, "b.pdf"},
                    FolderCase{"FolderNamedLikeAPdfBeforeTheManual", {"docs.pdf/", "manual.pdf"}, "manual.pdf"},
                    FolderCase{"OnlyAFolderNamedLikeAPdf", {"docs.pdf/"}, nullptr}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(UserManual, EndsSilentlyWhenTheHostCannotTellWhereTheAddOnIs)
{
    Load({"manual.pdf"});
    Host::Runtime::Get().faults.FailNthCallOf("ACAPI_GetOwnLocation", 1, APIERR_GENERAL);
    EXPECT_TRUE(Opened().empty());
    // Without the add-on's location there is no folder to search, so the enumeration must not be
    // tried.
    EXPECT_EQ(CallsOf("IO::Folder::Enumerate"), 0);
}

TEST_F(UserManual, EndsSilentlyWhenTheFolderCannotBeEnumerated)
{
    Load({"manual.pdf"});
    Host::Runtime::Get().faults.FailNthCallOf("IO::Folder::Enumerate", 1, APIERR_GENERAL);
    EXPECT_TRUE(Opened().empty());
}

TEST_F(UserManual, EndsSilentlyWhenTheShellFails)
{
    Load({"manual.pdf"});
    Host::Runtime::Get().faults.FailNthCallOf("ShellExecuteA", 1, APIERR_GENERAL);
    EXPECT_TRUE(Opened().empty());
    // The refused call is counted but leaves no line in the journal, so this count shows that the
    // shell was reached.
    EXPECT_EQ(CallsOf("ShellExecuteA"), 1);
}

TEST_F(UserManual, HandsTheShellNoPathTheCodePageCannotHold)
{
    // The name can be written in UTF-8 but not in Windows-1252.
    Load({"\xe6\x89\x8b\xe5\x86\x8c.pdf"});
    Host::SetDefaultCodePage(Host::CodePage::Windows1252);
    EXPECT_TRUE(Opened().empty());
    Host::SetDefaultCodePage(Host::CodePage::Utf8);
    // The same file opens once the code page can hold its name, so the name alone stopped the
    // first pick.
    EXPECT_EQ(Opened(), std::vector<std::string>{OpenCall("\xe6\x89\x8b\xe5\x86\x8c.pdf")});
}

}  // namespace
