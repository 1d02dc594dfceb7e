// hostsim's command line: its usage and version on request, a usage error with exit status 2 that
// says what is wrong, the folder for kept pictures made before anything plays, and the add-on given as
// a file name like any other path.

#include <gtest/gtest.h>

#include <fstream>

#include "CommandLine.hpp"
#include "Deliverables.hpp"
#include "HostSimRun.hpp"

namespace {

constexpr std::chrono::seconds kTimeLimit{30};

Tests::ProcessResult RunIn(const Tests::TempFolder& folder, const std::vector<std::string>& arguments)
{
    return Tests::RunProcess(Tests::HostSimProgram(), arguments, folder.Path(), kTimeLimit);
}

struct LineCase {
    const char* name;
    std::vector<std::string> arguments;
    int exitStatus;
    std::string out;  // what standard output begins with
    std::string err;  // what standard error begins with
};

TEST(HostSimCommandLine, AnswersRequestsOnStandardOutputAndMistakesOnStandardError)
{
    const std::string addOn = Tests::DeliverablePath(Tests::Build::English22).string();
    const LineCase cases[] = {
        {"Help", {"--help"}, 0, "usage: hostsim --addon FILE.so", ""},
        {"HelpAmongOtherArguments", {"--addon", addOn, "--help", "session.json"}, 0, "usage: hostsim", ""},
        {"Version", {"--version"}, 0, HostSim::VersionLine() + "\n", ""},
        {"AddOnMissing", {"session.json"}, 2, "", "hostsim: the add-on is missing: give it with --addon FILE.so\nusage:"},
        {"SessionMissing", {"--addon", addOn}, 2, "", "hostsim: the session file is missing\nusage:"},
        {"ValueMissing", {"session.json", "--addon"}, 2, "", "hostsim: --addon needs a value\n"},
        {"UnknownOption", {"--addon", addOn, "--quiet", "session.json"}, 2, "", "hostsim: unknown option --quiet\n"},
        {"TwoSessions", {"--addon", addOn, "a.json", "b.json"}, 2, "", "hostsim: one session file only"},
    };
    const Tests::TempFolder folder;
    for (const LineCase& c : cases) {
        const Tests::ProcessResult run = RunIn(folder, c.arguments);
        EXPECT_EQ(run.exitStatus, c.exitStatus) << c.name << ": " << run.err;
        EXPECT_TRUE(run.out.starts_with(c.out) && (c.out.empty() == run.out.empty())) << c.name << ": " << run.out;
        EXPECT_TRUE(run.err.starts_with(c.err) && (c.err.empty() == run.err.empty())) << c.name << ": " << run.err;
    }
}

// A folder that cannot be made is a mistake of the command line, said before anything runs; a missing
// one is made then, even when the run ends before the pictures are copied (here the add-on does not
// load, which ends it with status 1).
TEST(HostSimCommandLine, MakesTheFolderForKeptPicturesBeforeAnythingRuns)
{
    struct FolderCase {
        const char* name;
        std::string folder;  // in the run's folder, which holds a regular file "file" and a folder "old"
        bool refused;
    };
    const FolderCase cases[] = {
        {"ARegularFile", "file", true},
        {"ThroughARegularFile", "file/kept", true},
        {"MissingWithItsParent", "new/kept", false},
        {"AFolderAlready", "old", false},
    };
    for (const FolderCase& c : cases) {
        const Tests::TempFolder folder;
        folder.Add("file");
        folder.Add("old/");
        std::ofstream(folder.Path() / "session.json") << R"({"steps": [{"menu": 32511}]})";
        const Tests::ProcessResult run =
            RunIn(folder, {"--addon", "missing.so", "--keep-pictures", c.folder, "session.json"});
        if (c.refused) {
            EXPECT_EQ(run.exitStatus, 2) << c.name << ": " << run.err;
            EXPECT_TRUE(run.err.starts_with("hostsim: --keep-pictures " + c.folder + ": "))
                << c.name << ": " << run.err;
            EXPECT_NE(run.err.find("\nusage: hostsim"), std::string::npos) << c.name << ": " << run.err;
            EXPECT_EQ(run.out, "") << c.name << ": " << run.out;
        } else {
            EXPECT_EQ(run.exitStatus, 1) << c.name << ": " << run.err;
            EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / c.folder)) << c.name;
        }
    }
}

TEST(HostSimCommandLine, LoadsTheAddOnNamedByABareFileNameFromTheCurrentFolder)
{
    const Tests::TempFolder folder;
    const std::filesystem::path deliverable = Tests::DeliverablePath(Tests::Build::English22);
    std::filesystem::create_symlink(deliverable, folder.Path() / deliverable.filename());
    std::filesystem::create_symlink(deliverable.parent_path() / "Quarn_Reinforcement.lcf",
                                    folder.Path() / "Quarn_Reinforcement.lcf");
    std::ofstream(folder.Path() / "session.json") << R"({"steps": [{"menu": 32511}]})";
    const Tests::ProcessResult run = RunIn(folder, {"--addon", deliverable.filename().string(), "session.json"});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_NE(run.out.find("library: added Quarn_Reinforcement.lcf"), std::string::npos)
        << "its own location is the current folder: " << run.out;
}

}  // namespace
