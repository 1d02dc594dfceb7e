#include <gtest/gtest.h>

#include <fstream>

#include "Model/Guids.hpp"
#include "Model/ProjectFile.hpp"
#include "ObjectLibrary.hpp"
#include "TempFolder.hpp"

namespace {

using Model::NumberArray;
using Model::TextArray;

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

}  // namespace
