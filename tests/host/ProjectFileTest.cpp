#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <limits>

#include "HostSimRun.hpp"
#include "Model/Guids.hpp"
#include "Model/LibraryContainer.hpp"
#include "Model/ProjectFile.hpp"
#include "ObjectLibrary.hpp"
#include "ProjectBuilder.hpp"
#include "TempFolder.hpp"

namespace {

using Model::NumberArray;
using Model::TextArray;

std::string FileText(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

TEST(ProjectFile, KeepsObjectsAndTheLibraryListThroughASaveAndALoad)
{
    const Tests::TempFolder folder;
    Model::Project project = Model::Project::Empty();
    project.libraries.push_back({Tests::ShippedContainer(Tests::Build::English22), {}});
    Model::Element object;
    object.head = {API_ObjectID, Model::NewGuid(), 1, 0, {}};
    object.database = project.currentDatabase;
    object.elementId = u"Koszorú-1";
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
    project.libraries.push_back(Model::LoadLibraryContainer(first / "libraries" / "Parts.lcf"));
    std::filesystem::create_directory(first / "saved");
    Model::SaveProject(project, first / "saved" / "project.json");
    EXPECT_NE(FileText(first / "saved" / "project.json").find(R"("../libraries/Parts.lcf")"), std::string::npos);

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
    std::ofstream(folder.Path() / "project.json") << R"({"libraries": [")" << container.string() << R"("],
        "elements": [{"type": 6, "guid": "7A3E1B20-0000-4000-8000-000000000101",
                      "part": "{434FA5A5-73EE-EA48-86F8-0C2C74F2AEE5}-{00000000-0000-0000-0000-000000000000}",
                      "parameters": {"ironListName": "B1", "ironType": [1, 1, 1, 12], "ironStringData": [],
                                     "bDataInput": "not a number"}}]})";
    const Model::Project project = Model::LoadProject(folder.Path() / "project.json");
    const Model::ParameterList parameters = project.ParametersOf(project.elements.at(0));
    const auto value = [&](const char* name) { return Model::FindParameter(parameters, name)->value; };
    EXPECT_EQ(value("ironListName"), Model::ParameterValue(u"B1"));
    EXPECT_EQ(value("ironType"), Model::ParameterValue(NumberArray{1, 4, {1, 1, 1, 12}}));
    EXPECT_EQ(value("ironStringData"), Model::ParameterValue(TextArray{})) << "an empty array takes the declared form";
    EXPECT_EQ(value("bDataInput"), Model::ParameterValue(0.0)) << "a value of another form is not taken";
    EXPECT_EQ(value("minApiVersion"), Model::ParameterValue(206.0));
}

TEST(ProjectFile, RefusesALibraryItCannotRead)
{
    const Tests::TempFolder folder;
    std::ofstream(folder.Path() / "project.json") << R"({"libraries": ["Missing.lcf"]})";
    EXPECT_THROW(Model::LoadProject(folder.Path() / "project.json"), Model::ProjectFileError);
    std::ofstream(folder.Path() / "bad.json")
        << R"({"elements": [{"type": 6, "guid": "7A3E1B20-0000-4000-8000-000000000101",
        "parameters": {"ironType": [[1, 2], [3]]}}]})";
    EXPECT_THROW(Model::LoadProject(folder.Path() / "bad.json"), Model::ProjectFileError);
}

// Saved once, loaded and saved again: the second file is the first, byte for byte.
void ExpectSavedProjectLoadsAsItWas(const Model::Project& project, const Tests::TempFolder& folder)
{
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
    const Int16 locked = project.AddLayer("Locked", Model::kLayerLocked | Model::kLayerHidden);
    const Int16 upper = project.AddStory("Upper floor", 3.0);
    project.Place(Tests::Part::Rebar, {.at = {1, 2}, .layer = locked, .story = upper, .id = u"Ő1"});
    project.Place(Tests::Part::Beam, {.at = {-4.5, 0.25}, .angle = 1.5, .mirrored = true, .id = u"G1"});
    project.Place(Tests::Part::List, {.at = {8, 0}});
    project.OpenWindow(project.AddDetailDrawing(u"G1 beam", u"G1"));
    project.Place(Tests::Part::Stirrup, {.at = {0, 0}, .quality = u"B500B"});
    ExpectSavedProjectLoadsAsItWas(host.Project(), folder);
}

TEST(ProjectFile, WritesNothingThatWouldNotLoadAgain)
{
    const Tests::TempFolder folder;
    Host::Application host;
    Tests::ProjectBuilder builder(host);
    const API_Guid rebar = builder.Place(Tests::Part::Rebar);
    const Model::Project sound = host.Project();
    const auto changed = [&](auto change) {
        Model::Project project = sound;
        change(project);
        return project;
    };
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
    };
    for (const Model::Project& project : unsaved) {
        EXPECT_THROW(Model::SaveProject(project, folder.Path() / "unsaved.json"), Model::ProjectSaveError);
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "unsaved.json"));
    }
}

}  // namespace
