/*
 * Runs an ElementCollector against a small project in a host application and checks which elements
 * it lists, in what order, and what their data records hold. The fixture keeps the GUID of each
 * placed element under a short name, so a case states its selection and its outcome as lists of
 * names. A table covers scope, type, layer and story together, while separate tests make one host
 * call fail and look at what is left. Such a fault is aimed by call number, counted from the calls
 * already made, so it has to be set right before the step it is meant for.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "HostApp/Application.hpp"
#include "HostRecords.hpp"
#include "LinkedAddOn.hpp"
#include "ProjectBuilder.hpp"
#include "listing/ElementCollector.hpp"

namespace {

using Names = std::vector<std::string>;

using Tests::CallsOf;

// Two rebars and a wall on the current story, and rebars on a hidden layer, a locked layer and
// another story.
class ElementCollectorTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes googletest skip the test body, so no test goes on without
        // the add-on.
        ASSERT_TRUE(host_.Load(std::make_unique<Tests::LinkedAddOn>()));
        const Int16 hidden = project_.AddLayer("Hidden", Model::kLayerHidden);
        const Int16 locked = project_.AddLayer("Locked", Model::kLayerLocked);
        const Int16 upper = project_.AddStory("Upper", 3.0);
        // The order of placing matters: a collection of everything is expected as first, second,
        // hidden, locked, upper, and not in the alphabetical order of the map.
        elements_["first"] = project_.Place(Tests::Part::Rebar);
        elements_["wall"] = project_.PlaceElement(API_WallID);
        elements_["second"] = project_.Place(Tests::Part::Stirrup);
        elements_["hidden"] = project_.Place(Tests::Part::Rebar, {.layer = hidden});
        elements_["locked"] = project_.Place(Tests::Part::Rebar, {.layer = locked});
        elements_["upper"] = project_.Place(Tests::Part::Rebar, {.story = upper});
    }

    // Hands the GUIDs over in the order of the names, which the selection cases expect back
    // unchanged. A name that was not placed makes at() throw, so a typing error in a case cannot
    // pass unnoticed.
    void Select(const Names& names)
    {
        std::vector<API_Guid> selection;
        for (const std::string& name : names)
            selection.push_back(elements_.at(name));
        project_.Select(selection);
    }

    // Turns the collected GUIDs back into names by searching the map by value. An element the
    // fixture did not place appears as "?", so it spoils the comparison instead of being dropped.
    Names Collected(const ElementCollector& collector)
    {
        Names names;
        for (Int32 i = 0; i < collector.GetCount(); ++i) {
            // The GUID is copied because the record belongs to a temporary unique_ptr that is gone
            // after this statement.
            const API_Guid guid = collector.GetElementData(i)->guid;
            const auto found = std::find_if(elements_.begin(), elements_.end(),
                                            [&guid](const auto& element) { return element.second == guid; });
            names.push_back(found == elements_.end() ? "?" : found->first);
        }
        return names;
    }

    // Must stay declared before project_, which is constructed from it and destroyed before it.
    Host::Application host_;
    Tests::ProjectBuilder project_{host_};
    std::map<std::string, API_Guid> elements_;
};

struct CollectCase {
    const char* what;
    std::vector<API_ElemTypeID> types;
    CollectionScope scope;
    Names selection;
    Int32 storyFilter;
    bool visibleLayersOnly;
    Names collected;
};

const std::vector<API_ElemTypeID> kObjects{API_ObjectID};
// Without types a selection is taken whole, whereas a collection of everything lists nothing, as
// the last three cases show.
const std::vector<API_ElemTypeID> kAnyType{};
constexpr auto kEvery = CollectionScope::Every;
constexpr auto kSelection = CollectionScope::Selection;
constexpr auto kSelectionOrEvery = CollectionScope::SelectionOrEvery;

// Locked layers count as visible when everything is collected, but a selection of only the locked
// rebar acts like an empty one and falls back to first, second and locked. A selected wall or
// hidden rebar does not fall back: something is selected, the filters remove it, and the result is
// empty.
const CollectCase kCollectCases[] = {
    {"every object on a visible layer",
     kObjects,
     kEvery,
     {"second"},
     kEveryStory,
     true,
     {"first", "second", "locked", "upper"}},
    {"every object, hidden ones too",
     kObjects,
     kEvery,
     {},
     kEveryStory,
     false,
     {"first", "second", "hidden", "locked", "upper"}},
    {"every object of the story", kObjects, kEvery, {}, 0, true, {"first", "second", "locked"}},
    {"every object of another story", kObjects, kEvery, {}, 2, true, {}},
    {"the selection in its order",
     kObjects,
     kSelection,
     {"second", "upper", "first"},
     kEveryStory,
     true,
     {"second", "upper", "first"}},
    {"the selection on the story", kObjects, kSelection, {"second", "upper", "first"}, 0, true, {"second", "first"}},
    {"an empty selection", kObjects, kSelection, {}, kEveryStory, true, {}},
    {"an empty selection falls back to everything",
     kObjects,
     kSelectionOrEvery,
     {},
     0,
     true,
     {"first", "second", "locked"}},
    {"a selection on a locked layer is none",
     kObjects,
     kSelectionOrEvery,
     {"locked"},
     0,
     true,
     {"first", "second", "locked"}},
    {"a selected wall counts alone", kObjects, kSelectionOrEvery, {"wall"}, kEveryStory, true, {}},
    {"a selection on a hidden layer counts alone", kObjects, kSelectionOrEvery, {"hidden"}, kEveryStory, true, {}},
    {"a selection on a hidden layer, hidden ones too",
     kObjects,
     kSelection,
     {"hidden"},
     kEveryStory,
     false,
     {"hidden"}},
    {"every selected element of any type",
     kAnyType,
     kSelection,
     {"wall", "first"},
     kEveryStory,
     true,
     {"wall", "first"}},
    {"no type wanted, no element listed", kAnyType, kEvery, {}, kEveryStory, true, {}},
    {"no type wanted, no fall-back", kAnyType, kSelectionOrEvery, {}, kEveryStory, true, {}},
};

TEST_F(ElementCollectorTest, CollectsByScopeTypeLayerAndStory)
{
    // The cases share one project, so each sets its own selection, even an empty one, before
    // collecting. EXPECT lets the later cases run after a failure.
    for (const CollectCase& c : kCollectCases) {
        Select(c.selection);
        ElementCollector collector(c.types, c.scope, kLoadElement);
        // Both filters are plain members and have to be set before Collect to take part in it.
        collector.storyFilter = c.storyFilter;
        collector.visibleLayersOnly = c.visibleLayersOnly;
        collector.Collect();
        EXPECT_EQ(Collected(collector), c.collected) << c.what;
    }
}

TEST_F(ElementCollectorTest, AFailingListKeepsTheElementsOfTheTypesBefore)
{
    ElementCollector collector({API_WallID, API_ObjectID}, kEvery, kLoadElement);
    // The count so far plus two is the second list fetched from here on. Walls come first in the
    // type list, so their fetch succeeds and the one for objects fails.
    Host::Runtime::Get().faults.FailNthCallOf("ACAPI_Element_GetElemList", CallsOf("ACAPI_Element_GetElemList") + 2,
                                              APIERR_GENERAL);
    collector.Collect();
    EXPECT_EQ(Collected(collector), Names{"wall"});
}

TEST_F(ElementCollectorTest, ASelectionThatCannotBeHadCollectsNothing)
{
    Select({"first"});
    ElementCollector collector(kObjects, kSelectionOrEvery, kLoadElement);
    // The next selection query fails. Although the scope allows a fall-back to everything, an
    // error is not taken for an empty selection, so the count stays 0.
    Host::Runtime::Get().faults.FailNthCallOf("ACAPI_Selection_Get", CallsOf("ACAPI_Selection_Get") + 1,
                                              APIERR_GENERAL);
    collector.Collect();
    EXPECT_EQ(collector.GetCount(), 0);
}

TEST_F(ElementCollectorTest, ElementDataLoadsWhatItsFlagsAskFor)
{
    ElementCollector collector(kObjects, kEvery, kLoadElement | kLoadMemo);
    collector.Collect();
    // With its filters left untouched the collector finds first, second, locked and upper, the
    // same four as the first table case; the hidden rebar is left out.
    ASSERT_EQ(collector.GetCount(), 4);
    const std::unique_ptr<ElementData> first = collector.GetElementData(0);
    EXPECT_EQ(first->guid, elements_["first"]);
    EXPECT_EQ(first->element.header.guid, elements_["first"]);
    EXPECT_EQ(first->element.header.typeID, API_ObjectID);
    ASSERT_TRUE(first->memo);
    EXPECT_NE(first->memo->Memo().params, nullptr);
    EXPECT_FALSE(first->polygons);
    // Valid indices run from 0 to 3, so the count itself and a negative index both give null.
    EXPECT_EQ(collector.GetElementData(4), nullptr);
    EXPECT_EQ(collector.GetElementData(-1), nullptr);

    // Without flags the record has only its GUID; each flag adds its own part and leaves the
    // others empty.
    const ElementData nothing(elements_["first"], 0);
    EXPECT_FALSE(nothing.HasElement());
    EXPECT_FALSE(nothing.memo);
    EXPECT_FALSE(nothing.polygons);
    const ElementData polygons(elements_["first"], kLoadPolygons);
    ASSERT_TRUE(polygons.polygons);
    EXPECT_EQ(polygons.polygons->size(), 6u);
}

TEST_F(ElementCollectorTest, AFetchThatFailsLeavesItsFieldZeroed)
{
    // Both faults hit the next call of their function, and the constructor below makes these
    // calls.
    Host::Runtime::Get().faults.FailNthCallOf("ACAPI_Element_Get", CallsOf("ACAPI_Element_Get") + 1, APIERR_GENERAL);
    Host::Runtime::Get().faults.FailNthCallOf("ACAPI_Element_GetMemo", CallsOf("ACAPI_Element_GetMemo") + 1,
                                              APIERR_GENERAL);
    const ElementData data(elements_["first"], kLoadElement | kLoadMemo);
    EXPECT_FALSE(data.HasElement());
    EXPECT_EQ(data.element.header.guid, elements_["first"]) << "the record keeps its GUID";
    EXPECT_EQ(data.element.object.libInd, 0);
    // The memo object exists although its fetch failed, so callers have to look at the pointers
    // inside it and not only at the object.
    ASSERT_TRUE(data.memo);
    EXPECT_EQ(data.memo->Memo().params, nullptr);
}

}  // namespace
