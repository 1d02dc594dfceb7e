// hostsim keeps the host's preference store in a file between runs, and a session can preset it.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "HostSimRun.hpp"

namespace {

std::string ExampleProjectText() { return Tests::FileText(Tests::ExampleProject()); }

// The beam members of the shipped example selected, and the ID dialog opened from the Beam push
// menu; the user answers it with the steps, and cancels the click when OK gets that far.
std::string BeamSession(const std::string& before, const std::string& dialogSteps, bool clickAsked = false)
{
    // The text is pasted together as JSON: before must be empty or hold whole steps ending in a
    // comma, and dialogSteps must be a complete array. The answers stand ahead of the palette step
    // because the command it starts uses them.
    return R"({"steps": [)" + before + R"({"menu": "Load library / start toolbar"},
        {"select": ["7A3E1B20-0000-4000-8000-000000000201", "7A3E1B20-0000-4000-8000-000000000202",
                    "7A3E1B20-0000-4000-8000-000000000203", "7A3E1B20-0000-4000-8000-000000000204",
                    "7A3E1B20-0000-4000-8000-000000000205"]},
        {"answer": {"dialog": 32511, "steps": )" +
           dialogSteps + R"(}},)" + (clickAsked ? R"({"answer": {"point": "cancel"}},)" : "") + R"(
        {"palette": {"choose": "Beam", "item": 1}}]})";
}

// The line hostsim prints when the pop-up stands on layer 3, whose name is the [Beam] in it.
constexpr const char* kDialogWithBeamLayer =
    "dialog: 32511 \"Define object ID\" [OK] [Cancel] [Define the object's ID:] [Beam] [With Cutting List]";

TEST(HostSimPreferences, TheStoreFileKeepsTheChoicesOfOneRunForTheNext)
{
    const Tests::TempFolder folder;
    // Both runs get the same file, and it is all that passes from the first to the second.
    const std::vector<std::string> store{"--preferences", (folder.Path() / "preferences.json").string()};
    const Tests::ProcessResult first = Tests::RunHostSim(
        folder, ExampleProjectText(),
        BeamSession(
            "", R"([{"item": 4, "text": "B1"}, {"item": 6, "value": 3}, {"item": 7, "value": 0}, {"click": 1}])", true),
        store);
    ASSERT_EQ(first.exitStatus, 0) << first.out << first.err;
    const nlohmann::json kept = nlohmann::json::parse(std::ifstream(folder.Path() / "preferences.json"));
    // The checkbox is 0 and layer 3 is stored low byte first.
    EXPECT_EQ(kept, nlohmann::json::parse(R"({"version": 256, "platform": "WW", "bytes": [0, 0, 0, 0, 3, 0, 0, 0]})"));

    // The second session chooses no layer and cancels, so the layer in its output comes from the
    // file.
    const Tests::ProcessResult second =
        Tests::RunHostSim(folder, ExampleProjectText(), BeamSession("", R"([{"click": 2}])"), store);
    ASSERT_EQ(second.exitStatus, 0) << second.out << second.err;
    EXPECT_NE(second.out.find(kDialogWithBeamLayer), std::string::npos) << second.out;
}

// The record has the other platform's byte order, so {0, 0, 0, 3} must read as layer 3. Read low
// byte first, the same bytes would give 50331648, which is no layer of the project.
TEST(HostSimPreferences, ASessionPresetsARecordOfAnyPlatform)
{
    const Tests::TempFolder folder;
    const Tests::ProcessResult run = Tests::RunHostSim(
        folder, ExampleProjectText(),
        BeamSession(R"({"preferences": {"version": 256, "platform": "MM", "bytes": [1, 0, 0, 0, 0, 0, 0, 3]}},)",
                    R"([{"click": 2}])"));
    ASSERT_EQ(run.exitStatus, 0) << run.out << run.err;
    EXPECT_NE(run.out.find(kDialogWithBeamLayer), std::string::npos) << run.out;
}

TEST(HostSimPreferences, AStoreFileThatHoldsNoRecordIsRefused)
{
    struct Case {
        const char* file;
        const char* named;  // the JSON path the refusal names
    };
    // One value outside the accepted set and one member that doesn't belong in the record; the
    // rest of each file is well formed.
    for (const Case& c : {Case{R"({"version": 256, "platform": "XX", "bytes": []})", "/platform"},
                          Case{R"({"version": 256, "platform": "WW", "bytes": [], "byte": 1})", "/byte"}}) {
        const Tests::TempFolder folder;
        std::ofstream(folder.Path() / "preferences.json") << c.file;
        // No project and no steps are given, so the refusal can come from nothing but the store
        // file. It must end the run with status 2 and name the place in the JSON.
        const Tests::ProcessResult run = Tests::RunHostSim(
            folder, std::nullopt, R"({"steps": []})", {"--preferences", (folder.Path() / "preferences.json").string()});
        EXPECT_EQ(run.exitStatus, 2) << c.file;
        EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
    }
}

}  // namespace
