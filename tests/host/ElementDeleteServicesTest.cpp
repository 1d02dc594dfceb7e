/*
 * Checks deletion through the add-on API against the host's project model: what is left, in what
 * order, and what undo and redo make of it. The fixture places four objects and keeps their GUIDs
 * in placing order, which is the order the model's own element list is compared with. Deleting
 * goes through the API call, while order and existence are read straight from the model.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ACAPI.hpp"
#include "HostApp/Application.hpp"
#include "LinkedAddOn.hpp"
#include "Model/Guids.hpp"
#include "ProjectBuilder.hpp"

namespace {

class ElementDelete : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host_.Load(std::make_unique<Tests::LinkedAddOn>()));
        for (int i = 0; i < 4; ++i)
            objects_.push_back(project_.Place(Tests::Part::Rebar, {.at = {double(i), 0.0}}));
    }

    static GSErrCode Delete(const API_Guid& guid)
    {
        API_Elem_Head head;
        head.guid = guid;
        API_Elem_Head* heads = &head;
        return ACAPI_Element_Delete(&heads, 1);
    }

    std::vector<API_Guid> Order()
    {
        std::vector<API_Guid> order;
        for (const Model::Element& element : host_.Project().elements)
            order.push_back(element.head.guid);
        return order;
    }

    // The builder is constructed from the host, so the host has to be declared first.
    Host::Application host_;
    Tests::ProjectBuilder project_{host_};
    std::vector<API_Guid> objects_;
};

TEST_F(ElementDelete, AnUndoStepBringsDeletedElementsBackWhereTheyStood)
{
    API_Guid added;
    ACAPI_CallUndoableCommand(u"delete", [&] {
        Delete(objects_[1]);
        // Taken by value and given a fresh GUID, the copy joins the list as a new element between
        // the two deletions.
        Model::Element copy = *host_.Project().FindElement(objects_[0]);
        copy.head.guid = Model::NewGuid();
        added = host_.AddElement(std::move(copy)).head.guid;
        Delete(objects_[2]);
        return NoError;
    });
    EXPECT_EQ(Order(), (std::vector<API_Guid>{objects_[0], objects_[3], added}));
    ASSERT_TRUE(host_.Undo().Undo(host_.Project()));
    // Undo must drop the added element and put the second and third back in the middle, not at the
    // end.
    EXPECT_EQ(Order(), objects_);
    EXPECT_NE(host_.Project().FindElement(objects_[2]), nullptr);
    ASSERT_TRUE(host_.Undo().Redo(host_.Project()));
    EXPECT_EQ(Order(), (std::vector<API_Guid>{objects_[0], objects_[3], added}));
}

TEST_F(ElementDelete, ALockedLayerOrAnUnknownElementRefusesIt)
{
    const Int16 locked = project_.AddLayer("Locked");
    const API_Guid onLocked = project_.Place(Tests::Part::Rebar, {.layer = locked});
    project_.SetLayerFlags(locked, Model::kLayerLocked);
    EXPECT_EQ(Delete(onLocked), APIERR_REFUSEDCMD);
    EXPECT_EQ(Delete(Model::NewGuid()), APIERR_BADID);
    EXPECT_NE(host_.Project().FindElement(onLocked), nullptr);
}

}  // namespace
