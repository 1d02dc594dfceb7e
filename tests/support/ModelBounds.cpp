/*
 * Queries the host by guid alone; a refusal fails the test without stopping it.
 */
#include "ModelBounds.hpp"

#include <gtest/gtest.h>

namespace Tests {

API_Box3D BoundsOf(const API_Guid& element)
{
    API_Elem_Head head;
    head.guid = element;
    API_Box3D box;
    EXPECT_EQ(ACAPI_Database(DatabaseCode::CABO, &head, &box), NoError);
    return box;
}

}  // namespace Tests
