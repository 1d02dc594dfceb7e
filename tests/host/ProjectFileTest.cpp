/*
 * Checks that a project written by SaveProject comes back from LoadProject unchanged, and that
 * both refuse what they cannot handle. Projects are put together by hand, by ProjectBuilder or by
 * the benchmark's generator, saved into a temporary folder and read again. Two comparisons carry
 * most tests: ExpectSavedProjectLoadsAsItWas compares the text of two successive saves, and
 * ExpectSameProject compares the elements field by field, with numbers to the bit. Others look
 * into the saved JSON to see what was left out because the part's defaults give it back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <numeric>

#include "GS/Guid.hpp"
#include "HostSimRun.hpp"
#include "Model/Guids.hpp"
#include "Model/LibraryContainer.hpp"
#include "Model/ProjectFile.hpp"
#include "Model/StoredRecordJson.hpp"
#include "ObjectLibrary.hpp"
#include "ProjectBuilder.hpp"
#include "TempFolder.hpp"
#include "Workload.hpp"

namespace {

using Model::NumberArray;
using Model::TextArray;

std::string FileText(const std::filesystem::path& file)
{
    // Binary mode keeps line ends untranslated, which the byte-for-byte comparisons depend on.
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

TEST(ProjectFile, KeepsObjectsAndTheLibraryListThroughASaveAndALoad)
{
    const Tests::TempFolder folder;
    Model::Project project = Model::Project::Empty();
    // Only the location is given and the list of parts is empty, so the parts counted at the end
    // can have come only from reading the container again.
    project.libraries.push_back({Tests::ShippedContainer(Tests::Build::English22), {}});
    Model::Element object;
    object.head = {API_ObjectID, Model::NewGuid(), 1, 0, {}};
    object.database = project.currentDatabase;
    // Letters outside ASCII, here and in ironID, show that text survives the change of encoding to
    // the file and back.
    object.elementId = u"Koszorú-1";
    // After the parameters come the position, level, angle, mirroring and the sizes a and b. The
    // parameters cover text, a number, a 2 by 3 number array, a text array and an empty array.
    object.object = {"{E8ED93DE-890E-432B-9577-11DECF17D56F}-{00000000-0000-0000-0000-000000000000}",
                     {{"strIronID", u"K1"},
                      {"bIsListing", 1.0},
                      {"ironPos", NumberArray{2, 3, {0, 0, 0, 1.5, 0.25, 3}}},
                      {"ironID", TextArray{2, 1, {u"K1 - A1", u"K1 - Ø2"}}},
                      {"ironRotate", NumberArray{}}},
                     {4.5, -1.25},
                     0.75,
                     1.5,
                     true,
                     6.0,
                     0.3};
    project.AddElement(object);

    Model::SaveProject(project, folder.Path() / "project.json");
    const Model::Project loaded = Model::LoadProject(folder.Path() / "project.json");

    ASSERT_EQ(loaded.elements.size(), 1u);
    const Model::Element& read = loaded.elements[0];
    EXPECT_EQ(read.head.guid, object.head.guid);
    EXPECT_EQ(read.elementId, object.elementId);
    EXPECT_EQ(read.object.libraryPart, object.object.libraryPart);
    EXPECT_EQ(read.object.position.x, 4.5);
    EXPECT_EQ(read.object.position.y, -1.25);
    EXPECT_EQ(read.object.level, 0.75);
    EXPECT_EQ(read.object.angle, 1.5);
    EXPECT_TRUE(read.object.mirrored);
    EXPECT_EQ(read.object.a, 6.0);
    EXPECT_EQ(read.object.b, 0.3);
    // Values are looked up by name, so this test does not depend on the order of the loaded list.
    for (const Model::Parameter& parameter : object.object.parameters) {
        const Model::Parameter* readBack = Model::FindParameter(read.object.parameters, parameter.name);
        ASSERT_NE(readBack, nullptr) << parameter.name;
        EXPECT_EQ(readBack->value, parameter.value) << parameter.name;
    }
    ASSERT_EQ(loaded.libraries.size(), 1u);
    EXPECT_EQ(loaded.libraries[0].location, Tests::ShippedContainer(Tests::Build::English22));
    EXPECT_EQ(loaded.libraries[0].parts.size(), 9u) << "the container is read again";
}

TEST(ProjectFile, NamesLibrariesFromTheSavedFilesFolderSoTheProjectMovesWithThem)
{
    const Tests::TempFolder folder;
    const std::filesystem::path first = folder.Path() / "first";
    std::filesystem::create_directories(first / "libraries");
    std::filesystem::copy_file(Tests::ShippedContainer(Tests::Build::English22), first / "libraries" / "Parts.lcf");
    Model::Project project = Model::Project::Empty();
    // The library is loaded from the copy inside the folder that will move, not from the shipped
    // container.
    project.libraries.push_back(Model::LoadLibraryContainer(first / "libraries" / "Parts.lcf"));
    std::filesystem::create_directory(first / "saved");
    Model::SaveProject(project, first / "saved" / "project.json");
    // The stored path starts from the folder of the project file: from first/saved it goes up one
    // level and into libraries.
    EXPECT_NE(FileText(first / "saved" / "project.json").find(R"("../libraries/Parts.lcf")"), std::string::npos);

    // After the move the old path no longer exists, so a project that had stored it in full could
    // not find its library.
    std::filesystem::rename(first, folder.Path() / "moved");
    const Model::Project moved = Model::LoadProject(folder.Path() / "moved" / "saved" / "project.json");
    ASSERT_EQ(moved.libraries.size(), 1u);
    EXPECT_EQ(moved.libraries[0].location,
              std::filesystem::weakly_canonical(folder.Path() / "moved" / "libraries" / "Parts.lcf"));
}

TEST(ProjectFile, GivesAnObjectItsPartsDefaultsForWhatItLeavesOut)
{
    const Tests::TempFolder folder;
    const auto container = Tests::ShippedContainer(Tests::Build::English22);
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before it is loaded.
    std::ofstream(folder.Path() / "project.json") << R"({"libraries": [")" << container.string() << R"("],
        "elements": [{"type": 6, "guid": "7A3E1B20-0000-4000-8000-000000000101",
                      "part": "{434FA5A5-73EE-EA48-86F8-0C2C74F2AEE5}-{00000000-0000-0000-0000-000000000000}",
                      "parameters": {"ironListName": "B1", "ironType": [1, 1, 1, 12], "ironStringData": [],
                                     "bDataInput": "not a number"}}]})";
    const Model::Project project = Model::LoadProject(folder.Path() / "project.json");
    const Model::ParameterList parameters = project.ParametersOf(project.elements.at(0));
    // Dereferences the result without a check, so it may be asked only for names the merged list
    // holds.
    const auto value = [&](const char* name) { return Model::FindParameter(parameters, name)->value; };
    EXPECT_EQ(value("ironListName"), Model::ParameterValue(u"B1"));
    // A flat JSON array becomes a single row, here 1 by 4.
    EXPECT_EQ(value("ironType"), Model::ParameterValue(NumberArray{1, 4, {1, 1, 1, 12}}));
    EXPECT_EQ(value("ironStringData"), Model::ParameterValue(TextArray{})) << "an empty array takes the declared form";
    EXPECT_EQ(value("bDataInput"), Model::ParameterValue(0.0)) << "a value of another form is not taken";
    // The file does not mention this parameter, so the value comes from the part.
    EXPECT_EQ(value("minApiVersion"), Model::ParameterValue(206.0));
}

TEST(ProjectFile, RefusesALibraryItCannotRead)
{
    const Tests::TempFolder folder;
    // The named container does not exist beside the project file.
    std::ofstream(folder.Path() / "project.json") << R"({"libraries": ["Missing.lcf"]})";
    EXPECT_THROW(Model::LoadProject(folder.Path() / "project.json"), Model::ProjectFileError);
    std::ofstream(folder.Path() / "bad.json")
        << R"({"elements": [{"type": 6, "guid": "7A3E1B20-0000-4000-8000-000000000101",
        "parameters": {"ironType": [[1, 2], [3]]}}]})";
    // Rows of two and one values cannot form a rectangular array, so the load fails instead of
    // filling the gap.
    EXPECT_THROW(Model::LoadProject(folder.Path() / "bad.json"), Model::ProjectFileError);
}

// Saved once, loaded and saved again: the second file is the first, byte for byte.
void ExpectSavedProjectLoadsAsItWas(const Model::Project& project, const Tests::TempFolder& folder)
{
    // The project is not compared with the file it was first loaded from, whose layout may differ,
    // but with its own first save. If loading lost or altered something that is saved, the second
    // text would differ.
    Model::SaveProject(project, folder.Path() / "first.json");
    Model::SaveProject(Model::LoadProject(folder.Path() / "first.json"), folder.Path() / "second.json");
    EXPECT_EQ(FileText(folder.Path() / "second.json"), FileText(folder.Path() / "first.json"));
}

TEST(ProjectFile, SavesProjectsThatLoadAgainAsTheyWere)
{
    const Tests::TempFolder folder;
    ExpectSavedProjectLoadsAsItWas(Model::LoadProject(Tests::ExampleProject()), folder);

    Host::Application host;
    Tests::ProjectBuilder project(host);
    // Two flags on one layer show that the combination is kept, not just one of them.
    const Int16 locked = project.AddLayer("Locked", Model::kLayerLocked | Model::kLayerHidden);
    const Int16 upper = project.AddStory("Upper floor", 3.0);
    project.Place(Tests::Part::Rebar, {.at = {1, 2}, .layer = locked, .story = upper, .id = u"Ő1"});
    project.Place(Tests::Part::Beam, {.at = {-4.5, 0.25}, .angle = 1.5, .mirrored = true, .id = u"G1"});
    project.Place(Tests::Part::List, {.at = {8, 0}});
    project.OpenWindow(project.AddDetailDrawing(u"G1 beam", u"G1"));
    // Placed while the detail drawing is open, so the file has to keep both an element outside the
    // floor plan and the current window.
    project.Place(Tests::Part::Stirrup, {.at = {0, 0}, .quality = u"B500B"});
    ExpectSavedProjectLoadsAsItWas(host.Project(), folder);
}

TEST(ProjectFile, WritesNothingThatWouldNotLoadAgain)
{
    const Tests::TempFolder folder;
    Host::Application host;
    Tests::ProjectBuilder builder(host);
    const API_Guid rebar = builder.Place(Tests::Part::Rebar);
    // A copy, which each case below copies again.
    const Model::Project sound = host.Project();
    // Every case starts from the same sound project and makes one change, so a refusal can be
    // traced to that change alone.
    const auto changed = [&](auto change) {
        Model::Project project = sound;
        change(project);
        return project;
    };
    // The cases in order: a number that is NaN, one that is infinite, a guid used twice, a layer
    // used twice, half a surrogate pair, a layer that does not exist, a finite position that is
    // too far out, a name that is not valid UTF-8, a story that does not exist, an unknown
    // platform sign, and a user data record that is too long.
    const Model::Project unsaved[] = {
        changed([&](Model::Project& p) {
            p.FindElement(rebar)->object.parameters.push_back(
                {"ironData", NumberArray{1, 2, {1.0, std::numeric_limits<double>::quiet_NaN()}}});
        }),
        changed([&](Model::Project& p) {
            p.FindElement(rebar)->object.position.x = std::numeric_limits<double>::infinity();
        }),
        changed([](Model::Project& p) { p.elements.push_back(p.elements.front()); }),
        changed([](Model::Project& p) { p.layers.push_back(p.layers.front()); }),
        changed([&](Model::Project& p) { p.FindElement(rebar)->elementId = std::u16string(1, u'\xD800'); }),
        changed([&](Model::Project& p) { p.FindElement(rebar)->head.layer = 9; }),
        changed([&](Model::Project& p) { p.FindElement(rebar)->object.position.x = 1e6; }),
        changed([](Model::Project& p) { p.layers.front().name = "\xC3"; }),
        changed([](Model::Project& p) { p.currentStory = 9; }),
        changed([&](Model::Project& p) {
            p.FindElement(rebar)->userData = Model::UserData{1, 0x1234, 0, {}};
        }),
        changed([&](Model::Project& p) {
            // 65537 is one byte more than 64 KiB.
            p.FindElement(rebar)->userData =
                Model::UserData{1, GS_Win_Platform_Sign, 0, std::vector<unsigned char>(65537)};
        }),
    };
    for (const Model::Project& project : unsaved) {
        EXPECT_THROW(Model::SaveProject(project, folder.Path() / "unsaved.json"), Model::ProjectSaveError);
        // A refused save must not leave even part of a file. The cases share one name, so a file
        // left by one would make the later ones fail too.
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "unsaved.json"));
    }
}

// Equal to the last bit: a negative zero is no zero.
bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool SameValue(const Model::ParameterValue& a, const Model::ParameterValue& b)
{
    const auto sameNumbers = [](const std::vector<double>& x, const std::vector<double>& y) {
        return std::equal(x.begin(), x.end(), y.begin(), y.end(), SameBits);
    };
    // A number and a text differ whatever they hold. The check also guards the std::get calls
    // below, which throw if b holds another type.
    if (a.index() != b.index())
        return false;
    if (const auto* number = std::get_if<double>(&a))
        return SameBits(*number, std::get<double>(b));
    // The shape counts as well as the values: 1 by 4 and 2 by 2 with the same four numbers are
    // different.
    if (const auto* numbers = std::get_if<NumberArray>(&a)) {
        const auto& other = std::get<NumberArray>(b);
        return numbers->rows == other.rows && numbers->columns == other.columns &&
               sameNumbers(numbers->values, other.values);
    }
    // Only values without floating-point numbers get this far, where plain equality is exact.
    return a == b;
}

// The project as a user and the add-on see it: every element, each object with its parameters as its
// part gives them.
void ExpectSameProject(const Model::Project& loaded, const Model::Project& saved)
{
    // Stops here on a difference, as the loop indexes both lists by the same number. A failed
    // ASSERT leaves only this function, and the calling test goes on.
    ASSERT_EQ(loaded.elements.size(), saved.elements.size());
    for (std::size_t i = 0; i < saved.elements.size(); ++i) {
        const Model::Element& mine = loaded.elements[i];
        const Model::Element& theirs = saved.elements[i];
        const auto where = ::testing::Message() << "element " << i;
        ASSERT_EQ(mine.head.typeID, theirs.head.typeID) << where;
        EXPECT_EQ(mine.head.guid, theirs.head.guid) << where;
        EXPECT_EQ(mine.head.layer, theirs.head.layer) << where;
        EXPECT_EQ(mine.head.floorInd, theirs.head.floorInd) << where;
        EXPECT_EQ(mine.database, theirs.database) << where;
        EXPECT_EQ(mine.elementId, theirs.elementId) << where;
        EXPECT_EQ(mine.links, theirs.links) << where;
        EXPECT_EQ(mine.head.groupGuid, theirs.head.groupGuid) << where;
        EXPECT_EQ(mine.userData, theirs.userData) << where;
        EXPECT_EQ(mine.object.libraryPart, theirs.object.libraryPart) << where;
        EXPECT_EQ(mine.object.mirrored, theirs.object.mirrored) << where;
        // Gathered into arrays so that all six are compared by their bits; EXPECT_EQ would take
        // -0.0 for 0.0.
        const double placed[] = {mine.object.position.x, mine.object.position.y, mine.object.level,
                                     mine.object.angle,      mine.object.a,          mine.object.b};
        const double asSaved[] = {theirs.object.position.x, theirs.object.position.y, theirs.object.level,
                                      theirs.object.angle,      theirs.object.a,          theirs.object.b};
        EXPECT_TRUE(std::equal(std::begin(placed), std::end(placed), std::begin(asSaved), SameBits)) << where;
        // The returned reference may point into the scratch list, so each call has its own and
        // both live until the comparison ends.
        Model::ParameterList scratch;
        Model::ParameterList savedScratch;
        const Model::ParameterList& parameters = loaded.ReadParameters(mine, scratch);
        const Model::ParameterList& savedParameters = saved.ReadParameters(theirs, savedScratch);
        ASSERT_EQ(parameters.size(), savedParameters.size()) << where;
        // Compared position by position, so the order of the parameters has to survive as well.
        for (std::size_t p = 0; p < parameters.size(); ++p) {
            EXPECT_EQ(parameters[p].name, savedParameters[p].name) << where;
            EXPECT_TRUE(SameValue(parameters[p].value, savedParameters[p].value)) << where << " " << parameters[p].name;
        }
    }
}

nlohmann::json SavedJson(const std::filesystem::path& file) { return nlohmann::json::parse(FileText(file)); }

TEST(ProjectFile, SavesCompactlyWhatAnObjectsPartDoesNotGiveBackAndLoadsItAsItWas)
{
    const Tests::TempFolder folder;
    Host::Application host;
    Tests::ProjectBuilder builder(host);
    builder.Place(Tests::Part::Rebar, {.at = {1, 2}, .id = u"A1"});
    const Model::Project& project = host.Project();
    ASSERT_EQ(project.elements.size(), 1u);
    const Model::Element& rebar = project.elements.front();
    const Model::LibraryPart* part = project.LibraryPartAt(project.PartIndexOf(rebar.object));
    ASSERT_NE(part, nullptr);
    // The object holds each declared value itself, so a value missing from the file was left out
    // by the save and not by the placement. The lookup by name below also relies on this.
    ASSERT_EQ(rebar.object.parameters.size(), part->parameters.size()) << "placed with its part's whole list";

    Model::SaveProject(project, folder.Path() / "project.json");

    const std::string text = FileText(folder.Path() / "project.json");
    // The first line break is the last character of the file. Without any, find returns npos and
    // the check fails.
    EXPECT_EQ(text.find('\n'), text.size() - 1) << "one line";
    EXPECT_EQ(text.find("\": "), std::string::npos) << "no spaces between the values";
    const nlohmann::json saved = SavedJson(folder.Path() / "project.json")["elements"][0];
    for (const Model::Parameter& declared : part->parameters) {
        const Model::Parameter* own = Model::FindParameter(rebar.object.parameters, declared.name);
        // A value is written exactly when it differs in its bits from the part's default.
        EXPECT_EQ(saved["parameters"].contains(declared.name), !SameValue(own->value, declared.value)) << declared.name;
    }
    // These still have their default values, so they are left out and the load must fill them in
    // again.
    for (const char* field : {"layer", "story", "database", "level", "angle", "mirrored"})
        EXPECT_FALSE(saved.contains(field)) << field;
    ExpectSameProject(Model::LoadProject(folder.Path() / "project.json"), project);
}

TEST(ProjectFile, KeepsEveryFieldToTheBitThroughASaveAndALoad)
{
    const Tests::TempFolder folder;
    Host::Application host;
    Tests::ProjectBuilder builder(host);
    const Int16 layer = builder.AddLayer("Second");
    const Int16 story = builder.AddStory("Upper floor", 3.0);
    // The placements range from nothing given, through negative zeros and everything moved, to
    // sizes of 1, another layer and story, and parameters of the object's own. A save that
    // compared with plain equality would take -0.0 for the default 0.0 and lose its sign.
    const Tests::Placement placements[] = {
        {},
        {.at = {-0.0, 0.0}, .level = -0.0, .angle = -0.0},
        {.at = {0.0, 1.0}, .level = 1.0, .angle = 2.0, .mirrored = true, .a = 1.5, .b = 2.5},
        {.a = 1.0, .b = 1.0, .layer = layer, .story = story},
        {.parameters = {{"dummy", -0.0}, {"nPieces", 1.0}, {"strIronQuality", u"B500B"}}},
    };
    for (const Tests::Placement& placement : placements)
        builder.Place(Tests::Part::Rebar, placement);
    builder.OpenWindow(builder.AddDetailDrawing(u"Detail", u"D1"));
    builder.Place(Tests::Part::Stirrup, {.at = {3, 4}});
    Model::Project project = host.Project();
    // Cuts the list after placing. The values now missing have to read the same from the part
    // before and after the load.
    project.elements.front().object.parameters.resize(2);  // an object holding only some of its values

    Model::SaveProject(project, folder.Path() / "project.json");
    ExpectSameProject(Model::LoadProject(folder.Path() / "project.json"), project);
}

// The link records of a detail drawing's copies and their members, and the groups elements belong
// to: every field at its limits, kept to the byte and saved again as the same text.
TEST(ProjectFile, KeepsUserDataAndGroupsThroughASaveAndALoad)
{
    const Tests::TempFolder folder;
    Host::Application host;
    Tests::ProjectBuilder builder(host);
    std::vector<unsigned char> everyByte(256);
    // Fills in the values 0 to 255, so each possible byte occurs once.
    std::iota(everyByte.begin(), everyByte.end(), 0);
    // The versions include both ends of a signed 16-bit number, and the flags reach the largest
    // unsigned 32-bit value, 4294967295. The data runs from no bytes at all to exactly the size
    // limit.
    const Model::UserData records[] = {
        {256, GS_Win_Platform_Sign, 0, std::vector<unsigned char>(48, 7)},
        {-32768, GS_Mac_Platform_Sign, 4294967295u, everyByte},
        {32767, GS_Win_Platform_Sign, 1, {}},
        {0, GS_Mac_Platform_Sign, 0, std::vector<unsigned char>(Model::kStoredRecordSizeLimit, 255)},
    };
    std::vector<API_Guid> carriers;
    for (std::size_t i = 0; i < std::size(records); ++i)
        carriers.push_back(builder.Place(Tests::Part::Rebar, {.at = {double(i), 0}}));
    // Placed after the carriers, so its index in the saved list is carriers.size(), which the
    // check of the JSON uses.
    const API_Guid plain = builder.Place(Tests::Part::Rebar);
    // The user data and groups are set on this copy; the host's own project stays as it was.
    Model::Project project = host.Project();
    for (std::size_t i = 0; i < carriers.size(); ++i)
        project.FindElement(carriers[i])->userData = records[i];
    const API_Guid group = GS::Guid::FromText("7A3E1B20-0000-4000-8000-0000000009A1")->ToAPIGuid();
    // Two elements share the group, since a group of one would not show that both references stay
    // the same.
    project.FindElement(carriers[0])->head.groupGuid = group;
    project.FindElement(carriers[1])->head.groupGuid = group;

    Model::SaveProject(project, folder.Path() / "project.json");
    const Model::Project loaded = Model::LoadProject(folder.Path() / "project.json");
    ExpectSameProject(loaded, project);
    ExpectSavedProjectLoadsAsItWas(loaded, folder);

    const nlohmann::json saved = SavedJson(folder.Path() / "project.json")["elements"];
    // Parsed JSON is compared by content, so the line breaks in the expected text do not matter.
    // The record is written as plain numbers, with the platform sign as two letters.
    EXPECT_EQ(saved[0]["userData"],
              nlohmann::json::parse(R"({"version": 256, "platform": "WW", "flags": 0, "bytes": [7, 7, 7, 7, 7, 7,
              7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7,
              7, 7, 7, 7, 7, 7, 7, 7]})"));
    EXPECT_EQ(saved[1]["group"], "7A3E1B20-0000-4000-8000-0000000009A1");
    EXPECT_EQ(saved[1]["userData"]["platform"], "MM");
    const nlohmann::json& none = saved[carriers.size()];
    EXPECT_FALSE(none.contains("userData")) << "an element without user data saves none";
    EXPECT_FALSE(none.contains("group")) << "nor a group it does not belong to";
    // A record that is absent must load as absent, not as an empty one like that of the third
    // carrier.
    EXPECT_FALSE(loaded.FindElement(plain)->userData.has_value());
}

TEST(ProjectFile, SavesEveryValueOfAnObjectWhosePartNoLibraryHolds)
{
    const Tests::TempFolder folder;
    Host::Application host;
    Tests::ProjectBuilder builder(host);
    builder.Place(Tests::Part::Rebar);
    Model::Project project = host.Project();
    Model::Element& rebar = project.elements.front();
    // No library holds this part, so there are no defaults to compare with, and a value left out
    // of the file would be lost.
    rebar.object.libraryPart = "{11111111-2222-3333-4444-555555555555}-{00000000-0000-0000-0000-000000000000}";

    Model::SaveProject(project, folder.Path() / "project.json");

    EXPECT_EQ(SavedJson(folder.Path() / "project.json")["elements"][0]["parameters"].size(),
              rebar.object.parameters.size());
    ExpectSameProject(Model::LoadProject(folder.Path() / "project.json"), project);
}

// The largest plan of the benchmark's cutting list, every rebar with its part's whole list as the
// add-on leaves it: indented and whole it came to more than the host opened.
TEST(ProjectFile, APlanOfTheBenchmarksLargestSizeOpensAgainAsItWasSaved)
{
    const Tests::TempFolder folder;
    // Built directly by the benchmark's generator, not through a host.
    const Model::Project plan = Bench::ListedProject({"plan", 200'000, 200, Bench::IdMode::FewPerShape, true},
                                                     Tests::ShippedContainer(Tests::Build::English22));
    Model::SaveProject(plan, folder.Path() / "plan.json");
    // Makes sure the file is larger than 64 MiB (67,108,864 bytes); with a smaller one the load
    // below would prove nothing about large files.
    EXPECT_GT(std::filesystem::file_size(folder.Path() / "plan.json"), std::uintmax_t{64} << 20);
    ExpectSameProject(Model::LoadProject(folder.Path() / "plan.json"), plan);
}

}  // namespace
