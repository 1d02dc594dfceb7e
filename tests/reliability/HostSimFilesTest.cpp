// hostsim as a script runs it: a bad project, session or library file is refused before anything
// runs, with one line naming the file, the JSON path and the value, and exit status 2; a session that
// could not be played as written unloads the add-on and exits 1; "show file" shows regular files only.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "HostSimRun.hpp"

namespace {

using nlohmann::json;

// A missing or malformed file makes the parser throw, which fails the running test instead of
// handing it an empty value.
json ReadJson(const std::filesystem::path& file) { return json::parse(std::ifstream(file)); }

const json& ExampleProject()
{
    // Read and parsed at the first call and shared from then on. Tests that change the project
    // must copy it first, as the const reference demands, or one case would leak into the next.
    static const json project = ReadJson(Tests::ExampleProject());
    return project;
}

std::string Nested(int depth, const std::string& inner)
{
    // Nested(3, "1") gives [[[1]]], and an empty inner text leaves an empty array at the centre.
    // No commas are written, so inner must be one JSON value or nothing for the result to parse.
    return std::string(static_cast<std::size_t>(depth), '[') + inner +
           std::string(static_cast<std::size_t>(depth), ']');
}

std::size_t Lines(const std::string& text)
{
    // Counts line ends, not pieces of text: a message without its final newline counts as 0 lines,
    // so a check for exactly one also demands that the line is finished.
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// One input that must be refused. A case about the session leaves changeProject null and runs with
// the example as shipped; a case about the project pairs its change with kGoodSession, so that the
// session cannot be the reason for the refusal.
struct Refusal {
    const char* name;
    std::function<void(json& project)> changeProject;  // of the shipped example
    std::string session;
    std::vector<std::string> named;  // what the one line names: the file, the JSON path, the value
    std::string written = {};        // a text that stands for itself in the written project (1e999)
};

// gtest finds this by argument-dependent lookup and prints the case's name in a failure; without
// it the parameter would appear as raw bytes.
void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }

class RefusedFiles : public testing::TestWithParam<Refusal> {};

// Copies the example, applies the case's change, writes the result as text, swaps in the raw text
// if the case has one, and runs the program on it. The status alone would not show that the
// refusal came early, so standard output must be empty as well, and the one line on standard error
// must hold each expected piece.
TEST_P(RefusedFiles, ExitWithTwoAndOneLineBeforeAnythingRuns)
{
    const Refusal& refusal = GetParam();
    const Tests::TempFolder folder;
    json project = ExampleProject();
    // An empty std::function throws when called, and the session cases have none.
    if (refusal.changeProject)
        refusal.changeProject(project);

    std::string text = project.dump();
    // JSON has no way to dump a number like 1e999 from a double, so the case stores it as a string
    // and the quotes are taken off here: the 7 characters "1e999" with quotes become the 5
    // without. In the same way the project that is just the string "{" turns into a bare brace,
    // which does not parse. The text must occur in the dump, since replace throws when find
    // returns npos, and its first occurrence is the one replaced.
    if (!refusal.written.empty())
        text.replace(text.find("\"" + refusal.written + "\""), refusal.written.size() + 2, refusal.written);

    // The project goes in as text, not as a json value, because some cases are deliberately no
    // valid JSON.
    const Tests::ProcessResult run = Tests::RunHostSim(folder, text, refusal.session);

    EXPECT_EQ(run.exitStatus, 2) << run.err;
    EXPECT_FALSE(Tests::HoldsSanitizerReport(run)) << run.err;
    EXPECT_EQ(run.out, "") << "nothing ran";
    EXPECT_EQ(Lines(run.err), 1u) << run.err;
    EXPECT_TRUE(run.err.starts_with("hostsim: refused ")) << run.err;
    // The pieces are looked for separately and in no fixed order, so the wording between them may
    // change while the file, path and value must stay.
    for (const std::string& named : refusal.named)
        EXPECT_NE(run.err.find(named), std::string::npos) << "names " << named << ": " << run.err;
}

// User data as the project file writes it, with one field set to the value (null: left out).
json UserDataWith(const char* field, const json& value)
{
    // Starts from a complete record, so that the one field changed is the one thing to object to.
    // The empty array is spelled out because a bare pair of braces would give null.
    json userData = {{"version", 256}, {"platform", "WW"}, {"flags", 0}, {"bytes", json::array()}};
    // Null serves as the sign for leaving out, so this helper cannot write a field whose value is
    // null. A field name the record lacks is added beside the four others: with "flag" the proper
    // "flags" stays, and the refusal can be due to the misspelling alone.
    if (value.is_null())
        userData.erase(field);
    else
        userData[field] = value;
    return userData;
}

// Has to stand above kRefusals: objects at namespace scope are initialised in the order of their
// definitions within a source file, and the table copies this string.
const std::string kGoodSession = R"({"steps": [{"menu": "Load library / start toolbar"}]})";

// The indices are positions in the shipped example, so reordering its elements breaks cases: 12 is
// used as a wall, 13 as a window and 15 as a slab. Values lie where a careless conversion would go
// unnoticed or just past a limit: 70000 cut to 16 bits would be the plausible layer index 4464,
// -6.3 is a little more than a full turn of about 6.283, and 65537 bytes are one too many. Both
// nesting depths, 300 and 5000, exceed the 256 levels allowed.
const Refusal kRefusals[] = {
    // JSON nested deeper than the host reads, in each file it reads.
    {"SessionNestedTooDeep", nullptr, R"({"steps": )" + Nested(5000, "") + "}", {"session.json", "/steps/0/0/0"}},
    {"ProjectNestedTooDeep",
     [](json& p) { p["elements"][0]["parameters"]["ironData"] = json::parse(Nested(300, "1")); },
     kGoodSession,
     {"project.json", "/elements/0/parameters/ironData/0/0", "nested deeper than 256 levels"}},
    {"NotJson", [](json& p) { p = "{"; }, kGoodSession, {"project.json", "not JSON"}, "{"},
    // Numbers out of the range of their fields: never wrapped, never converted when they do not fit.
    {"LayerIndexBeyondInt16",
     [](json& p) { p["layers"][1]["index"] = 70000; },
     kGoodSession,
     {"project.json", "/layers/1/index: 70000", "-32768 to 32767"}},
    {"NegativeFlagWord", [](json& p) { p["layers"][1]["flags"] = -1; }, kGoodSession, {"/layers/1/flags: -1"}},
    {"FractionalStory", [](json& p) { p["elements"][2]["story"] = 0.5; }, kGoodSession, {"/elements/2/story: 0.5"}},
    {"HugeElementType", [](json& p) { p["elements"][0]["type"] = 1e300; }, kGoodSession, {"/elements/0/type: 1e+300"}},
    {"UnknownElementType", [](json& p) { p["elements"][0]["type"] = 3; }, kGoodSession, {"/elements/0/type: 3"}},
    {"InfinitePosition",
     [](json& p) { p["elements"][0]["position"][0] = "1e999"; },
     kGoodSession,
     {"/elements/0/position/0: 1e999", "number overflow"},
     "1e999"},
    {"HugeMenuId", nullptr, R"({"steps": [{"menu": 1e300}]})", {"session.json", "/steps/0/menu: 1e+300"}},
    {"PaletteSizeBeyondShort",
     nullptr,
     R"({"steps": [{"palette": {"resize": [70000, 40]}}]})",
     {"/steps/0/palette/resize/0: 70000"}},
    // Inconsistent projects.
    {"TwoElementsWithOneGuid",
     [](json& p) { p["elements"][1]["guid"] = p["elements"][0]["guid"]; },
     kGoodSession,
     {"/elements/1/guid", "7A3E1B20-0000-4000-8000-000000000101", "a second element with this GUID"}},
    {"TwoLayersWithOneIndex",
     [](json& p) { p["layers"][1]["index"] = 1; },
     kGoodSession,
     {"/layers/1/index: 1", "a second layer"}},
    {"CurrentDatabaseMissing",
     [](json& p) { p["currentDatabase"] = "7A3E1B20-0000-4000-8000-0000000000FF"; },
     kGoodSession,
     {"/currentDatabase", "no database has this id"}},
    {"WindowInNoWall",
     [](json& p) { p["elements"][13]["wall"] = "7A3E1B20-0000-4000-8000-000000000101"; },
     kGoodSession,
     {"/elements/13/wall", "7A3E1B20-0000-4000-8000-000000000101", "no wall of the project"}},
    {"ElementOnNoLayer",
     [](json& p) { p["elements"][0]["layer"] = 9; },
     kGoodSession,
     {"/elements/0/layer: 9", "no layer has this index"}},
    // Coordinates and lengths beyond the model's range, and arcs of a full turn.
    {"PositionBeyondTheModel",
     [](json& p) { p["elements"][0]["position"][1] = -1e6; },
     kGoodSession,
     {"/elements/0/position/1: -1000000", "beyond the model's range of 100000 m"}},
    {"WallHeightBeyondTheModel",
     [](json& p) { p["elements"][12]["height"] = 1e300; },
     kGoodSession,
     {"/elements/12/height: 1e+300", "beyond the model's range"}},
    {"SlabCornerBeyondTheModel",
     [](json& p) { p["elements"][15]["polygon"]["coords"][3][0] = 1.7e308; },
     kGoodSession,
     {"/elements/15/polygon/coords/3/0", "beyond the model's range"}},
    {"ArcOfAFullTurn",
     [](json& p) { p["elements"][15]["polygon"]["arcs"][0][2] = -6.3; },
     kGoodSession,
     {"/elements/15/polygon/arcs/0/2: -6.3", "less than a full turn"}},
    // User data and groups as the host stores them, and nothing else.
    {"UserDataByteBeyond255",
     [](json& p) {
         // The bad byte comes second, so the message has to give its position, bytes/1, and not
         // merely the array. Cut to 8 bits, 256 would pass as 0.
         p["elements"][0]["userData"] = UserDataWith("bytes", {0, 256});
     },
     kGoodSession,
     {"/elements/0/userData/bytes/1: 256", "0 to 255"}},
    {"UserDataOfNoPlatform",
     [](json& p) { p["elements"][0]["userData"] = UserDataWith("platform", "XX"); },
     kGoodSession,
     {"/elements/0/userData/platform: \"XX\"", "not a platform sign"}},
    {"UserDataVersionBeyondInt16",
     [](json& p) { p["elements"][0]["userData"] = UserDataWith("version", 40000); },
     kGoodSession,
     {"/elements/0/userData/version: 40000", "-32768 to 32767"}},
    {"UserDataNegativeFlags",
     [](json& p) { p["elements"][0]["userData"] = UserDataWith("flags", -1); },
     kGoodSession,
     {"/elements/0/userData/flags: -1"}},
    {"UserDataWithoutFlags",
     [](json& p) { p["elements"][0]["userData"] = UserDataWith("flags", nullptr); },
     kGoodSession,
     {"/elements/0/userData/flags", "missing"}},
    {"UserDataLargerThanARecord",
     [](json& p) { p["elements"][0]["userData"] = UserDataWith("bytes", std::vector<int>(65537, 0)); },
     kGoodSession,
     {"/elements/0/userData/bytes", "at most 65536 bytes"}},
    {"MisspeltUserDataField",
     [](json& p) { p["elements"][0]["userData"] = UserDataWith("flag", 0); },
     kGoodSession,
     {"/elements/0/userData/flag: 0", "not a field"}},
    {"GroupOfNoGuid",
     [](json& p) { p["elements"][0]["group"] = "G1"; },
     kGoodSession,
     {"/elements/0/group: \"G1\"", "not a GUID"}},
    // Misspelt fields are refused, never read as missing ones.
    {"MisspeltSlabField",
     [](json& p) { p["elements"][15]["thicknes"] = 0.3; },
     kGoodSession,
     {"/elements/15/thicknes: 0.3", "not a field of this object"}},
    {"FieldOfAnotherElementType",
     [](json& p) { p["elements"][0]["thickness"] = 0.3; },
     kGoodSession,
     {"/elements/0/thickness: 0.3", "not a field"}},
    {"MisspeltPolygonField",
     [](json& p) { p["elements"][15]["polygon"]["arc"] = json::array(); },
     kGoodSession,
     {"/elements/15/polygon/arc", "not a field"}},
    {"MisspeltLayerField", [](json& p) { p["layers"][1]["flag"] = 2; }, kGoodSession, {"/layers/1/flag: 2"}},
    {"MisspeltProjectField", [](json& p) { p["librarys"] = json::array(); }, kGoodSession, {"/librarys: []"}},
    // Sessions that name an element twice or write no GUID where one goes, or steps the host does not know.
    {"SelectionTwice",
     nullptr,
     R"({"steps": [{"select": ["7A3E1B20-0000-4000-8000-000000000101", "7A3E1B20-0000-4000-8000-000000000101"]}]})",
     {"/steps/0/select/1", "selected twice"}},
    {"MoveTwice",
     nullptr,
     R"({"steps": [{"move": {"elements": ["7A3E1B20-0000-4000-8000-000000000401",
                                         "7A3E1B20-0000-4000-8000-000000000401"], "by": [1, 0]}}]})",
     {"/steps/0/move/elements/1", "moved twice"}},
    {"DeletionTwice",
     nullptr,
     R"({"steps": [{"delete": ["7A3E1B20-0000-4000-8000-000000000401", "7A3E1B20-0000-4000-8000-000000000401"]}]})",
     {"/steps/0/delete/1", "deleted twice"}},
    {"EditOfNoGuid",
     nullptr,
     R"({"steps": [{"wall end": {"wall": "W1", "to": [0, 1]}}]})",
     {"/steps/0/wall end/wall: \"W1\"", "not an element GUID"}},
    {"UnknownStep", nullptr, R"({"steps": [{"menu": 32511}, {"dance": 1}]})", {"/steps/1", "not a session step"}},
    {"UnknownCodePage", nullptr, R"({"steps": [{"code page": "EBCDIC"}]})", {"/steps/0/code page: \"EBCDIC\""}},
    {"UndoOfNoStep", nullptr, R"({"steps": [{"undo": 0}]})", {"/steps/0/undo: 0", "not an integer from 1"}},
    // Sessions with what hostsim does not read: without steps, or with a field it does not know.
    {"SessionWithoutSteps", nullptr, "{}", {"session.json", "/steps", "missing"}},
    {"UnknownSessionField",
     nullptr,
     R"({"steps": [], "comment": "x"})",
     {"/comment: \"x\"", "not a field of this object"}},
    {"UnknownFieldOfAFault",
     nullptr,
     R"({"steps": [{"fault": {"service": "ACAPI_Element_Change", "call": 1, "cod": 5}}]})",
     {"/steps/0/fault/cod: 5", "not a field of this object"}},
    {"FieldOfAnotherDialogStep",
     nullptr,
     R"({"steps": [{"answer": {"dialog": 32510, "steps": [{"click": 1, "item": 2}]}}]})",
     {"/steps/0/answer/steps/0/item: 2", "not a field of this object"}},
    {"UnknownFieldOfAnEdit",
     nullptr,
     R"({"steps": [{"slab level": {"slab": "7A3E1B20-0000-4000-8000-000000000501", "to": 3, "level": 2}}]})",
     {"/steps/0/slab level/level: 2", "not a field of this object"}},
};

