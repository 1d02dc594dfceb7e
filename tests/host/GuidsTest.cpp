#include <gtest/gtest.h>

#include "Model/Guids.hpp"
#include "Model/Project.hpp"

namespace {

// The GUID the host counts `steps` after this one: it counts in the last four bytes.
API_Guid CountedOn(API_Guid guid, UInt32 steps)
{
    UInt32 count = 0;
    for (int i = 2; i < 6; ++i)
        count = count << 8 | guid.node[i];
    count += steps;
    for (int i = 5; i >= 2; --i, count >>= 8)
        guid.node[i] = static_cast<UInt8>(count);
    return guid;
}

TEST(NewGuid, PassesOverTheGuidsAProjectHoldsGroupsOrLinksToAndCountsOnFromThere)
{
    const API_Guid last = Model::NewGuid();
    Model::Project project = Model::Project::Empty();
    const API_Guid afterEmpty = CountedOn(last, 1);  // the new project's floor plan
    Model::Element element;
    element.head = {API_WallID, CountedOn(last, 2), 1, 0, {}};
    element.links = {CountedOn(last, 4)};
    element.head.groupGuid = CountedOn(last, 5);
    project.AddElement(element);

    EXPECT_EQ(Model::NewGuid(), CountedOn(last, 3));
    EXPECT_EQ(Model::NewGuid(), CountedOn(last, 6));
    EXPECT_EQ(project.databases.front().id, afterEmpty);
}

}  // namespace
