/*
 * Checks how the host answers questions about the current window: which elements of a type it has,
 * whether one element passes a filter, the range of stories, the current database, and whether an
 * object there holds a given text. Each test builds a project with the builder and then asks
 * through API calls. An element belongs to the window that is open when it is placed, and an
 * answer depends on the window and story current when the question is asked, so the order of
 * opening, placing and asking matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ACAPI.hpp"
#include "HostApp/Application.hpp"
#include "HostRecords.hpp"
#include "LinkedAddOn.hpp"
#include "Model/Guids.hpp"
#include "ProjectBuilder.hpp"

namespace {

class ElementListServices : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(host_.Load(std::make_unique<Tests::LinkedAddOn>())); }

    // Starts from a list that already has a stranger's GUID, so a service that appended instead of
    // replacing would fail each comparison.
    static std::vector<API_Guid> List(API_ElemTypeID type, API_ElemFilterFlags filterBits)
    {
        std::vector<API_Guid> guids{Model::NewGuid()};  // what the list held before goes
        EXPECT_EQ(ACAPI_Element_GetElemList(type, &guids, filterBits), NoError);
        return guids;
    }

    Host::Application host_;
    Tests::ProjectBuilder project_{host_};
};

TEST_F(ElementListServices, ListTheElementsOfATypeInTheCurrentWindowThatPassEveryFilterBit)
{
    // One rebar passes both filter bits, one fails only the layer bit and one only the story bit,
    // so each bit can be seen working alone and together with the other.
    const Int16 hidden = project_.AddLayer("Hidden", Model::kLayerHidden);
    const Int16 upper = project_.AddStory("Upper", 3.0);
    const API_Guid rebar = project_.Place(Tests::Part::Rebar);
    const API_Guid hiddenRebar = project_.Place(Tests::Part::Rebar, {.layer = hidden});
    const API_Guid upperRebar = project_.Place(Tests::Part::Rebar, {.story = upper});
    const API_Guid wall = project_.PlaceElement(API_WallID);
    // Placed while the detail drawing is open, the next rebar belongs to it and must stay out of
    // the floor plan's lists, which are asked for after switching back.
    project_.OpenWindow(project_.AddDetailDrawing(u"Detail", u"D1"));
    const API_Guid detailRebar = project_.Place(Tests::Part::Rebar, {.story = upper});
    project_.OpenWindow(project_.FloorPlan());

    using Guids = std::vector<API_Guid>;
    // The lists are compared in placing order, not as sets.
    EXPECT_EQ(List(API_ObjectID, APIFilt_None), (Guids{rebar, hiddenRebar, upperRebar}));
    EXPECT_EQ(List(API_ObjectID, APIFilt_OnVisLayer), (Guids{rebar, upperRebar}));
    EXPECT_EQ(List(API_ObjectID, APIFilt_OnActFloor), (Guids{rebar, hiddenRebar}));
    EXPECT_EQ(List(API_ObjectID, APIFilt_OnVisLayer | APIFilt_OnActFloor), Guids{rebar});
    EXPECT_EQ(List(API_WallID, APIFilt_None), Guids{wall});
    project_.ShowStory(upper);
    EXPECT_EQ(List(API_ObjectID, APIFilt_OnActFloor), Guids{upperRebar});

    // The detail drawing was the last database added, so it is the one at the back.
    project_.OpenWindow(host_.Project().databases.back().id);
    EXPECT_EQ(List(API_ObjectID, APIFilt_OnActFloor), Guids{detailRebar}) << "stories divide only the floor plan";
    // The detail's rebar was placed on the upper story; going back to story 0 must not hide it.
    project_.ShowStory(0);
    EXPECT_EQ(List(API_ObjectID, APIFilt_OnActFloor), Guids{detailRebar});

    std::vector<API_Guid> guids;
    EXPECT_EQ(ACAPI_Element_GetElemList(API_ZombieElemID, &guids), APIERR_BADPARS);
    EXPECT_EQ(ACAPI_Element_GetElemList(API_ObjectID, nullptr), APIERR_BADPARS);
}

TEST_F(ElementListServices, FilterTellsWhetherAnElementOfTheCurrentWindowPasses)
{
    const Int16 hidden = project_.AddLayer("Hidden", Model::kLayerHidden);
    const Int16 upper = project_.AddStory("Upper", 3.0);
    const API_Guid rebar = project_.Place(Tests::Part::Rebar);
    const API_Guid hiddenRebar = project_.Place(Tests::Part::Rebar, {.layer = hidden});
    const API_Guid upperRebar = project_.Place(Tests::Part::Rebar, {.story = upper});
    // No layer 77 is defined. An element on a missing layer counts as not visible, although its
    // own data says nothing of being hidden.
    const API_Guid onMissingLayer = project_.Place(Tests::Part::Rebar, {.layer = 77});

    EXPECT_TRUE(ACAPI_Element_Filter(rebar, APIFilt_OnVisLayer | APIFilt_OnActFloor));
    EXPECT_FALSE(ACAPI_Element_Filter(hiddenRebar, APIFilt_OnVisLayer));
    EXPECT_TRUE(ACAPI_Element_Filter(hiddenRebar, APIFilt_OnActFloor));
    EXPECT_TRUE(ACAPI_Element_Filter(upperRebar, APIFilt_OnVisLayer));
    EXPECT_FALSE(ACAPI_Element_Filter(upperRebar, APIFilt_OnActFloor));
    EXPECT_FALSE(ACAPI_Element_Filter(onMissingLayer, APIFilt_OnVisLayer));
    EXPECT_FALSE(ACAPI_Element_Filter(Model::NewGuid(), APIFilt_None)) << "no such element";
    project_.OpenWindow(project_.AddDetailDrawing(u"Detail", u"D1"));
    EXPECT_FALSE(ACAPI_Element_Filter(rebar, APIFilt_None)) << "not in the current window";

    project_.OpenWindow(project_.FloorPlan());
    // The fault is set by call number, and the calls made above count too. Adding one to the calls
    // so far picks exactly the next one.
    Host::Runtime::Get().faults.FailNthCallOf("ACAPI_Element_Filter", Tests::CallsOf("ACAPI_Element_Filter") + 1,
                                              APIERR_GENERAL);
    EXPECT_FALSE(ACAPI_Element_Filter(rebar, APIFilt_None)) << "a failed call passes nothing";
}

TEST_F(ElementListServices, StorySettingsGiveTheRangeAndTheCurrentStory)
{
    project_.AddStory("Upper", 3.0);
    const Int16 roof = project_.AddStory("Roof", 6.0);
    project_.ShowStory(roof);
    API_StoryInfo stories;
    ASSERT_EQ(ACAPI_Environment(EnvCode::GSTO, &stories), NoError);
    // Story 0 is there from the start, so adding two gives a range of 0 to 2.
    EXPECT_EQ(stories.firstStory, 0);
    EXPECT_EQ(stories.lastStory, 2);
    EXPECT_EQ(stories.actStory, roof);
    EXPECT_EQ(ACAPI_Environment(EnvCode::GSTO, nullptr), APIERR_BADPARS);
}

TEST_F(ElementListServices, TheCurrentDatabaseIsTheCurrentWindows)
{
    API_DatabaseInfo database;
    ASSERT_EQ(ACAPI_Database(DatabaseCode::GDAT, &database), NoError);
    EXPECT_EQ(database.typeID, APIWind_FloorPlanID);
    EXPECT_EQ(database.databaseUnId, project_.FloorPlan());

    // The last character takes two UTF-16 units, so the name has 256. A cut after 255 would keep
    // the first half of the pair, so the name ends after 254.
    const std::u16string longName = std::u16string(254, u'n') + u"\U0001D11E";
    const API_Guid detail = project_.AddDetailDrawing(longName, u"B1");
    project_.OpenWindow(detail);
    ASSERT_EQ(ACAPI_Database(DatabaseCode::GDAT, &database), NoError);
    EXPECT_EQ(database.typeID, APIWind_DetailID);
    EXPECT_EQ(database.databaseUnId, detail);
    EXPECT_EQ(std::u16string(database.name), std::u16string(254, u'n')) << "cut before the surrogate pair";
    EXPECT_EQ(std::u16string(database.ref), u"B1");
    EXPECT_EQ(ACAPI_Database(DatabaseCode::GDAT, nullptr), APIERR_BADPARS);
}

// Asks the host whether the text is held and expects the call itself to succeed. The answer starts
// as true, so a call that left it unwritten would fail the cases that expect false.
bool Held(const std::u16string& text, API_ElemFilterFlags filterBits = APIFilt_OnVisLayer | APIFilt_OnActFloor,
          const char* parameter = "strIronID")
{
    const GS::UniString asked(text);
    bool held = true;
    EXPECT_EQ(ACAPI_Element_ParameterTextHeld(parameter, filterBits, &asked, &held), NoError);
    return held;
}

TEST_F(ElementListServices, ATextIsHeldWhenAnObjectOfTheCurrentWindowPassingTheFilterHoldsIt)
{
    ASSERT_EQ(ACAPI_Element_IndexParameterTexts("strIronID"), NoError);
    const Int16 hidden = project_.AddLayer("Hidden", Model::kLayerHidden);
    const Int16 upper = project_.AddStory("Upper", 3.0);
    project_.Place(Tests::Part::Rebar, {.id = u"A1"});
    project_.Place(Tests::Part::Rebar, {.layer = hidden, .id = u"A2"});
    project_.Place(Tests::Part::Rebar, {.story = upper, .id = u"A3"});
    // A held text is compared as cut to 255 units. Of this one's 300, a question with 255 x's
    // finds it and one with all 300 does not.
    project_.Place(Tests::Part::Rebar, {.id = std::u16string(300, u'x')});
    project_.OpenWindow(project_.AddDetailDrawing(u"Detail", u"D1"));
    project_.Place(Tests::Part::Rebar, {.id = u"A4"});
    project_.OpenWindow(project_.FloorPlan());
    // A filter of 0 sets no condition on layer or story, yet the object must still be in the
    // current window, as A4 shows. The a1 case shows that upper and lower case differ.
    const struct {
        std::u16string text;
        API_ElemFilterFlags filterBits;
        bool held;
    } cases[] = {
        {u"A1", APIFilt_OnVisLayer | APIFilt_OnActFloor, true},
        {u"a1", 0, false},
        {u"A2", APIFilt_OnVisLayer, false},
        {u"A2", APIFilt_OnActFloor, true},
        {u"A3", APIFilt_OnActFloor, false},
        {u"A3", APIFilt_OnVisLayer, true},
        {u"A4", 0, false},  // in another window
        {std::u16string(255, u'x'), 0, true},
        {std::u16string(300, u'x'), 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Held(c.text, c.filterBits), c.held) << std::string(c.text.begin(), c.text.end());
    EXPECT_FALSE(Held(u"A1", 0, "strIronQuality")) << "another parameter's texts";
    bool held = false;
    EXPECT_EQ(ACAPI_Element_ParameterTextHeld("strIronID", 0, nullptr, &held), APIERR_BADPARS);
    EXPECT_EQ(ACAPI_Element_IndexParameterTexts(nullptr), APIERR_BADPARS);
}

TEST_F(ElementListServices, TheTextsHeldFollowTheProjectOpenedAndTheElementsItAppends)
{
    ASSERT_EQ(ACAPI_Element_IndexParameterTexts("strIronID"), NoError);
    project_.Place(Tests::Part::Rebar, {.id = u"A1"});
    Model::Project opened = host_.Project();
    // The copied element keeps the layer, story and window of A1, so it passes the default filter
    // of Held. It needs a new GUID to stand beside the original.
    Model::Element rebar = *opened.FindElement(host_.Project().elements.front().head.guid);
    rebar.head.guid = Model::NewGuid();
    Model::FindParameter(rebar.object.parameters, "strIronID")->value = u"B1";
    opened.AddElement(rebar);
    // The index must answer from the host's project alone. The same text is found further down,
    // once this copy has become that project.
    EXPECT_FALSE(Held(u"B1")) << "a copy of the project is not the host's";
    host_.SetProject(std::move(opened));
    EXPECT_TRUE(Held(u"A1"));
    EXPECT_TRUE(Held(u"B1"));
    rebar.head.guid = Model::NewGuid();
    Model::FindParameter(rebar.object.parameters, "strIronID")->value = u"C1";
    // Added straight to the model with no API call in between, the element must still be found by
    // the next question.
    host_.Project().AddElement(rebar);
    EXPECT_TRUE(Held(u"C1")) << "appended past the services";
}

}  // namespace