// Works for any case type with a name member. gtest accepts letters and digits here and wants each
// name once per suite, so a new row needs a name without spaces or hyphens that no other row uses.
template <class Case>
std::string CaseName(const testing::TestParamInfo<Case>& tested)
{
    return tested.param.name;
}

// Each row becomes a test of its own that can be run alone, for example
// HostSim/RefusedFiles.ExitWithTwoAndOneLineBeforeAnythingRuns/NotJson.
INSTANTIATE_TEST_SUITE_P(HostSim, RefusedFiles, testing::ValuesIn(kRefusals), CaseName<Refusal>);

TEST(HostSim, RefusesALibraryContainerNestedTooDeepNamingIt)
{
    const Tests::TempFolder folder;
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the program starts.
    std::ofstream(folder.Path() / "deep.lcf")
        << R"({"format": "library container 1", "parts": )" + Nested(5000, "") + "}";
    json project = ExampleProject();
    // The braces make an array of one name, not a plain string.
    project["libraries"] = {"deep.lcf"};
    const Tests::ProcessResult run = Tests::RunHostSim(folder, project.dump(), kGoodSession);
    EXPECT_EQ(run.exitStatus, 2) << run.err;
    EXPECT_EQ(Lines(run.err), 1u) << run.err;
    // The path is one inside the container, so the message must name the library file and not the
    // project that refers to it.
    EXPECT_NE(run.err.find("deep.lcf: /parts/0/0"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("nested deeper than 256 levels"), std::string::npos) << run.err;
}

// An object of a part no library holds is kept, loaded and saved as it is, and named once, whether the
// project names its libraries or the add-on adds the first one.
TEST(HostSim, KeepsAnObjectWhosePartNoLibraryHoldsAndSaysSoOnce)
{
    constexpr const char* kForeignPart =
        "{11111111-2222-3333-4444-555555555555}-{00000000-0000-0000-0000-000000000000}";
    // The container is looked for in the folder of the path the macro holds, so the two must lie
    // side by side.
    const std::string container =
        (std::filesystem::path(TOLVANE_AC22_INT).parent_path() / "Quarn_Reinforcement.lcf").string();
    // The session asks for the library in both rounds. In the second one the project names it as
    // well, which gives the message two occasions to appear.
    for (const bool namesLibrary : {false, true}) {
        const Tests::TempFolder folder;
        json project = ExampleProject();
        if (namesLibrary)
            project["libraries"] = {container};
        project["elements"][0]["part"] = kForeignPart;
        const Tests::ProcessResult run = Tests::RunHostSim(
            folder, project.dump(), R"({"steps": [{"menu": "Load library / start toolbar"}]})", {"--save", "saved.json"});
        EXPECT_EQ(run.exitStatus, 0) << run.out << run.err;
        const std::string said = "library: no library holds the part of 1 object(s), kept as they are: "
                                 "7A3E1B20-0000-4000-8000-000000000101\n";
        // Equal first and last positions mean that the line does not occur twice. They are also
        // equal when it does not occur at all, as both are npos then, so the next check is needed
        // too.
        EXPECT_EQ(run.out.find(said), run.out.rfind(said)) << "once: " << run.out;
        EXPECT_NE(run.out.find(said), std::string::npos) << run.out;
        const json saved = ReadJson(folder.Path() / "saved.json");
        EXPECT_EQ(saved["elements"][0]["part"], kForeignPart);
        // The whole parameter set is compared with the one that went in, so a value reset or
        // recomputed for the unknown part would show.
        EXPECT_EQ(saved["elements"][0]["parameters"], project["elements"][0]["parameters"]);
    }
}

// Loading the library computes the objects of its parts; an object whose values its script cannot
// compute (lengths that add up beyond a double) keeps them, and the project saves and opens again.
TEST(HostSim, SavesAProjectWhoseObjectTheLibrarysScriptCannotCompute)
{
    const Tests::TempFolder folder;
    json project = ExampleProject();
    // A reference into project, so the change below is part of what project.dump() writes.
    json& rebar = project["elements"][0]["parameters"];
    // Each length fits a double, whose largest value is about 1.8e308, but their sum of 2e308 does
    // not and becomes infinity. JSON has no number for that, so a computed total could not be
    // saved and read back.
    rebar["ironData"] = {{1e308, 1e308}};
    // Guards the test's own premise: if the example counted one length here, nothing would
    // overflow and the test would pass without showing anything.
    ASSERT_EQ(rebar["ironType"][0][2], 2) << "both lengths count";
    const std::string loadLibrary = R"({"steps": [{"menu": "Load library / start toolbar"}]})";
    const Tests::ProcessResult run = Tests::RunHostSim(folder, project.dump(), loadLibrary, {"--save", "saved.json"});
    // An assertion, since the lines below read a file that a failed run may not have written.
    ASSERT_EQ(run.exitStatus, 0) << run.out << run.err;
    const json saved = ReadJson(folder.Path() / "saved.json");
    EXPECT_EQ(saved["elements"][0]["parameters"], rebar) << "its own values, and nothing computed from them";

    // The saved text has to be accepted as a project again, which a null or an infinite value
    // among the parameters would put at risk.
    const Tests::ProcessResult again = Tests::RunHostSim(folder, saved.dump(), loadLibrary, {"--save", "again.json"});
    EXPECT_EQ(again.exitStatus, 0) << again.out << again.err;
}

// A saved project opened again: what the second run makes gets GUIDs of its own, so nothing lands on
// what the first run made and the project saves again.
TEST(HostSim, ASavedProjectOpenedAgainHandsOutGuidsItDoesNotHold)
{
    const Tests::TempFolder folder;
    // The same session is played in both runs, on the example first and then on what the first run
    // saved. Each run reinforces the same slab, so the second has every occasion to repeat a GUID
    // of the first.
    const std::string reinforceTheSlab = R"({"steps": [
        {"menu": "Load library / start toolbar"}, {"select": ["7A3E1B20-0000-4000-8000-000000000501"]},
        {"answer": {"settings": {"parameters": {"strIronID": "S1"}}}},
        {"answer": {"dialog": 32520, "steps": [{"click": 1}]}}, {"palette": {"click": "Slab"}}]})";
    std::ifstream example(Tests::ExampleProject());
    // The default-constructed iterator marks the end of the stream, so the file is passed on byte
    // for byte, not parsed and dumped again.
    const Tests::ProcessResult first =
        Tests::RunHostSim(folder, std::string(std::istreambuf_iterator<char>(example), {}), reinforceTheSlab,
                          {"--save", "first.json"});
    ASSERT_EQ(first.exitStatus, 0) << first.out << first.err;
    std::ifstream saved(folder.Path() / "first.json");
    const Tests::ProcessResult second =
        Tests::RunHostSim(folder, std::string(std::istreambuf_iterator<char>(saved), {}), reinforceTheSlab,
                          {"--save", "second.json"});
    ASSERT_EQ(second.exitStatus, 0) << second.out << second.err;

    const json project = ReadJson(folder.Path() / "second.json");
    std::set<std::string> guids;
    // insert reports false for a value already in the set, so the failure names the repeated GUID
    // itself.
    for (const json& element : project["elements"])
        EXPECT_TRUE(guids.insert(element["guid"]).second) << element["guid"];
    // Found by its position in the example, which relies on saving to keep the order of the
    // elements.
    const json& slab = project["elements"][15];
    // Must hold before the two links are compared, as the next line reads both by index.
    ASSERT_EQ(slab["links"].size(), 2u) << "one object from each run";
    EXPECT_NE(slab["links"][0], slab["links"][1]);
}

