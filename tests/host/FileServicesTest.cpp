/*
 * Checks the host's file type registry, its save dialog and its file operations, the last of these
 * on real files in a temporary folder. The tests act through the API classes and then read the
 * outcome from return codes, from the runtime's journal or from the disk. Registered types, queued
 * user answers, planned faults and the journal sit in one shared runtime, so the fixture resets it
 * before and after a test to keep one test's leftovers out of the next.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "DG/FileDialog.hpp"
#include "FTM/FileTypeManager.hpp"
#include "Host/Runtime.hpp"
#include "IO/File.hpp"
#include "TempFolder.hpp"

namespace {

// Binary mode keeps line ends untranslated. A file that cannot be opened also gives an empty
// string, so an empty result alone does not prove that the file exists.
std::string BytesOf(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes)
{
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the caller goes on. Old content is replaced, not appended to.
    std::ofstream(file, std::ios::binary) << bytes;
}

class FileServices : public testing::Test {
protected:
    void SetUp() override { Host::Runtime::Get().Reset(); }
    void TearDown() override { Host::Runtime::Get().Reset(); }

    static FTM::FileType TextFile()
    {
        FTM::FileType type;
        type.extension = "txt";
        return type;
    }

    static std::vector<std::string> Shown(const char* kind) { return Host::Runtime::Get().journal.TextsOf(kind); }

    Tests::TempFolder folder_;
};

TEST_F(FileServices, ATypeIsAddedToItsGroupOnceAndFoundThere)
{
    FTM::FileTypeManager manager("MyManager");
    EXPECT_EQ(FTM::FileTypeManager::SearchForType(TextFile()), FTM::UnknownType);
    const FTM::TypeID added = manager.AddType(TextFile());
    ASSERT_NE(added, FTM::UnknownType);
    // Adding an equal type again returns the first ID, and the journal check below shows that the
    // second call wrote no entry.
    EXPECT_EQ(manager.AddType(TextFile()), added);
    EXPECT_EQ(FTM::FileTypeManager::SearchForType(TextFile(), FTM::RootGroup), added);
    EXPECT_EQ(FTM::FileTypeManager::SearchForType(TextFile(), 7), FTM::UnknownType) << "another group";
    // The description takes part in the match: the same "txt" with another description is a
    // different type.
    FTM::FileType described = TextFile();
    described.description = "Text";
    EXPECT_EQ(FTM::FileTypeManager::SearchForType(described), FTM::UnknownType);
    ASSERT_NE(FTM::FileTypeManager::GetType(added), nullptr);
    EXPECT_EQ(FTM::FileTypeManager::GetType(added)->extension, "txt");
    EXPECT_EQ(Shown("file type"), std::vector<std::string>{"\"txt\" added to group 0 by MyManager"});

    Host::Runtime::Get().Reset();
    EXPECT_EQ(FTM::FileTypeManager::SearchForType(TextFile()), FTM::UnknownType) << "a new host session";
}

TEST_F(FileServices, TheFileDialogTakesTheUsersChoiceAndAddsTheFiltersExtension)
{
    FTM::FileTypeManager manager("MyManager");
    const FTM::TypeID text = manager.AddType(TextFile());
    struct Case {
        const char* name;
        std::optional<std::filesystem::path> chosen;
        DG::FileDialog::FilterOption option;
        // Empty stands for a cancel: Invoke returns false, no file counts as selected and the
        // selected path is empty.
        std::optional<std::filesystem::path> selected;
    };
    const Case cases[] = {
        {"a name with its extension", "/data/list.txt", DG::FileDialog::AppendExtension, "/data/list.txt"},
        {"a name without one", "/data/list", DG::FileDialog::AppendExtension, "/data/list.txt"},
        {"another extension", "/data/list.csv", DG::FileDialog::AppendExtension, "/data/list.csv"},
        {"a name kept as it is", "/data/list", DG::FileDialog::KeepName, "/data/list"},
        {"a cancel", std::nullopt, DG::FileDialog::AppendExtension, std::nullopt},
    };
    for (const Case& c : cases) {
        // The answer has to be queued before Invoke, which takes it in place of a user's choice.
        // Each round queues one and uses it up.
        Host::Runtime::Get().user.Queue(Host::FileAnswer{c.chosen});
        DG::FileDialog dialog(DG::FileDialog::Save);
        dialog.SetFilterText(dialog.AddFilter(text, c.option), GS::UniString(u"*.txt"));
        ASSERT_EQ(dialog.Invoke(), c.selected.has_value()) << c.name;
        EXPECT_EQ(dialog.GetSelectionCount(), c.selected ? 1 : 0) << c.name;
        EXPECT_EQ(dialog.GetSelectedFile(0).Path(), c.selected.value_or("")) << c.name;
    }
    // The journal runs over all the rounds: the first dialog's title and filter, then its choice.
    // The last entry is a cancel only because the cancel case ends the table.
    EXPECT_EQ(Shown("file dialog").at(0), "save [*.txt]");
    EXPECT_EQ(Shown("file dialog").at(1), "chose /data/list.txt");
    EXPECT_EQ(Shown("file dialog").back(), "cancelled");
}

TEST_F(FileServices, AFileDialogWithoutAnAnswerIsACancelThatNamesIt)
{
    DG::FileDialog dialog(DG::FileDialog::Save);
    // With nothing queued, Invoke does not wait for a user. It returns false, and the journal
    // records which kind of question went unanswered.
    EXPECT_FALSE(dialog.Invoke());
    EXPECT_EQ(Shown("unanswered"), std::vector<std::string>{"file dialog"});
}

TEST_F(FileServices, OpeningForWritingEmptiesTheFileAndCreatesAMissingOne)
{
    const auto existing = folder_.Path() / "old.txt";
    WriteBytes(existing, "a longer old content");
    {
        IO::File file(IO::Location(existing), IO::File::Fail);
        ASSERT_EQ(file.Open(IO::File::WriteEmptyMode), NoError);
        // The two writes follow one another, giving 5 bytes in place of the 20 there before; any
        // old byte left behind would show in the comparison after the block.
        ASSERT_EQ(file.WriteBin("new", 3), NoError);
        ASSERT_EQ(file.WriteBin("er", 2), NoError);
        EXPECT_EQ(file.Close(), NoError);
        EXPECT_EQ(file.Close(), NoError) << "closing again is harmless";
        EXPECT_NE(file.WriteBin("x", 1), NoError) << "the file is closed";
    }
    EXPECT_EQ(BytesOf(existing), "newer");

    const auto missing = folder_.Path() / "new.txt";
    // Fail and Create differ only when the file is missing: Fail refuses to open and leaves
    // nothing on disk, Create makes an empty file.
    IO::File notCreated(IO::Location(missing), IO::File::Fail);
    EXPECT_NE(notCreated.Open(IO::File::WriteEmptyMode), NoError);
    EXPECT_FALSE(std::filesystem::exists(missing));
    {
        IO::File created(IO::Location(missing), IO::File::Create);
        ASSERT_EQ(created.Open(IO::File::WriteEmptyMode), NoError);
    }
    EXPECT_EQ(BytesOf(missing), "");
    // Create makes the file but not the folder it should lie in.
    IO::File inNoFolder(IO::Location(folder_.Path() / "no folder" / "x.txt"), IO::File::Create);
    EXPECT_NE(inNoFolder.Open(IO::File::WriteEmptyMode), NoError);
}

TEST_F(FileServices, AReplacedFileTakesTheOthersBytesAndFailuresLeaveBothAlone)
{
    const auto source = folder_.Path() / "list.txt.tmp";
    const auto target = folder_.Path() / "list.txt";
    WriteBytes(source, "new");
    WriteBytes(target, "old and longer");
    // The planned fault hits the first replacement only, so the same call can be repeated right
    // after it and then really moves the file. The target's old text is longer than the new one,
    // which would expose a partial overwrite.
    Host::Runtime::Get().faults.FailNthCallOf("IO::ReplaceFile", 1, APIERR_GENERAL);
    EXPECT_EQ(IO::ReplaceFile(IO::Location(source), IO::Location(target)), APIERR_GENERAL);
    EXPECT_EQ(BytesOf(target), "old and longer");
    ASSERT_EQ(IO::ReplaceFile(IO::Location(source), IO::Location(target)), NoError);
    EXPECT_EQ(BytesOf(target), "new");
    EXPECT_FALSE(std::filesystem::exists(source));
    EXPECT_NE(IO::ReplaceFile(IO::Location(source), IO::Location(target)), NoError) << "no source any more";

    EXPECT_EQ(IO::DeleteFile(IO::Location(target)), NoError);
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_NE(IO::DeleteFile(IO::Location(target)), NoError);
}

}  // namespace
