// hostsim's steps played as a user plays them: the host's undo and redo, a selection and edits of an
// element an earlier step placed, every journal line with --verbose, and the add-on's pictures kept.

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "HostSimRun.hpp"

namespace {

// Read at the first call and kept, so the tests in one process share the text and the reference
// stays valid.
const std::string& ExampleProjectText()
{
    static const std::string text = Tests::FileText(Tests::ExampleProject());
    return text;
}

// The lines of the output that match the pattern, in order.
std::vector<std::string> LinesMatching(const std::string& out, const std::regex& pattern)
{
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        // The search finds the pattern anywhere in the line; a pattern meant for the start needs
        // its own ^.
        if (std::regex_search(line, pattern))
            lines.push_back(line);
    }
    return lines;
}

constexpr const char* kMovedRebar = "7A3E1B20-0000-4000-8000-000000000204";

// The move raises the rebar's second coordinate from 0.3 to 0.8. Undo 2 takes back the slab level
// first and then the move, so the rebar is at 0.3 again; the first redo brings back the move
// (0.8), the second the slab level.
TEST(HostSimSteps, UndoAndRedoPlayTheHostsStepsAndSayWhichStep)
{
    const Tests::TempFolder folder;
    const Tests::ProcessResult run = Tests::RunHostSim(folder, ExampleProjectText(), R"({"steps": [
        {"menu": 32511},
        {"move": {"elements": [")" + std::string(kMovedRebar) + R"("], "by": [0, 0.5]}},
        {"slab level": {"slab": "7A3E1B20-0000-4000-8000-000000000501", "to": 3}},
        {"show objects": "rf_rebar"}, {"undo": 2}, {"show objects": "rf_rebar"},
        {"redo": 1}, {"show objects": "rf_rebar"}, {"redo": 1}]})");
    EXPECT_EQ(run.exitStatus, 0) << run.out << run.err;
    const std::string rebar = std::string("object: rf_rebar ") + kMovedRebar;
    // Keeps the lines with the rebar's GUID followed by " at" and those that start with "undo: ".
    // The std::string is needed because two character pointers can't be joined with +.
    EXPECT_EQ(LinesMatching(run.out, std::regex(kMovedRebar + std::string(" at|^undo: "))),
              (std::vector<std::string>{"undo: step \"Move\"", "undo: step \"Slab level\"",
                                        rebar + " at (20.2, 0.8), level 0.05, layer 3, ID \"\"",
                                        "undo: undid step \"Slab level\"", "undo: undid step \"Move\"",
                                        rebar + " at (20.2, 0.3), level 0.05, layer 3, ID \"\"",
                                        "undo: redid step \"Move\"", rebar + " at (20.2, 0.8), level 0.05, layer 3, ID \"\"",
                                        "undo: redid step \"Slab level\""}));
}

// One step can be undone and two are asked for: the first undo still counts, the second is
// reported as unanswered, and the session ends with status 1.
TEST(HostSimSteps, UndoesAsManyStepsAsItCanAndSaysWhenNoneIsLeft)
{
    const Tests::TempFolder folder;
    const Tests::ProcessResult run = Tests::RunHostSim(folder, ExampleProjectText(), R"({"steps": [
        {"move": {"elements": [")" + std::string(kMovedRebar) + R"("], "by": [0, 0.5]}},
        {"undo": 2}]})");
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(LinesMatching(run.out, std::regex("^(undo|unanswered): ")),
              (std::vector<std::string>{"undo: step \"Move\"", "undo: undid step \"Move\"", "unanswered: nothing to undo"}));
}

// Shared by AddedWindow and the tests so that the step is the same text in each run, which the
// repeated GUID relies on.
constexpr const char* kAddWindow =
    R"({"add window": {"wall": "7A3E1B20-0000-4000-8000-000000000401", "position": 2, "sill": 0.9, "width": 1.2, "height": 1.2}})";

// The GUID of the window that kAddWindow adds as a session's first step. A user learns it from a first
// run, which every later run gives it again.
std::string AddedWindow(const Tests::TempFolder& folder)
{
    const Tests::ProcessResult run =
        Tests::RunHostSim(folder, ExampleProjectText(), std::string(R"({"steps": [)") + kAddWindow + "]}");
    std::smatch added;
    // The match holds iterators into run.out, so run must outlive it; the GUID is copied out as
    // group 1 before the return.
    if (!std::regex_search(run.out, added, std::regex("model: window ([0-9A-F-]+) added"))) {
        // ADD_FAILURE, because a fatal ASSERT can't be used in a function that returns a value.
        // The test is marked failed and goes on with an empty GUID.
        ADD_FAILURE() << "no window added: " << run.out;
        return {};
    }
    return added[1].str();
}