// The copies in a saved project's detail drawings by the member each one's link names (the first 16
// bytes of its user data), each without its own GUID and link.
std::map<json, json> DetailCopiesByMember(const json& project)
{
    // json values have an order, so the 16 bytes can serve as a key as they are, without being
    // turned into a GUID's text.
    std::map<json, json> copies;
    // Taken by value because fields are erased from it below; the project passed in stays whole.
    for (json element : project["elements"]) {
        if (!element.contains("database"))
            continue;  // on the floor plan
        const json& link = element.at("userData").at("bytes");
        // A copy of its own, made before the erasures: link refers into element and dangles once
        // userData is gone. The link must hold at least 16 bytes, since the end of the range is
        // not checked.
        json member(link.begin(), link.begin() + 16);
        // GUIDs and links may differ between two runs that did the same work, so they are dropped
        // to let the remaining fields be compared for equality.
        element.erase("guid");
        element.erase("userData");
        // A second copy for the same member is not stored, and the failed insertion is reported
        // here; otherwise it would vanish from the map unnoticed.
        EXPECT_TRUE(copies.emplace(std::move(member), std::move(element)).second) << "one copy per member";
    }
    return copies;
}

// The first 16 bytes of the link an element of a saved project carries: for a member, its own GUID.
json LinkedMember(const json& project, const std::string& guid)
{
    for (const json& element : project["elements"]) {
        if (element["guid"] == guid) {
            // Returned as an array of bytes, the form of the keys in DetailCopiesByMember, so that
            // the result can be looked up there directly.
            const json& link = element.at("userData").at("bytes");
            return json(link.begin(), link.begin() + 16);
        }
    }
    // Does not stop the test by itself. The null returned next matches no member, so the caller's
    // lookup with at() throws and ends it.
    ADD_FAILURE() << "no element " << guid;
    return {};
}

