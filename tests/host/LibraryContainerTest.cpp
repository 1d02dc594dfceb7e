/*
 * Checks the library containers that ship with the add-on and the loader that reads them. Tables
 * state which parameters a part must have and in what form, and the parameterized test compares
 * them with the loaded container of a build. Another test sets the two language containers side by
 * side. The last two write small containers to a temporary folder, to see what the loader refuses
 * and how it types arrays that have no elements.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "Model/LibraryContainer.hpp"
#include "ObjectLibrary.hpp"
#include "TempFolder.hpp"

namespace {

using Tests::Build;

// The order must match the alternatives of Model::ParameterValue, because ExpectDeclared compares
// the enumerator's number with the variant's index. Numbers, for example, is 2 and must be the
// index of NumberArray.
enum class Form { Number, Text, Numbers, Texts };

// What a part must declare for one parameter: its name and form, and for some number arrays a
// width. Values aren't part of it.
struct Declaration {
    const char* name;
    Form form;
    Int32 columns = -1;  // the columns of an array whose width is fixed
};

// Checked for each part in addition to the group it belongs to.
const std::vector<Declaration> kEveryPart{{"minApiVersion", Form::Number}, {"maxApiVersion", Form::Number}};

// Shared by the five parts that point to it in kParts. Arrays listed without a column count are
// checked for their form alone.
const std::vector<Declaration> kRebarType{
    {"dummy", Form::Number},
    {"ironType", Form::Numbers, 4},
    {"ironData", Form::Numbers},
    {"ironExtraData", Form::Numbers, 10},
    {"ironListingData", Form::Numbers, 5},
    {"strIronID", Form::Text},
    {"strIronQuality", Form::Text},
    {"bFilterLength", Form::Number},
    {"bIsListing", Form::Number},
    {"symbPos", Form::Numbers, 3},
    {"bIronPlacedManual", Form::Number},
    {"bOnlyOneBar", Form::Number},
    {"iPosition", Form::Number},
    {"et_thickness", Form::Number},
    {"wall_reinforcement", Form::Number},
    {"et_coords", Form::Numbers},
    {"et_whole_poly", Form::Numbers, 8},
};

// Shared by rf_column, rf_beam and rf_crowning. Here ironType has no fixed width, unlike in
// kRebarType, where it has four columns.
const std::vector<Declaration> kComplex{
    {"strIronID", Form::Text},        {"ironType", Form::Numbers},        {"ironData", Form::Numbers},
    {"ironExtraData", Form::Numbers}, {"ironListingData", Form::Numbers}, {"ironPos", Form::Numbers},
    {"ironMinMax", Form::Numbers, 6}, {"ironRotate", Form::Numbers},      {"ironMirrored", Form::Numbers},
    {"ironID", Form::Texts},          {"IronQualityData", Form::Texts},   {"bIsListing", Form::Number},
    {"bApiGenerated", Form::Number},  {"bShowSection", Form::Number},     {"ironBounding", Form::Numbers, 4},
};

const std::vector<Declaration> kCuttingList{
    {"ironStringData", Form::Texts},  {"ironType", Form::Numbers},        {"ironData", Form::Numbers},
    {"ironExtraData", Form::Numbers}, {"ironListingData", Form::Numbers}, {"ironListType", Form::Number},
    {"ironListName", Form::Text},     {"bDataInput", Form::Number},       {"tableContentTexts", Form::Texts},
};

// One expected part. The group is held by address, which also lets the test tell which group a
// part belongs to by comparing pointers.
struct PartCase {
    const char* name;
    const char* mainGuid;
    const std::vector<Declaration>* group;
};

// The number of rows is also the number of parts a container must hold. Parts are looked up by
// name, so the order of the rows doesn't matter.
const PartCase kParts[] = {
    {"rf_rebar", "{892B34DB-1939-48A5-B768-F748511F4F44}", &kRebarType},
    {"rf_single_rebar", "{0BA19100-ACF3-4D66-9A10-DDCD165C6824}", &kRebarType},
    {"rf_stirrup", "{7E1634D6-F2F8-9741-9C52-1CB192F3E998}", &kRebarType},
    {"rf_concrete", "{D69F1158-FC2B-4609-A2A4-E9A0EB343681}", &kRebarType},
    {"rf_mesh", "{6CF56EA4-B571-46CF-8E05-70323EBD95A4}", &kRebarType},
    {"rf_column", "{B121E811-EC91-49BA-AFA5-A96AED5ED59A}", &kComplex},
    {"rf_beam", "{74EC4F30-5101-4B72-87E2-6917D1EAC1E4}", &kComplex},
    {"rf_crowning", "{E8ED93DE-890E-432B-9577-11DECF17D56F}", &kComplex},
    {"rf_list", "{434FA5A5-73EE-EA48-86F8-0C2C74F2AEE5}", &kCuttingList},
};

// Returns the first part of that name, or null if there is none. The pointer refers into the
// library, so it is valid only while the library lives and its parts stay unchanged.
const Model::LibraryPart* PartNamed(const Model::Library& library, const std::string& name)
{
    for (const auto& part : library.parts) {
        if (part.name == name)
            return &part;
    }
    return nullptr;
}

// An ASSERT here leaves this function alone, not the test that called it, so one missing parameter
// is reported and the caller goes on with the next declaration.
void ExpectDeclared(const Model::LibraryPart& part, const Declaration& declaration)
{
    const Model::Parameter* parameter = Model::FindParameter(part.parameters, declaration.name);
    ASSERT_NE(parameter, nullptr) << part.name << " lacks " << declaration.name;
    EXPECT_EQ(parameter->value.index(), static_cast<std::size_t>(declaration.form))
        << part.name << " " << declaration.name;
    // A width may be given only for Form::Numbers, since the value has to be a NumberArray for its
    // columns to be read.
    if (declaration.columns >= 0) {
        const auto* numbers = std::get_if<Model::NumberArray>(&parameter->value);
        ASSERT_NE(numbers, nullptr);
        EXPECT_EQ(numbers->columns, declaration.columns) << part.name << " " << declaration.name;
    }
}

class ShippedContainer : public testing::TestWithParam<Build> {};

TEST_P(ShippedContainer, HoldsTheNinePartsWithEveryParameterInItsForm)
{
    const Model::Library library = Model::LoadLibraryContainer(Tests::ShippedContainer(GetParam()));
    // With the count equal and the differently named parts found below, the container can't hold
    // an extra one.
    ASSERT_EQ(library.parts.size(), std::size(kParts));
    for (const PartCase& c : kParts) {
        const Model::LibraryPart* part = PartNamed(library, c.name);
        ASSERT_NE(part, nullptr) << c.name;
        // A unique ID is two braced GUIDs joined by a hyphen. A braced GUID has 38 characters, so
        // the first 38 are the main GUID and the rest, hyphen included, is the revision.
        EXPECT_EQ(part->uniqueId.substr(0, 38), c.mainGuid);
        EXPECT_NE(part->uniqueId.substr(38), "-{00000000-0000-0000-0000-000000000000}") << "a revision of its own";
        for (const auto* group : {&kEveryPart, c.group}) {
            for (const Declaration& declaration : *group)
                ExpectDeclared(*part, declaration);
        }
        EXPECT_EQ(std::get<double>(Model::FindParameter(part->parameters, "minApiVersion")->value), 206.0);
        EXPECT_EQ(std::get<double>(Model::FindParameter(part->parameters, "maxApiVersion")->value), 206.0);
        // Comparing addresses picks out the five parts that use kRebarType; the other groups don't
        // list bIronPlacedManual.
        if (c.group == &kRebarType) {
            EXPECT_EQ(std::get<double>(Model::FindParameter(part->parameters, "bIronPlacedManual")->value), 1.0)
                << "a part placed by hand";
        }
    }
}

// Runs the test once for each build, with the build's name in the test's name.
INSTANTIATE_TEST_SUITE_P(Builds, ShippedContainer, testing::ValuesIn(Tests::kAllBuilds),
                         [](const auto& testCase) { return Tests::BuildName(testCase.param); });

TEST(ShippedContainers, DeclareTheSamePartsInBothLanguages)
{
    const Model::Library english = Model::LoadLibraryContainer(Tests::ShippedContainer(Build::English22));
    const Model::Library hungarian = Model::LoadLibraryContainer(Tests::ShippedContainer(Build::Hungarian21));
    // The loops below use one index for both containers, so the sizes must agree before they
    // start. Parts and parameters are thus also required to be in the same order.
    ASSERT_EQ(english.parts.size(), hungarian.parts.size());
    for (std::size_t i = 0; i < english.parts.size(); ++i) {
        const Model::LibraryPart& en = english.parts[i];
        const Model::LibraryPart& hu = hungarian.parts[i];
        EXPECT_EQ(en.uniqueId, hu.uniqueId);
        EXPECT_EQ(en.script, hu.script);
        ASSERT_EQ(en.parameters.size(), hu.parameters.size()) << en.name;
        for (std::size_t p = 0; p < en.parameters.size(); ++p) {
            EXPECT_EQ(en.parameters[p].name, hu.parameters[p].name) << en.name;
            // Only the form is compared, so the values themselves may differ between the
            // languages.
            EXPECT_TRUE(Model::SameForm(en.parameters[p].value, hu.parameters[p].value)) << en.parameters[p].name;
        }
    }
}

TEST(LibraryContainers, AreRefusedWhenMalformed)
{
    // A name and a well-formed unique ID without the enclosing braces, to be spliced into the
    // cases below. With these in order, the fault that remains in such a case is the one in its
    // parameters.
    const std::string part =
        R"("name": "p", "uniqueId": "{11111111-2222-3333-4444-555555555555}-{00000000-0000-0000-0000-000000000001}")";
    struct Case {
        const char* name;
        std::string content;
    };
    const Case cases[] = {
        {"not JSON", "{"},
        {"another format", R"({"format": "project", "parts": []})"},
        {"no parts", R"({"format": "library container 1"})"},
        {"a bad unique ID", R"({"format": "library container 1", "parts": [{"name": "p", "uniqueId": "{1}-{2}"}]})"},
        {"a parameter twice", R"({"format": "library container 1", "parts": [{)" + part +
                                  R"(, "parameters": [{"name": "a", "value": 1}, {"name": "a", "value": 2}]}]})"},
        {"a name too long", R"({"format": "library container 1", "parts": [{)" + part +
                                R"(, "parameters": [{"name": ")" + std::string(32, 'n') + R"(", "value": 1}]}]})"},
        {"ragged rows", R"({"format": "library container 1", "parts": [{)" + part +
                            R"(, "parameters": [{"name": "a", "value": [[1, 2], [3]]}]}]})"},
        {"numbers and texts mixed", R"({"format": "library container 1", "parts": [{)" + part +
                                        R"(, "parameters": [{"name": "a", "value": [[1, "x"]]}]}]})"},
        {"an unknown form", R"({"format": "library container 1", "parts": [{)" + part +
                                R"(, "parameters": [{"name": "a", "form": "bits", "value": []}]}]})"},
    };
    const Tests::TempFolder folder;
    for (const Case& c : cases) {
        const auto file = folder.Path() / "bad.lcf";
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before it is loaded. Opening it again for the next case empties it first.
        std::ofstream(file) << c.content;
        EXPECT_THROW(Model::LoadLibraryContainer(file), Model::LibraryContainerError) << c.name;
    }
    // A file that can't be found is reported with the same exception type as one with bad content.
    EXPECT_THROW(Model::LoadLibraryContainer(folder.Path() / "missing.lcf"), Model::LibraryContainerError);
}

TEST(LibraryContainers, GiveEmptyArraysTheFormTheyName)
{
    const Tests::TempFolder folder;
    const auto file = folder.Path() / "part.lcf";
    std::ofstream(file) << R"({"format": "library container 1", "parts": [{"name": "p",
        "uniqueId": "{11111111-2222-3333-4444-555555555555}-{00000000-0000-0000-0000-000000000001}",
        "parameters": [{"name": "texts", "form": "texts", "value": []}, {"name": "numbers", "value": []},
                       {"name": "row", "value": [1, 2, 3]}]}]})";
    const Model::Library library = Model::LoadLibraryContainer(file);
    const auto& parameters = library.parts.at(0).parameters;
    // An empty array has no element to tell its type, so the form given in the file decides.
    // Without one it becomes a number array.
    EXPECT_EQ(parameters.at(0).value, Model::ParameterValue{Model::TextArray{}});
    EXPECT_EQ(parameters.at(1).value, Model::ParameterValue{Model::NumberArray{}});
    // A flat list is one row: [1, 2, 3] becomes 1 row of 3 columns.
    EXPECT_EQ(parameters.at(2).value, Model::ParameterValue(Model::NumberArray{1, 3, {1, 2, 3}}));
}

}  // namespace
