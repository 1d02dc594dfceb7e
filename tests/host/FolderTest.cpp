/*
 * Checks how a folder's entries are enumerated and how names, extensions and paths are taken
 * apart. Enumerate hands the entries one by one to the Collect callback, which records them in a
 * Seen passed through the untyped user pointer and decides whether to go on. The fixture fills a
 * temporary folder with names chosen to tell byte order from alphabetical order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Host/CodePage.hpp"
#include "HostApp/Application.hpp"
#include "IO/Folder.hpp"
#include "TempFolder.hpp"

namespace {

struct Seen {
    std::vector<std::string> entries;  // the name, with a '/' after a folder's
    std::size_t stopAfter = 0;         // 0: never stop
};

bool Collect(const IO::Folder&, const GS::UniString& entryName, bool isFolder, void* userData)
{
    auto& seen = *static_cast<Seen*>(userData);
    seen.entries.push_back(entryName.ToUtf8() + (isFolder ? "/" : ""));
    // False ends the enumeration. The size is at least 1 after the push, so a stopAfter of 0 never
    // matches and everything is delivered.
    return seen.entries.size() != seen.stopAfter;
}

class FolderEnumeration : public testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"b.pdf", "B.txt", "a.pdf", "\xc3\xa9t\xc3\xa9.pdf", "_x", "docs/", ".hidden"})
            folder_.Add(name);
    }

    Seen Enumerate(Int32 flags, std::size_t stopAfter = 0)
    {
        Seen seen{{}, stopAfter};
        EXPECT_EQ(IO::Folder(IO::Location(folder_.Path())).Enumerate(Collect, &seen, flags), NoError);
        return seen;
    }

    Host::Application host_;
    Tests::TempFolder folder_;
};

TEST_F(FolderEnumeration, DeliversEntriesInTheByteOrderOfTheirNames)
{
    // The first bytes decide: '.' is 0x2E, 'B' 0x42, '_' 0x5F, 'a' 0x61 and the accented letter
    // 0xC3. Capitals therefore come before small letters, and a folder is sorted among the files.
    EXPECT_EQ(Enumerate(IO::Folder::WithHiddenEntries).entries,
              (std::vector<std::string>{".hidden", "B.txt", "_x", "a.pdf", "b.pdf", "docs/", "\xc3\xa9t\xc3\xa9.pdf"}));
}

TEST_F(FolderEnumeration, LeavesHiddenEntriesOutUnlessAskedAndStopsWhenTheCallbackSaysSo)
{
    // The hidden entry never reaches the callback, so it does not use up one of the two calls
    // allowed here.
    EXPECT_EQ(Enumerate(IO::Folder::VisibleEntries, 2).entries, (std::vector<std::string>{"B.txt", "_x"}));
}

TEST_F(FolderEnumeration, FailsForWhatIsNotAFolderAndWhenTheHostSaysSo)
{
    Seen seen;
    EXPECT_NE(IO::Folder(IO::Location(folder_.Path() / "a.pdf")).Enumerate(Collect, &seen), NoError);
    EXPECT_NE(IO::Folder(IO::Location(folder_.Path() / "missing")).Enumerate(Collect, &seen), NoError);
    // Calls that failed by themselves count too: the two above are the first and second, so the
    // next one is the third.
    Host::Runtime::Get().faults.FailNthCallOf("IO::Folder::Enumerate", 3, APIERR_GENERAL);
    EXPECT_EQ(IO::Folder(IO::Location(folder_.Path())).Enumerate(Collect, &seen), APIERR_GENERAL);
    EXPECT_TRUE(seen.entries.empty());
}

TEST(Location, NamesExtensionsAndPaths)
{
    // The extension is what follows the last dot, with its case kept. A name that only starts with
    // a dot has none.
    for (const auto& [name, extension] :
         std::vector<std::pair<std::u16string, std::u16string>>{{u"manual.pdf", u"pdf"},
                                                                {u"Manual.PDF", u"PDF"},
                                                                {u"manual.pdf.txt", u"txt"},
                                                                {u"manual", u""},
                                                                {u"manual.", u""},
                                                                {u".pdf", u""}}) {
        EXPECT_EQ(IO::ExtensionOf(GS::UniString(name)).Text(), extension) << Host::ToUtf8(name);
    }
    IO::Location location(std::filesystem::path("/addons/Tolvane.so"));
    location.SetLastLocalName(GS::UniString(u"k\u00e9zik\u00f6nyv.pdf"));
    EXPECT_EQ(location.GetLastLocalName().Text(), u"k\u00e9zik\u00f6nyv.pdf");
    EXPECT_EQ(location.ToPath().Text(), u"/addons/k\u00e9zik\u00f6nyv.pdf");
}

}  // namespace