// The shipped example makes beam B1 with its detail drawing, moves a member and edits the beam. Saved
// after the beam is made and opened again, the project keeps the links between the members and
// their copies, so the edit brings the copies up to date as it does when all runs at once.
TEST(HostSim, ABeamEditedAfterASaveAndAReopenBringsItsDetailCopiesUpToDate)
{
    const json steps = ReadJson(Tests::ExampleSession())["steps"];
    // The step that shows the detail drawings is the seam: the first run plays up to and including
    // it, the second run plays what follows. The comparison is with the whole step, so a change of
    // its wording or value in the example stops the test at the assertion below.
    const auto made = std::find(steps.begin(), steps.end(), json{{"show detail drawings", true}});
    ASSERT_NE(made, steps.end());
    // The end of a range is not part of it, hence made + 1 to include the step found.
    const json makeBeam{{"steps", json(steps.begin(), made + 1)}};
    // The second run is a new process, so the library and toolbar must be started again before the
    // remaining steps. The three inner braces stand for the array, the step object and its name
    // with its value.
    json editBeam{{"steps", {{{"menu", "Load library / start toolbar"}}}}};
    editBeam["steps"].insert(editBeam["steps"].end(), made + 1, steps.end());
    const std::string project = Tests::FileText(Tests::ExampleProject());

    // Two folders, because both ways of working save an edited.json and the two files are compared
    // at the end.
    const Tests::TempFolder once;
    const Tests::ProcessResult single =
        Tests::RunHostSim(once, project, Tests::FileText(Tests::ExampleSession()), {"--save", "edited.json"});
    ASSERT_EQ(single.exitStatus, 0) << single.out << single.err;
    const Tests::TempFolder twice;
    const Tests::ProcessResult first = Tests::RunHostSim(twice, project, makeBeam.dump(), {"--save", "made.json"});
    ASSERT_EQ(first.exitStatus, 0) << first.out << first.err;
    const Tests::ProcessResult second = Tests::RunHostSim(twice, Tests::FileText(twice.Path() / "made.json"),
                                                          editBeam.dump(), {"--save", "edited.json"});
    ASSERT_EQ(second.exitStatus, 0) << second.out << second.err;

    // The state between the two runs, kept to tell where the moved member's copy was before the
    // edit.
    const json beforeEdit = ReadJson(twice.Path() / "made.json");
    const std::map<json, json> copies = DetailCopiesByMember(ReadJson(twice.Path() / "edited.json"));
    // The run in one go is the yardstick: after a save and a reopening, the copies must be the
    // same member by member, apart from their GUIDs and links.
    EXPECT_EQ(copies, DetailCopiesByMember(ReadJson(once.Path() / "edited.json")));
    EXPECT_EQ(copies.size(), 6u) << "the member the edit added has its copy too";
    // Looked up in the state before the edit, and turned into link bytes because the maps are
    // keyed by those and not by the GUID's text.
    const json moved = LinkedMember(beforeEdit, "7A3E1B20-0000-4000-8000-000000000204");
    // Held by value, since the map it comes from is a temporary that is gone after this statement.
    const json movedBefore = DetailCopiesByMember(beforeEdit).at(moved)["position"];
    ASSERT_TRUE(copies.contains(moved));
    // Needed beside the comparison of the maps, which would also be equal if neither way had moved
    // the copy. The second coordinate must have grown by 0.1; the tolerance allows for rounding in
    // the sum.
    EXPECT_NEAR(copies.at(moved)["position"][1].get<double>(), movedBefore[1].get<double>() + 0.1, 1e-9)
        << "the copy followed its member";
}

