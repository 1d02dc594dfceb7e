/*
 * Checks how the simulated host answers selection calls an add-on makes through the ACAPI
 * functions. Before each test the fixture loads the linked add-on and places a slab on layer 1 and
 * a wall on locked layer 2. The tests then set the selection directly on the host and read it back
 * through the API.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ACAPI.hpp"
#include "GS/Memory.hpp"
#include "HostApp/Application.hpp"
#include "LinkedAddOn.hpp"
#include "Model/Guids.hpp"

namespace {

class Selection : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host_.Load(std::make_unique<Tests::LinkedAddOn>()));
        host_.Project().layers.push_back({2, "Locked", Model::kLayerLocked});
        free_ = Place(API_SlabID, 1);
        locked_ = Place(API_WallID, 2);
    }

    API_Guid Place(API_ElemTypeID type, Int16 layer)
    {
        Model::Element element;
        element.head = {type, Model::NewGuid(), layer, 0, {}};
        element.database = host_.Project().currentDatabase;
        host_.Project().AddElement(element);
        return element.head.guid;
    }

    // Releases the marquee handle on each call, also when no selection is expected, so callers
    // deal with guids alone. The reported count must match the entries, which for an empty answer
    // means zero.
    std::vector<API_Guid> Selected(bool onlyEditable, GSErrCode expected)
    {
        API_SelectionInfo info;
        GS::Array<API_Neig> neigs;
        EXPECT_EQ(ACAPI_Selection_Get(&info, &neigs, onlyEditable), expected);
        BMKillHandle(&info.marquee);
        std::vector<API_Guid> guids;
        for (const auto& neig : neigs)
            guids.push_back(neig.guid);
        EXPECT_EQ(info.sel_nElem, static_cast<Int32>(guids.size()));
        return guids;
    }

    Host::Application host_;
    API_Guid free_, locked_;
};

TEST_F(Selection, AnswersTheEntriesInOrderAndLeavesLockedOnesOutWhenOnlyEditableAreAsked)
{
    // The wall was placed last but is selected first, so placement order would fail here.
    host_.Select({locked_, free_});
    EXPECT_EQ(Selected(false, NoError), (std::vector<API_Guid>{locked_, free_}));
    EXPECT_EQ(Selected(true, NoError), (std::vector<API_Guid>{free_}));
}

TEST_F(Selection, AnEmptySelectionAnswersNothingSelected)
{
    EXPECT_TRUE(Selected(false, APIERR_NOSEL).empty());
    // A selection whose entries are all filtered out gives the same code as an empty one.
    host_.Select({locked_});
    EXPECT_TRUE(Selected(true, APIERR_NOSEL).empty());
}

TEST_F(Selection, AnEntryTurnsIntoItsElementHead)
{
    API_Neig neig{1, locked_};
    API_Elem_Head head;
    ASSERT_EQ(ACAPI_Goodies(GoodiesCode::NTOE, &neig, &head), NoError);
    EXPECT_EQ(head.typeID, API_WallID);
    EXPECT_EQ(head.layer, 2);
    // The guid still names the wall, yet an entry number of zero must be refused.
    neig.neigID = 0;
    EXPECT_NE(ACAPI_Goodies(GoodiesCode::NTOE, &neig, &head), NoError);
}

TEST_F(Selection, ClearingItEmptiesIt)
{
    host_.Select({free_});
    ASSERT_EQ(ACAPI_Element_Select({}, false), NoError);
    EXPECT_TRUE(host_.Project().selection.empty());
}

}  // namespace
