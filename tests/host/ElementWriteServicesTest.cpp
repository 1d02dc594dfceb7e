/*
 * Checks the services that create objects, change them and give or set the object tool's defaults.
 * The usual path is to read a record and a memo through the API, edit them, send them back with a
 * mask, and compare the project model with what was there before. Masks decide which fields and
 * memo parts count, and a write that is refused must leave the model as it was. The fixture adds a
 * locked and an ordinary layer, and the journal's model notes show whether a change was recorded.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

#include "ACAPI.hpp"
#include "GS/Memory.hpp"
#include "HostApp/Application.hpp"
#include "LinkedAddOn.hpp"
#include "Model/Guids.hpp"
#include "ObjectLibrary.hpp"
#include "ProjectBuilder.hpp"
#include "frame/ElementMask.hpp"
#include "frame/MemoOwner.hpp"
#include "frame/Parameters.hpp"

namespace {

constexpr Int16 kLockedLayer = 2;
constexpr Int16 kOtherLayer = 3;

// The journal's notes about the model, read so that a test can tell one recorded change from none.
std::vector<std::string> ModelNotes() { return Host::Runtime::Get().journal.TextsOf("model"); }

class ElementWrites : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host_.Load(std::make_unique<Tests::LinkedAddOn>()));
        host_.Project().layers.push_back({kLockedLayer, "Locked", Model::kLayerLocked});
        host_.Project().layers.push_back({kOtherLayer, "Other", 0});
    }

    // Placed without running the script, so computed values found later come from the service that
    // wrote the object.
    API_Guid Rebar(Tests::Placement settings = {})
    {
        return project_.PlaceWithoutScript("rf_rebar", std::move(settings));
    }

    // Reads the object's current record, which gives a test a valid starting point in which it
    // then alters only the fields it is about.
    static API_Element RecordOf(const API_Guid& guid)
    {
        API_Element element{};
        element.header.typeID = API_ObjectID;
        element.header.guid = guid;
        EXPECT_EQ(ACAPI_Element_Get(&element), NoError);
        return element;
    }

    // Edits the text in the memo only; the project changes when the memo is sent. It returns
    // nothing because a fatal assertion needs a void function, and a failure here ends this helper
    // but not the test that called it.
    static void SetText(API_ElementMemo& memo, const char* name, const char* text)
    {
        API_AddParType* record = Parameters::Find(memo.params, name);
        ASSERT_NE(record, nullptr) << name;
        Parameters::WriteText(*record, text);
    }

    Host::Application host_;
    Tests::ProjectBuilder project_{host_};
};

TEST_F(ElementWrites, ChangeWritesTheFieldsTheMaskMarksAndTheMemoPartsItsMaskChooses)
{
    const API_Guid rebar = Rebar({.at = {1.0, 2.0}, .level = 0.5, .parameters = {{"strIronID", u"A1"}}});
    // The ID text and the strIronID parameter are stored apart. Both start as A1, so whichever
    // turns to B2 tells which memo part was written.
    project_.Element(rebar).elementId = u"A1";
    API_Element element = RecordOf(rebar);
    element.object.pos = {7.0, 8.0};
    element.object.level = 9.0;
    element.header.layer = kOtherLayer;
    API_Element mask{};
    // A field is marked by setting all its bytes in the mask. The rest of the mask stays zero, so
    // the new level of 9.0 must be ignored.
    std::memset(static_cast<void*>(&mask.object.pos), 0xFF, sizeof mask.object.pos);
    std::memset(static_cast<void*>(&mask.header.layer), 0xFF, sizeof mask.header.layer);

    MemoOwner memo(rebar, APIMemoMask_All);
    SetText(memo.Memo(), "strIronID", "B2");
    *memo.Memo().elemInfoString = GS::UniString(u"B2");
    ASSERT_EQ(ACAPI_Element_Change(&element, &mask, &memo.Memo(), APIMemoMask_AddPars, false), NoError);

    const Model::Element& changed = project_.Element(rebar);
    EXPECT_EQ(changed.object.position.x, 7.0);
    EXPECT_EQ(changed.object.level, 0.5) << "not marked";
    EXPECT_EQ(changed.head.layer, kOtherLayer);
    EXPECT_EQ(project_.ValueOf(rebar, "strIronID"), Model::ParameterValue(u"B2"));
    EXPECT_EQ(changed.elementId, u"A1") << "the ID text was not chosen";
    EXPECT_EQ(std::get<Model::NumberArray>(project_.ValueOf(rebar, "ironListingData")).values.at(0), 1.0)
        << "the script ran";
    EXPECT_EQ(ModelNotes().size(), 1u) << "a change outside an undoable command";

    // The same memo with the full mask now brings the ID text too. Deleting is switched on, but
    // the memo holds both parts, so nothing is removed.
    ASSERT_EQ(ACAPI_Element_Change(&element, &mask, &memo.Memo(), APIMemoMask_All, true), NoError);
    EXPECT_EQ(project_.Element(rebar).elementId, u"B2");
}

TEST_F(ElementWrites, ChangeWithDeleteRemovesTheChosenPartsTheMemoLacks)
{
    const API_Guid rebar = Rebar({.parameters = {{"strIronID", u"A1"}}});
    project_.Element(rebar).elementId = u"A1";
    API_Element element = RecordOf(rebar);
    // Holds neither parameters nor an ID text. With the full mask, the delete flag alone decides
    // whether a missing part means leave it or remove it.
    API_ElementMemo empty;
    ASSERT_EQ(ACAPI_Element_Change(&element, nullptr, &empty, APIMemoMask_All, false), NoError);
    EXPECT_EQ(project_.Element(rebar).elementId, u"A1");
    ASSERT_EQ(ACAPI_Element_Change(&element, nullptr, &empty, APIMemoMask_All, true), NoError);
    EXPECT_EQ(project_.Element(rebar).elementId, u"");
    EXPECT_EQ(project_.ValueOf(rebar, "strIronID"), Model::ParameterValue(u"")) << "back to the default";
}

TEST_F(ElementWrites, ChangeWithEveryFieldMarkedKeepsARecordAsRead)
{
    const API_Guid rebar = Rebar({.at = {1.0, 2.0}, .level = 0.5, .angle = 0.25, .mirrored = true, .a = 2.0});
    const Model::Element before = project_.Element(rebar);
    API_Element element = RecordOf(rebar);
    API_Element mask;
    // With every field marked, whatever Get fills in wrongly would be written back, so reading and
    // writing must agree on layer, story, part and geometry.
    MarkEveryField(mask);
    ASSERT_EQ(ACAPI_Element_Change(&element, &mask, nullptr, 0, false), NoError);
    const Model::Element& after = project_.Element(rebar);
    EXPECT_EQ(after.head.layer, before.head.layer);
    EXPECT_EQ(after.head.floorInd, before.head.floorInd);
    EXPECT_EQ(after.object.libraryPart, before.object.libraryPart);
    EXPECT_EQ(after.object.level, 0.5);
    EXPECT_EQ(after.object.angle, 0.25);
    EXPECT_TRUE(after.object.mirrored);
    EXPECT_EQ(after.object.a, 2.0);
}

TEST_F(ElementWrites, ChangeIsRefusedOnLockedLayersForUnknownPartsAndBeyondTheModelsRange)
{
    const API_Guid locked = Rebar({.layer = kLockedLayer, .parameters = {{"strIronID", u"A1"}}});
    API_Element element = RecordOf(locked);
    MemoOwner memo(locked, APIMemoMask_All);
    SetText(memo.Memo(), "strIronID", "B2");
    // A locked layer refuses the whole change, parameters included, even though the memo and its
    // mask are valid.
    EXPECT_EQ(ACAPI_Element_Change(&element, nullptr, &memo.Memo(), APIMemoMask_All, true), APIERR_REFUSEDCMD);
    EXPECT_EQ(project_.ValueOf(locked, "strIronID"), Model::ParameterValue(u"A1"));

    const API_Guid rebar = Rebar();
    // Here the object itself stands on an open layer and only the target is locked; moving it
    // there is refused as well.
    API_Element toLocked = RecordOf(rebar);
    toLocked.header.layer = kLockedLayer;
    API_Element mask;
    MarkEveryField(mask);
    EXPECT_EQ(ACAPI_Element_Change(&toLocked, &mask, nullptr, 0, false), APIERR_REFUSEDCMD);
    API_Element toUnknownPart = RecordOf(rebar);
    toUnknownPart.object.libInd = 99;
    EXPECT_EQ(ACAPI_Element_Change(&toUnknownPart, &mask, nullptr, 0, false), APIERR_BADID);
    API_Element unknown{};
    unknown.header.guid = Model::NewGuid();
    EXPECT_EQ(ACAPI_Element_Change(&unknown, &mask, nullptr, 0, false), APIERR_BADID);
    // None of the refused changes may have been taken in part, so the object is still on its first
    // layer.
    EXPECT_EQ(project_.Element(rebar).head.layer, 1);

    API_Element beyondTheModel = RecordOf(rebar);
    // A finite number, but too large for the model. It is refused as a bad parameter and the
    // stored position stays at 0.
    beyondTheModel.object.pos.y = -1e300;
    EXPECT_EQ(ACAPI_Element_Change(&beyondTheModel, &mask, nullptr, 0, false), APIERR_BADPARS);
    EXPECT_EQ(project_.Element(rebar).object.position.y, 0.0);
}

TEST_F(ElementWrites, DefaultsAreTheObjectToolsRecordAndParameters)
{
    // The defaults are set in the model and then read through the API, so each expected value
    // below can be traced to one of these three lines or to the current story.
    host_.Project().objectDefaults.layer = kOtherLayer;
    host_.Project().objectDefaults.object.libraryPart = Tests::LoadedPart(host_, "rf_list").uniqueId;
    host_.Project().objectDefaults.object.a = 3.5;
    API_Element element{};
    element.header.typeID = API_ObjectID;
    MemoOwner memo;
    ASSERT_EQ(ACAPI_Element_GetDefaults(&element, &memo.Memo()), NoError);
    EXPECT_EQ(element.header.layer, kOtherLayer);
    EXPECT_EQ(element.header.floorInd, host_.Project().currentStory);
    // The model names the part by its unique ID and the record by its library index, so the ID has
    // to be looked up for the comparison.
    EXPECT_EQ(element.object.libInd, host_.Project().SearchLibraryPart(Tests::LoadedPart(host_, "rf_list").uniqueId));
    EXPECT_EQ(element.object.a, 3.5);
    EXPECT_NE(Parameters::Find(memo.Memo().params, "ironStringData"), nullptr);

    API_Element wall{};
    wall.header.typeID = API_WallID;
    EXPECT_EQ(ACAPI_Element_GetDefaults(&wall, nullptr), APIERR_BADPARS);
    // Refused calls count as well: the memo call was the first and the wall the second, so the
    // fault meets the third.
    Host::Runtime::Get().faults.FailNthCallOf("ACAPI_Element_GetDefaults", 3, APIERR_GENERAL);
    EXPECT_EQ(ACAPI_Element_GetDefaults(&element, nullptr), APIERR_GENERAL);
}

TEST_F(ElementWrites, CreatePlacesAnObjectInTheCurrentDatabaseAndRunsItsScript)
{
    API_Element element{};
    element.header.typeID = API_ObjectID;
    ASSERT_EQ(ACAPI_Element_GetDefaults(&element, nullptr), NoError);
    // The tool's defaults may name another part, so the index is set here and the parameter list
    // is then fetched for that same part. Memo and record have to agree on it.
    element.object.libInd = host_.Project().SearchLibraryPart(Tests::LoadedPart(host_, "rf_list").uniqueId);
    element.object.pos = {4.0, 5.0};
    double a = 0.0;
    double b = 0.0;
    Int32 count = 0;
    MemoOwner memo;
    ASSERT_EQ(ACAPI_LibPart_GetParams(element.object.libInd, &a, &b, &count, &memo.Memo().params), NoError);
    const std::string rows[] = {"A1", "B500"};
    // Writes one row of two texts, which the list's script is expected to lay out in the table.
    Parameters::WriteTexts(*Parameters::Find(memo.Memo().params, "ironStringData"), 1, 2, rows);
    memo.Memo().elemInfoString = new GS::UniString(u"L1");

    ASSERT_EQ(ACAPI_Element_Create(&element, &memo.Memo()), NoError);
    // Create writes the new element's GUID back into the record, and that is how the test finds
    // what was placed.
    ASSERT_NE(element.header.guid, APINULLGuid);
    const Model::Element& created = project_.Element(element.header.guid);
    EXPECT_EQ(created.database, host_.Project().currentDatabase);
    EXPECT_EQ(created.object.libraryPart, Tests::LoadedPart(host_, "rf_list").uniqueId);
    EXPECT_EQ(created.object.position.y, 5.0);
    EXPECT_EQ(created.elementId, u"L1");
    const auto table = std::get<Model::TextArray>(project_.ValueOf(element.header.guid, "tableContentTexts"));
    EXPECT_EQ(table.values.at(8), u"A1") << "the script laid the row out under the header";
}

TEST_F(ElementWrites, CreateIsRefusedOnLockedOrUnknownLayersForUnknownPartsAndBeyondTheModelsRange)
{
    const std::size_t elementsBefore = host_.Project().elements.size();
    struct Case {
        const char* name;
        Int16 layer;
        Int32 libInd;
        GSErrCode answer;
        // Comes last so that the cases about layers and parts can leave it out and get a level of
        // 0.
        double level = 0.0;
    };
    const Case cases[] = {
        {"locked layer", kLockedLayer, 1, APIERR_REFUSEDCMD},
        {"unknown layer", 42, 1, APIERR_BADPARS},
        {"unknown part", 1, 99, APIERR_BADID},
        {"level beyond the model's range", 1, 1, APIERR_BADPARS, 2e5},
    };
    for (const Case& c : cases) {
        // A fresh record each time starts with a null GUID; it must still be null after the
        // refusal, since nothing was placed.
        API_Element element{};
        element.header.typeID = API_ObjectID;
        element.header.layer = c.layer;
        element.object.libInd = c.libInd;
        element.object.level = c.level;
        EXPECT_EQ(ACAPI_Element_Create(&element, nullptr), c.answer) << c.name;
        EXPECT_EQ(element.header.guid, APINULLGuid) << c.name;
    }
    // Counted over all the cases together, so an element left behind by one of them would show.
    EXPECT_EQ(host_.Project().elements.size(), elementsBefore);
}

// Every service that writes an object's parameters refuses a number that is not finite, wherever it
// stands, and changes nothing: a project holds only what it can save.
TEST_F(ElementWrites, ParameterWritesRefuseANumberThatIsNotFiniteAndChangeNothing)
{
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        const char* parameter;
        double value;  // the number, or the last of the array's three
    };
    const Case cases[] = {
        {"not a number", "nPieces", std::numeric_limits<double>::quiet_NaN()},
        {"infinity", "nPieces", kInfinity},
        {"minus infinity in an array", "ironData", -kInfinity},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own rebar with known values, so the comparisons below do not depend
        // on the case before.
        const API_Guid rebar =
            Rebar({.at = {1.0, 2.0},
                   .parameters = {{"nPieces", 2.0}, {"ironData", Model::NumberArray{1, 3, {1.0, 2.0, 3.0}}}}});
        const Model::ParameterList before = host_.Project().ParametersOf(project_.Element(rebar));
        MemoOwner memo(rebar, APIMemoMask_AddPars);
        API_AddParType& record = *Parameters::Find(memo.Memo().params, c.parameter);
        if (std::string_view(c.parameter) == "ironData") {
            // Only the last of three numbers is bad, so a check of the first alone would let the
            // array through.
            const double values[] = {1.0, 2.0, c.value};
            ASSERT_EQ(Parameters::WriteNumbers(record, 1, 3, values), NoError);
        } else {
            Parameters::WriteNumber(record, c.value);
        }

        API_Elem_Head head{};
        head.guid = rebar;
        API_Element moved = RecordOf(rebar);
        EXPECT_EQ(ACAPI_Element_ChangeParameters(&head, 1, &moved, &memo.Memo(), nullptr), APIERR_BADPARS);
        // The new position is valid in itself. It must be dropped all the same, because the
        // parameters sent with it are refused.
        moved.object.pos = {5.0, 6.0};
        EXPECT_EQ(ACAPI_Element_Change(&moved, nullptr, &memo.Memo(), APIMemoMask_AddPars, false), APIERR_BADPARS);
        EXPECT_EQ(project_.Element(rebar).object.position.x, 1.0) << "the record's fields were not taken either";
        EXPECT_EQ(host_.Project().ParametersOf(project_.Element(rebar)), before);

        const std::size_t elements = host_.Project().elements.size();
        API_Element created = RecordOf(rebar);
        // Cleared so that a GUID written by the refused Create would be noticed.
        created.header.guid = APINULLGuid;
        EXPECT_EQ(ACAPI_Element_Create(&created, &memo.Memo()), APIERR_BADPARS);
        EXPECT_EQ(host_.Project().elements.size(), elements);
        EXPECT_EQ(created.header.guid, APINULLGuid);

        // Copied by value before the call, so it still holds the old defaults whatever the call
        // does to the model.
        const Model::PlacedObject tool = host_.Project().objectDefaults.object;
        EXPECT_EQ(ACAPI_Element_ChangeDefaults(&created, &memo.Memo(), nullptr), APIERR_BADPARS);
        EXPECT_EQ(host_.Project().objectDefaults.object.libraryPart, tool.libraryPart);
        EXPECT_EQ(host_.Project().objectDefaults.object.parameters, tool.parameters);
        EXPECT_EQ(ModelNotes(), std::vector<std::string>{}) << "nothing changed";
    }

    // A number in a field that is not its parameter's form is never taken, so it is no refusal.
    const API_Guid rebar = Rebar();
    MemoOwner memo(rebar, APIMemoMask_AddPars);
    Parameters::Find(memo.Memo().params, "ironData")->value.real = kInfinity;
    Parameters::Find(memo.Memo().params, "strIronID")->value.real = std::nan("");
    API_Elem_Head head{};
    head.guid = rebar;
    EXPECT_EQ(ACAPI_Element_ChangeParameters(&head, 1, nullptr, &memo.Memo(), nullptr), NoError);
}

}  // namespace