// A session that is well formed and passes the reading, but has a step that cannot be carried out
// once it is played. This is what separates these cases from the refused files: the add-on is
// already loaded, and the exit status is 1 instead of 2.
struct NotAsWritten {
    const char* name;
    std::string session;
    // May be just the beginning of the message, as with "palette: " and "dialog 32510", because
    // the test searches for it right after "unanswered: " and does not look at what follows.
    std::string unanswered;  // what hostsim prints as unanswered
};

void PrintTo(const NotAsWritten& session, std::ostream* out) { *out << session.name; }

class SessionsNotPlayedAsWritten : public testing::TestWithParam<NotAsWritten> {};

// Plays each session on the unchanged example. The complaint is expected on standard output, among
// the other events of the session, and not on standard error, where refused files are reported.
TEST_P(SessionsNotPlayedAsWritten, UnloadTheAddOnAndExitWithOne)
{
    const Tests::TempFolder folder;
    const Tests::ProcessResult run =
        Tests::RunHostSim(folder, Tests::FileText(Tests::ExampleProject()), GetParam().session);
    EXPECT_EQ(run.exitStatus, 1) << run.out << run.err;
    EXPECT_NE(run.out.find("unanswered: " + GetParam().unanswered), std::string::npos) << run.out;
    // Unloading must be the very last thing printed, so a session that goes wrong still has to
    // reach the normal end of the run.
    EXPECT_TRUE(run.out.ends_with("load: Tolvane_AC22_int.so unloaded\n")) << run.out;
}