TEST(HostSimSteps, SelectsAnElementThatAnEarlierStepPlaced)
{
    const Tests::TempFolder folder;
    const std::string window = AddedWindow(folder);
    // The window is added again as the first step, since each run starts from the example
    // project's text; the select then names the GUID learned in the first run.
    const Tests::ProcessResult run = Tests::RunHostSim(
        folder, ExampleProjectText(), std::string(R"({"steps": [)") + kAddWindow + R"(, {"select": [")" + window + R"("]}]})");
    EXPECT_EQ(run.exitStatus, 0) << run.out << run.err;
}

// An edit step looks for its elements when it is played: one placed by an earlier step is there, one
// deleted by an earlier step is not, and the edit that names it changes nothing.
TEST(HostSimSteps, EditsAnElementThatAnEarlierStepPlacedAndNoneThatIsGoneBy)
{
    const Tests::TempFolder folder;
    const std::string window = AddedWindow(folder);
    // The move names a rebar that is there and a window just deleted. One missing element stops
    // the whole edit: no "Move" step appears among the undo lines, and the rebar is still at 0.3
    // instead of 0.8.
    const Tests::ProcessResult run = Tests::RunHostSim(folder, ExampleProjectText(),
                                                       std::string(R"({"steps": [)") + kAddWindow + R"(,
        {"delete": [")" + window + R"("]},
        {"move": {"elements": [")" + kMovedRebar + R"(", ")" + window + R"("], "by": [0, 0.5]}},
        {"menu": 32511}, {"show objects": "rf_rebar"}]})");
    EXPECT_EQ(run.exitStatus, 1) << run.out << run.err;
    EXPECT_EQ(LinesMatching(run.out, std::regex(kMovedRebar + std::string(" at|^(undo|unanswered): "))),
              (std::vector<std::string>{"undo: step \"Window\"", "undo: step \"Delete\"",
                                        "unanswered: no element " + window + " for the edit: move",
                                        std::string("object: rf_rebar ") + kMovedRebar +
                                            " at (20.2, 0.3), level 0.05, layer 3, ID \"\""}));
}

TEST(HostSimSteps, VerbosePrintsEachLineRepeatedPerElement)
{
    const std::string cuttingList = R"({"steps": [{"menu": "Load library / start toolbar"},
        {"answer": {"dialog": 32510, "steps": [{"click": 1}]}}, {"palette": {"click": "Cutting List"}}]})";
    // The GUID is left two digits short on purpose, so it matches every element whose GUID starts
    // this way.
    const std::regex perElement(R"(^(layer: "Rebars" |model: parameters of 7A3E1B20-0000-4000-8000-0000000002))");
    const Tests::TempFolder folder;
    const Tests::ProcessResult verbose = Tests::RunHostSim(folder, ExampleProjectText(), cuttingList, {"--verbose"});
    EXPECT_EQ(verbose.exitStatus, 0) << verbose.err;
    // Six elements, each with one parameter line, one unlock and one lock: 6 + 6 + 6 = 18. The run
    // below, without --verbose, folds the same lines into three with their counts.
    EXPECT_EQ(LinesMatching(verbose.out, perElement).size(), 18u) << verbose.out;

    // The same session again without --verbose; the pattern takes every layer and model line, so
    // an extra one of either kind fails the test too.
    const Tests::ProcessResult counted = Tests::RunHostSim(folder, ExampleProjectText(), cuttingList);
    EXPECT_EQ(LinesMatching(counted.out, std::regex("^(layer|model): ")),
              (std::vector<std::string>{"model: parameters of 6 elements changed outside an undoable command",
                                        "layer: \"Rebars\" unlocked, 6 times", "layer: \"Rebars\" locked, 6 times"}));
}

TEST(HostSimSteps, KeepsThePicturesTheAddOnSavedInTheTemporaryFolder)
{
    const Tests::TempFolder folder;
    const Tests::ProcessResult run = Tests::RunHostSim(folder, ExampleProjectText(),
                                                       Tests::FileText(Tests::ExampleSession()), {"--keep-pictures", "kept"});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    const auto saved = LinesMatching(run.out, std::regex("^view: saved the view as "));
    // Without this the loop would pass when no picture was saved at all.
    ASSERT_FALSE(saved.empty()) << run.out;
    for (const std::string& line : saved) {
        // The text between the first and last quote: with quotes at 24 and 30, substr(25, 5) gives
        // the five characters between them.
        const std::string name = line.substr(line.find('"') + 1, line.rfind('"') - line.find('"') - 1);
        // A JPEG file starts with the bytes FF D8 FF, so this shows that the picture was kept with
        // its content and not just its name.
        EXPECT_TRUE(Tests::FileText(folder.Path() / "kept" / name).starts_with("\xFF\xD8\xFF")) << name << " is a JPEG";
        // The output must also name each kept picture, with the folder given to --keep-pictures in
        // front and a forward slash between.
        EXPECT_NE(run.out.find("picture: kept \"kept/" + name + "\""), std::string::npos) << run.out;
    }
}

}  // namespace
