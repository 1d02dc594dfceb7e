/*
 * Checks the library calls of the host's API: adding a container, listing the libraries, searching
 * a part by unique ID, and fetching a part or its default parameters by index. Each test starts
 * from a new host with the add-on loaded and adds the shipped container itself when it needs one.
 * Indices start at 1 and run on through the libraries in their order, so a second library's parts
 * follow those of the first. Records, locations and handles that the calls hand out belong to the
 * caller, and the tests release them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ACAPI.hpp"
#include "GS/Memory.hpp"
#include "HostApp/Application.hpp"
#include "LinkedAddOn.hpp"
#include "Model/LibraryContainer.hpp"
#include "ObjectLibrary.hpp"
#include "ProjectBuilder.hpp"

namespace {

// This and the zero revision are the two halves of a unique ID. The hyphen is part of the second,
// so appending it gives a complete ID of 77 characters.
constexpr const char* kRebarMain = "{892B34DB-1939-48A5-B768-F748511F4F44}";
constexpr const char* kZeroRevision = "-{00000000-0000-0000-0000-000000000000}";

class LibraryServices : public testing::Test {
protected:
    // If the add-on fails to load, the fatal failure in SetUp keeps the test body from running.
    void SetUp() override { ASSERT_TRUE(host_.Load(std::make_unique<Tests::LinkedAddOn>())); }

    GSErrCode Add(const std::filesystem::path& container)
    {
        IO::Location location(container);
        return ACAPI_Environment(EnvCode::ALIB, &location);
    }

    std::vector<std::filesystem::path> Listed()
    {
        GS::Array<API_LibraryInfo> libraries;
        EXPECT_EQ(ACAPI_Environment(EnvCode::GLIB, &libraries), NoError);
        std::vector<std::filesystem::path> paths;
        for (const auto& library : libraries)
            paths.push_back(library.location.Path());
        return paths;
    }

    // The library index a search answers, or 0; the part's file location is released.
    static Int32 Search(const std::string& uniqueId)
    {
        API_LibPart libPart{};
        libPart.typeID = APILib_ObjectID;
        // std::string::copy writes no terminator. The record was zeroed above and the last
        // character is left out of the copy, so the ID stays terminated even when it is cut.
        uniqueId.copy(libPart.ownUnID, sizeof libPart.ownUnID - 1);
        const GSErrCode error = ACAPI_LibPart_Search(&libPart, false, false);
        const std::unique_ptr<IO::Location> file(libPart.location);
        // A location must come back exactly when the search succeeds; a failed search leaves it
        // null.
        EXPECT_EQ(error == NoError, file != nullptr);
        return error == NoError ? libPart.index : 0;
    }

    // The shipped library once more under another location, every part of it with a new revision.
    void AddRevisedCopy()
    {
        // Keeping the first 38 characters keeps the main GUID, so a part of the copy differs from
        // the shipped one in its revision alone. The copy goes straight into the project's list,
        // since there is no container file at its location for Add to load.
        Model::Library copy = Model::LoadLibraryContainer(Tests::ShippedContainer(Tests::Build::English22));
        copy.location = "/elsewhere/Revised.lcf";
        for (auto& part : copy.parts)
            part.uniqueId = part.uniqueId.substr(0, 38) + "-{00000000-0000-0000-0000-0000000000AA}";
        host_.Project().libraries.push_back(copy);
    }

    Host::Application host_;
};

TEST_F(LibraryServices, AddALibraryOnceAndListIt)
{
    const auto container = Tests::ShippedContainer(Tests::Build::English22);
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(Add(container), NoError);
    // Adding the same container again succeeds but changes nothing: the list and the journal below
    // still have a single entry.
    EXPECT_EQ(Add(container), NoError);
    EXPECT_EQ(Listed(), std::vector<std::filesystem::path>{container});
    EXPECT_EQ(Host::Runtime::Get().journal.TextsOf("library"),
              std::vector<std::string>{"added Quarn_Reinforcement.lcf"});
}

// The objects whose part a library brings are computed when it is added; one whose script fails, here
// on lengths that add up beyond a double, keeps its values and the others are computed after it.
TEST_F(LibraryServices, AddingALibraryComputesItsObjectsAndKeepsTheValuesOfOneWhoseScriptFails)
{
    Tests::ProjectBuilder project(host_);
    const auto rebar = [&](double length) {
        return project.PlaceWithoutScript("rf_rebar",
                                          {.parameters = {{"ironType", Model::NumberArray{1, 4, {2, 1, 2, 12}}},
                                                          {"ironData", Model::NumberArray{1, 2, {length, length}}}}});
    };
    // The largest double is about 1.8e308, so one length of 1e308 fits but the sum of two doesn't.
    // This object is placed before the good one, so the later check also shows that its failure
    // doesn't stop the run.
    const API_Guid overflowing = rebar(1e308);
    const API_Guid good = rebar(2.0);
    const Model::ParameterValue listingBefore = project.ValueOf(overflowing, "ironListingData");
    // The parts must be gone from the project so that the following Add brings them anew and
    // computes the objects placed above.
    host_.Project().libraries.clear();

    ASSERT_EQ(Add(Tests::ShippedContainer(Tests::Build::English22)), NoError);
    EXPECT_EQ(project.ValueOf(overflowing, "ironListingData"), listingBefore);
    EXPECT_EQ(project.ValueOf(overflowing, "ironData"),
              Model::ParameterValue(Model::NumberArray{1, 2, {1e308, 1e308}}));
    // The two lengths of 2.0 add up to 4.0, which shows that the script ran for this object.
    EXPECT_EQ(std::get<Model::NumberArray>(project.ValueOf(good, "ironListingData")).values.at(1), 4.0)
        << "the length per piece";
}

TEST_F(LibraryServices, RefuseAContainerThatIsNotThere)
{
    EXPECT_NE(Add(Tests::ShippedContainer(Tests::Build::English22).parent_path() / "Missing.lcf"), NoError);
    // An empty path is refused too, and neither attempt leaves an entry in the list.
    EXPECT_NE(Add({}), NoError);
    EXPECT_TRUE(Listed().empty());
}

TEST_F(LibraryServices, SearchByUniqueIdWithAZeroRevisionMatchingAnyRevision)
{
    ASSERT_EQ(Add(Tests::ShippedContainer(Tests::Build::English22)), NoError);
    const std::string shipped = Tests::LoadedPart(host_, "rf_rebar").uniqueId;
    // The zero revision finds the part whatever its revision, while another revision has to match
    // exactly. Letters are compared by case, and a main GUID without a revision finds nothing. An
    // index of 0 stands for not found.
    const struct {
        std::string searched;
        Int32 index;
    } cases[] = {
        {std::string(kRebarMain) + kZeroRevision, 1},
        {shipped, 1},
        {std::string(kRebarMain) + "-{00000000-0000-0000-0000-000000000001}", 0},
        {"{892b34db-1939-48a5-b768-f748511f4f44}" + std::string(kZeroRevision), 0},
        {kRebarMain, 0},
        {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Search(c.searched), c.index) << c.searched;
}

TEST_F(LibraryServices, SearchFindsObjectPartsOnlyForAnObjectRecordAndWarnsWhenAsked)
{
    ASSERT_EQ(Add(Tests::ShippedContainer(Tests::Build::English22)), NoError);
    const std::string rebar = std::string(kRebarMain) + kZeroRevision;
    // The type is left at zero. The ID would match a loaded part, so the refusal comes from the
    // missing type.
    API_LibPart untyped{};
    rebar.copy(untyped.ownUnID, sizeof untyped.ownUnID - 1);
    EXPECT_EQ(ACAPI_LibPart_Search(&untyped, false, false), APIERR_BADID) << "a record of no part type";
    EXPECT_EQ(untyped.location, nullptr);

    API_LibPart missing{};
    missing.typeID = APILib_ObjectID;
    std::string("{11111111-2222-3333-4444-555555555555}").append(kZeroRevision).copy(missing.ownUnID, 77);
    EXPECT_EQ(ACAPI_LibPart_Search(&missing, false, false), APIERR_BADID);
    // The one entry is the line about the added library; the second argument of the search decides
    // whether a failure is journaled.
    EXPECT_EQ(Host::Runtime::Get().journal.TextsOf("library").size(), 1u) << "no warning asked for";
    EXPECT_EQ(ACAPI_LibPart_Search(&missing, true, false), APIERR_BADID);
    EXPECT_EQ(Host::Runtime::Get().journal.TextsOf("library").back(),
              "warning: no library part {11111111-2222-3333-4444-555555555555}" + std::string(kZeroRevision));
}

TEST_F(LibraryServices, SearchFindsThePartOfTheFirstLibraryFirst)
{
    ASSERT_EQ(Add(Tests::ShippedContainer(Tests::Build::English22)), NoError);
    AddRevisedCopy();
    // Both libraries have a part that matches, and the earlier one wins. The first library holds
    // parts 1 to 9, so the revised copy of rf_rebar, again the first of its library, has index 10.
    EXPECT_EQ(Search(std::string(kRebarMain) + kZeroRevision), 1);
    EXPECT_EQ(Search(std::string(kRebarMain) + "-{00000000-0000-0000-0000-0000000000AA}"), 10) << "an exact revision";
}

TEST_F(LibraryServices, GetTellsTheUniqueIdOfALibraryIndex)
{
    ASSERT_EQ(Add(Tests::ShippedContainer(Tests::Build::English22)), NoError);
    AddRevisedCopy();
    // The first and last index of both libraries, where an error of one in the numbering would
    // show. The next loop tries the indices just outside, 0 and 19, and a negative one.
    for (const Int32 index : {1, 9, 10, 18}) {
        API_LibPart libPart{};
        libPart.index = index;
        ASSERT_EQ(ACAPI_LibPart_Get(&libPart), NoError) << index;
        const std::unique_ptr<IO::Location> file(libPart.location);
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(std::string(libPart.ownUnID), host_.Project().LibraryPartAt(index)->uniqueId);
        EXPECT_EQ(libPart.typeID, APILib_ObjectID);
    }
    for (const Int32 index : {0, -1, 19}) {
        API_LibPart libPart{};
        libPart.index = index;
        EXPECT_NE(ACAPI_LibPart_Get(&libPart), NoError) << index;
        EXPECT_EQ(libPart.location, nullptr);
    }
}

TEST_F(LibraryServices, GetParamsHandsOutThePartsDefaultsInTheirForms)
{
    ASSERT_EQ(Add(Tests::ShippedContainer(Tests::Build::English22)), NoError);
    const Model::LibraryPart& list = Tests::LoadedPart(host_, "rf_list");
    const Int32 index = host_.Project().SearchLibraryPart(list.uniqueId);
    double a = 0.0;
    double b = 0.0;
    Int32 count = 0;
    API_AddParType** parameters = nullptr;
    ASSERT_EQ(ACAPI_LibPart_GetParams(index, &a, &b, &count, &parameters), NoError);
    EXPECT_EQ(a, list.a);
    EXPECT_EQ(b, list.b);
    ASSERT_EQ(count, static_cast<Int32>(list.parameters.size()));
    // The handle holds the records one after another without a header, so its size gives their
    // number.
    ASSERT_EQ(BMGetHandleSize(reinterpret_cast<GSConstHandle>(parameters)),
              count * static_cast<Int32>(sizeof(API_AddParType)));

    // Returns a reference into the handle's memory, valid until the handle is disposed of. An
    // unknown name throws, which ends the test instead of reading a wrong record.
    const auto record = [&](const std::string& name) -> const API_AddParType& {
        for (Int32 i = 0; i < count; ++i) {
            if (name == (*parameters)[i].name)
                return (*parameters)[i];
        }
        throw std::runtime_error("no record " + name);
    };
    EXPECT_EQ(record("minApiVersion").value.real, 206.0);
    EXPECT_EQ(record("minApiVersion").value.array, nullptr);
    EXPECT_EQ(std::u16string(record("ironListName").value.uStr), u"");
    const API_AddParType& headers = record("tableHeaderTexts");
    EXPECT_EQ(headers.dim1, 1);
    EXPECT_EQ(headers.dim2, 8);
    ASSERT_NE(headers.value.array, nullptr);
    // The handle holds the texts as zero-terminated UTF-16, and building a string from its start
    // reads up to the first zero, which gives the first of the eight.
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(*headers.value.array)), u"Mark");
    EXPECT_EQ(BMGetHandleSize(record("ironType").value.array), 0) << "an empty array is still an array";

    // Disposal takes the address of the handle so that it can set it to null. The record
    // references taken above must not be used after this.
    ASSERT_EQ(ACAPI_DisposeAddParHdl(&parameters), NoError);
    EXPECT_EQ(parameters, nullptr);
    EXPECT_NE(ACAPI_LibPart_GetParams(0, &a, &b, &count, &parameters), NoError);
}

}  // namespace
