/*
 * Checks that looking up a GUID in a project gives the address of that element in the project's
 * own vector, or null when no element has it. Answers are compared with vector positions after
 * adding, removing, copying and moving, and after edits made to the vector without the project's
 * methods.
 */
#include <gtest/gtest.h>

#include "Model/Guids.hpp"
#include "Model/Project.hpp"

namespace {

Model::Element NewElement()
{
    Model::Element element;
    element.head.typeID = API_ObjectID;
    element.head.guid = Model::NewGuid();
    return element;
}

// A project of three elements, and their GUIDs.
struct ThreeElements {
    Model::Project project = Model::Project::Empty();
    std::vector<API_Guid> guids;

    ThreeElements()
    {
        for (int i = 0; i < 3; ++i)
            guids.push_back(project.AddElement(NewElement()).head.guid);
    }
};

TEST(ElementIndex, FindsEveryElementInItsPlace)
{
    ThreeElements three;
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(three.project.FindElement(three.guids[i]), &three.project.elements[i]);
    EXPECT_EQ(three.project.FindElement(Model::NewGuid()), nullptr);
}

TEST(ElementIndex, StaysRightWhenTheVectorIsChangedPastIt)
{
    ThreeElements three;
    Model::Project& project = three.project;
    // Erasing the front moves the others down one place, so the third GUID now stands at position
    // 1. The element pushed next gets its final GUID only once it is in the vector.
    project.elements.erase(project.elements.begin());
    const API_Guid pushed = NewElement().head.guid;
    project.elements.push_back(NewElement());
    project.elements.back().head.guid = pushed;
    EXPECT_EQ(project.FindElement(three.guids[0]), nullptr);
    EXPECT_EQ(project.FindElement(three.guids[2]), &project.elements[1]);
    EXPECT_EQ(project.FindElement(pushed), &project.elements[2]);
}

TEST(ElementIndex, ACopyFindsItsOwnElements)
{
    ThreeElements three;
    const Model::Project copy = three.project;
    // A pointer into the project copied from would also carry the right GUID, so the address
    // itself is compared.
    EXPECT_EQ(copy.FindElement(three.guids[1]), &copy.elements[1]);
    Model::Project moved = std::move(three.project);
    EXPECT_EQ(moved.FindElement(three.guids[2]), &moved.elements[2]);
    EXPECT_EQ(moved.RemoveLastElement().head.guid, three.guids[2]);
    EXPECT_EQ(moved.FindElement(three.guids[2]), nullptr);
}

// The table grows many times over, and a removed element's place is passed over, not lost: the
// elements placed after it in the table are still found, and its GUID can come back.
TEST(ElementIndex, GrowsAndForgetsRemovedElements)
{
    Model::Project project = Model::Project::Empty();
    std::vector<API_Guid> guids;
    for (int i = 0; i < 1000; ++i)
        guids.push_back(project.AddElement(NewElement()).head.guid);
    for (int i = 0; i < 10; ++i)
        project.RemoveLastElement();
    // Ten removals leave positions 0 to 989, so GUIDs 990 to 999 must give null.
    for (std::size_t i = 0; i < guids.size(); ++i)
        EXPECT_EQ(project.FindElement(guids[i]), i < 990 ? &project.elements[i] : nullptr) << i;
    Model::Element back = NewElement();
    back.head.guid = guids[995];
    project.AddElement(back);
    // With 990 elements left, the GUID that once stood at 995 comes back at position 990.
    EXPECT_EQ(project.FindElement(guids[995]), &project.elements[990]);
    EXPECT_EQ(project.FindElement(guids[994]), nullptr);
}

}  // namespace