// Each value here can be read but not carried out. A move by 1e300 is a finite number, so it is
// turned down when the edit is tried; an arc angle of 7 is more than a full turn of about 6.283; a
// width of 1e6 exceeds the model's 100000 m. The GUID ending in 9FF has the right form but belongs
// to no element. Where it follows a GUID that does exist, the message must name the second one, so
// checking the first of a list would not be enough.
const NotAsWritten kNotAsWritten[] = {
    {"UnknownMenuItem", R"({"steps": [{"menu": "Dance"}]})", "no menu item Dance"},
    {"NoControlBesideTheLabel",
     R"({"steps": [{"menu": "Load library / start toolbar"}, {"palette": {"click": "Dance"}}]})", "palette: "},
    {"InteractionLeftUnanswered",
     R"({"steps": [{"menu": "Load library / start toolbar"}, {"palette": {"click": "Cutting List"}}]})",
     "dialog 32510"},
    {"MoveBeyondTheModel",
     R"({"steps": [{"move": {"elements": ["7A3E1B20-0000-4000-8000-000000000401"], "by": [0, 1e300]}}]})",
     "the host refused the edit: move"},
    {"WindowBeyondTheModel",
     R"({"steps": [{"add window": {"wall": "7A3E1B20-0000-4000-8000-000000000401", "position": 1, "sill": 0,
                                   "width": 1e6, "height": 1}}]})",
     "the host refused the edit: add window"},
    {"SlabArcOfAFullTurn",
     R"({"steps": [{"slab polygon": {"slab": "7A3E1B20-0000-4000-8000-000000000501",
                    "polygon": {"coords": [[0, 0], [1, 0], [1, 1], [0, 0]], "ends": [4], "arcs": [[1, 2, 7]]}}}]})",
     "the host refused the edit: slab polygon"},
    {"AnswerNeverAskedFor", R"({"steps": [{"answer": {"file": "cancel"}}]})", "1 queued answer(s) never asked for"},
    {"MenuIdZero", R"({"steps": [{"menu": 0}]})", "no menu item with id 0"},
    {"MenuIdTheAddOnLacks", R"({"steps": [{"menu": 32599}]})", "no menu item with id 32599"},
    {"SelectionOfNoElement",
     R"({"steps": [{"select": ["7A3E1B20-0000-4000-8000-000000000101", "7A3E1B20-0000-4000-8000-0000000009FF"]}]})",
     "no element 7A3E1B20-0000-4000-8000-0000000009FF to select"},
    // Edits of an element the project does not hold when the step is played.
    {"MoveOfNoElement",
     R"({"steps": [{"move": {"elements": ["7A3E1B20-0000-4000-8000-000000000401", "7A3E1B20-0000-4000-8000-0000000009FF"],
                             "by": [1, 0]}}]})",
     "no element 7A3E1B20-0000-4000-8000-0000000009FF for the edit: move"},
    {"WallEndOfNoElement",
     R"({"steps": [{"wall end": {"wall": "7A3E1B20-0000-4000-8000-0000000009FF", "to": [0, 1]}}]})",
     "no element 7A3E1B20-0000-4000-8000-0000000009FF for the edit: wall end"},
    {"SlabLevelOfNoElement",
     R"({"steps": [{"slab level": {"slab": "7A3E1B20-0000-4000-8000-0000000009FF", "to": 3}}]})",
     "no element 7A3E1B20-0000-4000-8000-0000000009FF for the edit: slab level"},
    {"SlabPolygonOfNoElement",
     R"({"steps": [{"slab polygon": {"slab": "7A3E1B20-0000-4000-8000-0000000009FF",
                    "polygon": {"coords": [[0, 0], [1, 0], [1, 1], [0, 0]], "ends": [4]}}}]})",
     "no element 7A3E1B20-0000-4000-8000-0000000009FF for the edit: slab polygon"},
    {"WindowInNoElement",
     R"({"steps": [{"add window": {"wall": "7A3E1B20-0000-4000-8000-0000000009FF", "position": 1, "sill": 0,
                                   "width": 1, "height": 1}}]})",
     "no element 7A3E1B20-0000-4000-8000-0000000009FF for the edit: add window"},
    {"DeletionOfNoElement",
     R"({"steps": [{"delete": ["7A3E1B20-0000-4000-8000-000000000401", "7A3E1B20-0000-4000-8000-0000000009FF"]}]})",
     "no element 7A3E1B20-0000-4000-8000-0000000009FF for the edit: delete"},
    {"ParametersOfNoElement",
     R"({"steps": [{"print parameters": {"element": "7A3E1B20-0000-4000-8000-0000000009FF", "names": ["A"]}}]})",
     "nothing to print at 7A3E1B20-0000-4000-8000-0000000009FF"},
    {"NothingToUndo", R"({"steps": [{"undo": 1}]})", "nothing to undo"},
    {"NothingToRedo", R"({"steps": [{"redo": 1}]})", "nothing to redo"},
};

