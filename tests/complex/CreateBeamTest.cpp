#include <gtest/gtest.h>

#include "ComplexFixture.hpp"
#include "HostRecords.hpp"
#include "Host/Runtime.hpp"

namespace {

using Tests::Part;
using Tests::Reports;

class CreateBeam : public Tests::ComplexFixture {};

TEST_F(CreateBeam, MakesTheBeamAndItsList)
{
    SelectBeamMembers();
    AnswerIdDialog(u"B12");
    AnswerPoint(10.0, 5.0);
    AnswerPoint(20.0, 5.0);
    ChooseCreate(u"Beam");
    EXPECT_TRUE(Reports().empty());
    EXPECT_EQ(ObjectsOf(Part::Beam).size(), 1u);
    EXPECT_EQ(ObjectsOf(Part::List).size(), 1u);
}

}  // namespace
