/*
 * Checks the services that read an object's record and memo, write its parameters back and run its
 * parameter script. A typical test places a rebar without running its script, reads a memo, edits
 * records in it by name, sends it back through the API and then compares the values in the project
 * model. A memo that was filled has to be disposed of by the test, and pointers to its records are
 * good only until then. The script's effects show in the listing array it computes.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "ACAPI.hpp"
#include "GS/Memory.hpp"
#include "HostApp/Application.hpp"
#include "LinkedAddOn.hpp"
#include "Model/Guids.hpp"
#include "ObjectLibrary.hpp"
#include "ProjectBuilder.hpp"

namespace {

class ElementServices : public testing::Test {
protected:
    // Adds a locked layer with index 2 for the refusal test; objects placed with no layer given
    // land on layer 1.
    void SetUp() override
    {
        ASSERT_TRUE(host_.Load(std::make_unique<Tests::LinkedAddOn>()));
        host_.Project().layers.push_back({2, "Locked", Model::kLayerLocked});
    }

    // Leaves the parameter script unrun, so a computed value seen later comes from the service
    // under test and not from placing.
    API_Guid Rebar(Tests::Placement settings = {})
    {
        return project_.PlaceWithoutScript("rf_rebar", std::move(settings));
    }

    // Finds the first record of that name. The list carries no count of its own, so the count is
    // the handle's size in bytes divided by the size of one record. The memo must hold a parameter
    // list; the pointer returned leads into it, so writing through it edits the memo itself.
    static API_AddParType* Record(API_ElementMemo& memo, const char* name)
    {
        const Int32 count =
            BMGetHandleSize(reinterpret_cast<GSConstHandle>(memo.params)) / static_cast<Int32>(sizeof(API_AddParType));
        for (Int32 i = 0; i < count; ++i) {
            if (std::strcmp((*memo.params)[i].name, name) == 0)
                return &(*memo.params)[i];
        }
        return nullptr;
    }

    // Sends the memo with an all-zero element record and an all-zero mask, so no field of the
    // record is marked and the parameters are what is left to take effect.
    static GSErrCode ChangeParameters(const API_Guid& guid, const API_ElementMemo& memo)
    {
        API_Elem_Head head;
        head.guid = guid;
        API_Element element{};
        API_Element mask{};
        return ACAPI_Element_ChangeParameters(&head, 1, &element, &memo, &mask);
    }

    Host::Application host_;
    Tests::ProjectBuilder project_{host_};
};

TEST_F(ElementServices, GetFillsTheObjectRecord)
{
    const API_Guid rebar = Rebar({.at = {1.5, -2.0}, .level = 0.3, .angle = 0.5, .mirrored = true, .a = 3.0, .b = 0.2});
    API_Element element{};
    element.header.guid = rebar;
    ASSERT_EQ(ACAPI_Element_Get(&element), NoError);
    EXPECT_EQ(element.header.typeID, API_ObjectID);
    EXPECT_EQ(element.header.layer, 1);
    EXPECT_EQ(element.object.libInd, 1);
    EXPECT_EQ(element.object.pos.x, 1.5);
    EXPECT_EQ(element.object.pos.y, -2.0);
    EXPECT_EQ(element.object.level, 0.3);
    EXPECT_EQ(element.object.angle, 0.5);
    EXPECT_TRUE(element.object.reflected);
    EXPECT_EQ(element.object.a, 3.0);
    EXPECT_EQ(element.object.b, 0.2);

    // Set directly in the model, this names a part that is not loaded. Get still succeeds and
    // reports index 0 in place of a library index.
    project_.Element(rebar).object.libraryPart =
        "{00000000-1111-2222-3333-444444444444}-{00000000-0000-0000-0000-000000000000}";
    ASSERT_EQ(ACAPI_Element_Get(&element), NoError);
    EXPECT_EQ(element.object.libInd, 0) << "its part is missing";
}

TEST_F(ElementServices, GetKnowsOnlyElementsOfTheCurrentWindow)
{
    const API_Guid rebar = Rebar();
    API_Element element{};
    element.header.guid = Model::NewGuid();
    EXPECT_NE(ACAPI_Element_Get(&element), NoError);
    // The element still exists in the project but now belongs to another database, so this refusal
    // differs from the one for an unknown GUID above.
    project_.Element(rebar).database = Model::NewGuid();
    element.header.guid = rebar;
    EXPECT_NE(ACAPI_Element_Get(&element), NoError);
}

TEST_F(ElementServices, TheMemoHoldsThePartsTheMaskAsksFor)
{
    const API_Guid rebar = Rebar({.parameters = {{"strIronID", u"A7"}, {"ironData", Model::NumberArray{1, 1, {2.5}}}}});
    project_.Element(rebar).elementId = u"A7";

    API_ElementMemo memo;
    ASSERT_EQ(ACAPI_Element_GetMemo(rebar, &memo, APIMemoMask_AddPars), NoError);
    EXPECT_EQ(memo.elemInfoString, nullptr);
    ASSERT_NE(memo.params, nullptr);
    // The memo carries a record for each parameter of the library part, not just the two set when
    // placing; the others come with their defaults.
    EXPECT_EQ(BMGetHandleSize(reinterpret_cast<GSConstHandle>(memo.params)),
              static_cast<Int32>(Tests::LoadedPart(host_, "rf_rebar").parameters.size() * sizeof(API_AddParType)));
    EXPECT_EQ(std::u16string(Record(memo, "strIronID")->value.uStr), u"A7");
    // The array is held by a handle, so the first dereference gives the data block and the second
    // its first number.
    EXPECT_EQ(*reinterpret_cast<const double*>(*Record(memo, "ironData")->value.array), 2.5);
    EXPECT_EQ(Record(memo, "minApiVersion")->value.real, 206.0) << "a default";
    ASSERT_EQ(ACAPI_DisposeElemMemoHdls(&memo), NoError);
    EXPECT_EQ(memo.params, nullptr);

    // The earlier mask asked for parameters only and left the ID text null; the full mask brings
    // both.
    ASSERT_EQ(ACAPI_Element_GetMemo(rebar, &memo, APIMemoMask_All), NoError);
    ASSERT_NE(memo.elemInfoString, nullptr);
    EXPECT_EQ(*memo.elemInfoString, GS::UniString(u"A7"));
    EXPECT_NE(memo.params, nullptr);
    ACAPI_DisposeElemMemoHdls(&memo);

    // A wall has no parameter list, which is not an error: the call succeeds and leaves the list
    // null.
    const API_Guid wall = project_.PlaceElement(API_WallID);
    ASSERT_EQ(ACAPI_Element_GetMemo(wall, &memo, APIMemoMask_All), NoError);
    EXPECT_EQ(memo.params, nullptr);
    ACAPI_DisposeElemMemoHdls(&memo);
    EXPECT_NE(ACAPI_Element_GetMemo(Model::NewGuid(), &memo, APIMemoMask_All), NoError);
}

TEST_F(ElementServices, TheMemoCutsLongTextsAt255UnitsNeverInsideASurrogatePair)
{
    // 254 letters, a character of two units and 40 more letters make 296 units. A cut at 255 would
    // split the pair, so only the 254 letters are kept.
    const std::u16string text = std::u16string(254, u'a') + u"\U0001D11E" + std::u16string(40, u'b');
    const API_Guid rebar = Rebar({.parameters = {{"strIronID", text}}});
    API_ElementMemo memo;
    ASSERT_EQ(ACAPI_Element_GetMemo(rebar, &memo, APIMemoMask_AddPars), NoError);
    EXPECT_EQ(std::u16string(Record(memo, "strIronID")->value.uStr), std::u16string(254, u'a'));
    ACAPI_DisposeElemMemoHdls(&memo);
}

TEST_F(ElementServices, ChangeParametersWritesTheListWhateverTheMaskAndRunsTheScript)
{
    const API_Guid rebar = Rebar();
    API_ElementMemo memo;
    ASSERT_EQ(ACAPI_Element_GetMemo(rebar, &memo, APIMemoMask_AddPars), NoError);
    // Three units are copied: the two characters and the terminating zero.
    std::memcpy(Record(memo, "strIronID")->value.uStr, u"B2", 3 * sizeof(char16_t));
    Record(memo, "nPieces")->value.real = 4.0;
    Record(memo, "ironListingData")->value.real = 99.0;  // not its form: the record's array is what counts
    EXPECT_EQ(ChangeParameters(rebar, memo), NoError);
    ACAPI_DisposeElemMemoHdls(&memo);

    EXPECT_EQ(project_.ValueOf(rebar, "strIronID"), Model::ParameterValue(u"B2"));
    const auto listing = std::get<Model::NumberArray>(project_.ValueOf(rebar, "ironListingData"));
    EXPECT_EQ(listing.values.at(0), 4.0) << "the script counted the pieces written";
    EXPECT_DOUBLE_EQ(listing.values.at(3), 12.0);
    EXPECT_EQ(Host::Runtime::Get().journal.TextsOf("model").size(), 1u) << "a change outside an undoable command";
}

TEST_F(ElementServices, ChangeParametersKeepsWhatAMalformedRecordWouldBreak)
{
    const API_Guid rebar = Rebar({.parameters = {{"ironData", Model::NumberArray{1, 2, {1.0, 2.0}}}}});
    API_ElementMemo memo;
    ASSERT_EQ(ACAPI_Element_GetMemo(rebar, &memo, APIMemoMask_AddPars), NoError);
    // The record now claims five columns while its handle still has two numbers. Taking the claim
    // would read past the data, so the stored array must stay as it was.
    Record(memo, "ironData")->dim2 = 5;
    // Fills the name with no terminating zero, so it matches no parameter and iPosition keeps its
    // value.
    std::memset(Record(memo, "iPosition")->name, 'x', API_NameLen);
    EXPECT_EQ(ChangeParameters(rebar, memo), NoError);
    ACAPI_DisposeElemMemoHdls(&memo);
    EXPECT_EQ(project_.ValueOf(rebar, "ironData"), Model::ParameterValue(Model::NumberArray{1, 2, {1.0, 2.0}}));
    EXPECT_EQ(project_.ValueOf(rebar, "iPosition"), Model::ParameterValue(1.0));
}

TEST_F(ElementServices, ChangeParametersTakesEachParameterFromTheFirstRecordOfItsName)
{
    // iPosition and nPieces stand side by side in the rebar's list; the record in iPosition's place
    // is renamed nPieces, so nPieces has two records and the first one counts.
    const API_Guid rebar = Rebar({.parameters = {{"iPosition", 1.0}, {"nPieces", 2.0}}});
    API_ElementMemo memo;
    ASSERT_EQ(ACAPI_Element_GetMemo(rebar, &memo, APIMemoMask_AddPars), NoError);
    API_AddParType* renamed = Record(memo, "iPosition");
    // This has to come before the renaming: Record returns the first match, which would afterwards
    // be the renamed record.
    Record(memo, "nPieces")->value.real = 3.0;
    std::strcpy(renamed->name, "nPieces");
    renamed->value.real = 7.0;
    EXPECT_EQ(ChangeParameters(rebar, memo), NoError);
    ACAPI_DisposeElemMemoHdls(&memo);
    // Two records claim nPieces, the first with 7 and the second with 3, so 7 shows that the later
    // one did not overwrite it.
    EXPECT_EQ(project_.ValueOf(rebar, "nPieces"), Model::ParameterValue(7.0));
    EXPECT_EQ(project_.ValueOf(rebar, "iPosition"), Model::ParameterValue(1.0)) << "no record of its name";
}

TEST_F(ElementServices, ChangeParametersRefusesObjectsOnLockedLayers)
{
    const API_Guid rebar = Rebar({.layer = 2, .parameters = {{"strIronID", u"A1"}}});
    API_ElementMemo memo;
    // Reading a memo from an object on a locked layer is allowed; only writing it back is refused.
    ASSERT_EQ(ACAPI_Element_GetMemo(rebar, &memo, APIMemoMask_AddPars), NoError);
    std::memcpy(Record(memo, "strIronID")->value.uStr, u"B2", 3 * sizeof(char16_t));
    EXPECT_EQ(ChangeParameters(rebar, memo), APIERR_REFUSEDCMD);
    ACAPI_DisposeElemMemoHdls(&memo);
    EXPECT_EQ(project_.ValueOf(rebar, "strIronID"), Model::ParameterValue(u"A1"));
}

TEST_F(ElementServices, TheParameterScriptRunsOnRequestAndItsFailureCanBeForced)
{
    const API_Guid rebar = Rebar({.parameters = {{"ironData", Model::NumberArray{1, 1, {2.0}}}}});
    API_Elem_Head head;
    head.guid = rebar;
    UInt32 option = 0x10000000;
    ASSERT_EQ(ACAPI_Goodies(GoodiesCode::RPAS, &head, &option), NoError);
    EXPECT_EQ(std::get<Model::NumberArray>(project_.ValueOf(rebar, "ironListingData")).values.at(1), 2.0);

    // The request above was the script's first run, so the fault hits the next one. The request
    // after that gets through to the script, and its own error code is what comes back.
    Host::Runtime::Get().faults.FailNthCallOf("ParameterScript", 2, APIERR_GENERAL);
    EXPECT_EQ(ACAPI_Goodies(GoodiesCode::RPAS, &head, &option), APIERR_GENERAL);
    host_.Scripts().Set("bar", [](Model::PlacedObject&) { return APIERR_BADPARS; });
    EXPECT_EQ(ACAPI_Goodies(GoodiesCode::RPAS, &head, &option), APIERR_BADPARS);

    // A slab is no object and has no script to run, so the request must fail.
    head.guid = project_.PlaceElement(API_SlabID);
    EXPECT_NE(ACAPI_Goodies(GoodiesCode::RPAS, &head, &option), NoError);
    // The part now names a script the host does not have, which must be an error and not a silent
    // success.
    Tests::LoadedPart(host_, "rf_rebar").script = "unknown";
    head.guid = rebar;
    EXPECT_NE(ACAPI_Goodies(GoodiesCode::RPAS, &head, &option), NoError);
}

TEST_F(ElementServices, TheParameterScriptRunsOnlyForTheOptionWordThatAsksForIt)
{
    API_Elem_Head head;
    head.guid = Rebar();
    host_.Scripts().Set("bar", [](Model::PlacedObject&) { return APIERR_GENERAL; });
    // Differs from the accepted option word in the last bit alone. The script is set to fail with
    // another code, so the answer shows that the request was turned down before reaching it.
    UInt32 option = 0x10000001;
    EXPECT_EQ(ACAPI_Goodies(GoodiesCode::RPAS, &head, &option), APIERR_BADPARS) << "the script did not run";
}

}  // namespace