// The same name function serves both tables, so the rules for row names hold here too.
INSTANTIATE_TEST_SUITE_P(HostSim, SessionsNotPlayedAsWritten, testing::ValuesIn(kNotAsWritten), CaseName<NotAsWritten>);

TEST(HostSim, ShowsRegularFilesOnlyAndUpToItsLimit)
{
    // All the files are made in the folder of the run, so the session can name them without a
    // path.
    const Tests::TempFolder folder;
    std::filesystem::create_directory(folder.Path() / "folder");
    // A pipe without a writer blocks whoever opens it for reading in the usual way. A program that
    // opened it before looking at its type would hang here until the time limit, which timedOut
    // would show.
    ASSERT_EQ(mkfifo((folder.Path() / "pipe").c_str(), 0600), 0);
    // 1048577 bytes, one more than the limit of 1048576, so a comparison off by one would show the
    // file.
    std::ofstream(folder.Path() / "big.txt") << std::string((1u << 20) + 1, 'x');
    // Three bytes with a tab in the middle: the output must count the tab as one byte yet print it
    // as a backslash and a t, which keeps the report on one line.
    std::ofstream(folder.Path() / "small.txt") << "a\tb";
    // No project is passed, as the steps need none. All five files are asked for in one session,
    // so a file that is not shown must not keep the next from its turn.
    const Tests::ProcessResult run =
        Tests::RunHostSim(folder, std::nullopt,
                          R"({"steps": [{"show file": "folder"}, {"show file": "pipe"}, {"show file": "big.txt"},
                      {"show file": "small.txt"}, {"show file": "missing.txt"}]})");
    // A file that is missing or not shown is an answer to the step, not a failure of the session,
    // hence status 0.
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_FALSE(run.timedOut) << "a pipe is never opened";
    // Checks that each line is present, not their order or what stands between them.
    for (const char* line :
         {"file: \"folder\" is not a regular file; not shown", "file: \"pipe\" is not a regular file; not shown",
          "file: \"big.txt\" is larger than 1048576 bytes; not shown", "file: \"small.txt\" holds 3 bytes: a\\tb",
          "file: no file \"missing.txt\""})
        EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
}

}  // namespace
