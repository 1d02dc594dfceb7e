#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "HostApp/StandInScripts.hpp"
#include "Model/LibraryContainer.hpp"
#include "ObjectLibrary.hpp"

namespace {

using Model::NumberArray;
using Model::TextArray;

// Density times the circle's area, with the radius in metres: 7850 * pi * 0.006² is about 0.888.
// The 8 mm bar gives about 0.395, and the cutting list below uses both rounded figures.
const double kSteel12 = 7850.0 * std::numbers::pi * 0.006 * 0.006;  // kg/m of a 12 mm bar
const double kSteel8 = 7850.0 * std::numbers::pi * 0.004 * 0.004;
const double kSteel6 = 7850.0 * std::numbers::pi * 0.003 * 0.003;

// An object of a shipped part: the part's defaults, with the given values in their place.
Model::PlacedObject ObjectOf(const std::string& partName, const Model::ParameterList& values = {})
{
    // Static, so the container is read once for the whole run. Each object gets its own copy of
    // the parameters, which keeps one test's changes out of the next. Overrides must name
    // parameters the part declares, because the one found is written through directly.
    static const Model::Library library = Model::LoadLibraryContainer(Tests::ShippedContainer(Tests::Build::English22));
    Model::PlacedObject object;
    for (const auto& part : library.parts) {
        if (part.name == partName)
            object.parameters = part.parameters;
    }
    for (const auto& value : values)
        Model::FindParameter(object.parameters, value.name)->value = value.value;
    return object;
}

// std::get throws if the parameter holds another type, so a script that changed the type would
// fail the test. The reference points into the object and must not outlive it.
const NumberArray& Numbers(const Model::PlacedObject& object, const char* name)
{
    return std::get<NumberArray>(Model::FindParameter(object.parameters, name)->value);
}

void ExpectNear(const std::vector<double>& actual, const std::vector<double>& expected, const std::string& what)
{
    // Stops this helper before the loop could index past the shorter list; the calling test itself
    // carries on.
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-9) << what << " value " << i;
}

struct ListingCase {
    const char* name;
    const char* part;
    GSErrCode (*script)(Model::PlacedObject&);
    Model::ParameterList values;
    std::vector<double> listing;  // pieces, length per piece, weight per metre, total length, total weight
};

TEST(StandInScripts, ComputeTheListingValuesOfRebarTypeObjects)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The third number of ironType says how many ironData values count, the fourth is the diameter
    // in millimetres. The polygonal bar adds 1.0 + 0.5 + 1.0 = 2.5, ignores the 9.0, and with two
    // pieces totals 5.0. A count that is NaN gives length 0, and one beyond the data stops at what
    // is there. The concrete block weighs 0.3 * 0.4 * 2500 = 300 per metre. The mesh has 17 bars
    // of 6.0 and 41 of 2.4, together 200.4; zero spacing must give length 0, not a division by
    // zero.
    const ListingCase cases[] = {
        {"a straight bar", "rf_rebar", Host::BarScript, {}, {1, 3.0, kSteel12, 3.0, 3.0 * kSteel12}},
        {"a polygonal bar counts its first values",
         "rf_rebar",
         Host::BarScript,
         {{"ironType", NumberArray{1, 4, {2, 0, 3, 8}}},
          {"ironData", NumberArray{1, 4, {1.0, 0.5, 1.0, 9.0}}},
          {"nPieces", 2.0}},
         {2, 2.5, kSteel8, 5.0, 5.0 * kSteel8}},
        {"a count that is no number",
         "rf_single_rebar",
         Host::BarScript,
         {{"ironType", NumberArray{1, 4, {1, 1, nan, 8}}}},
         {1, 0.0, kSteel8, 0.0, 0.0}},
        {"more counted values than there are",
         "rf_rebar",
         Host::BarScript,
         {{"ironType", NumberArray{1, 4, {1, 1, 7, 12}}}},
         {1, 3.0, kSteel12, 3.0, 3.0 * kSteel12}},
        {"a stirrup with its hooks", "rf_stirrup", Host::BarScript, {}, {1, 1.6, kSteel8, 1.6, 1.6 * kSteel8}},
        {"a concrete block",
         "rf_concrete",
         Host::ConcreteScript,
         {{"ironData", NumberArray{1, 3, {2.0, 0.3, 0.4}}}},
         {1, 2.0, 300.0, 2.0, 600.0}},
        {"a mesh sheet", "rf_mesh", Host::MeshScript, {}, {1, 17 * 6.0 + 41 * 2.4, kSteel6, 200.4, 200.4 * kSteel6}},
        {"a mesh sheet without spacing",
         "rf_mesh",
         Host::MeshScript,
         {{"ironData", NumberArray{1, 3, {6.0, 2.4, 0.0}}}},
         {1, 0.0, kSteel6, 0.0, 0.0}},
    };
    for (const ListingCase& c : cases) {
        Model::PlacedObject object = ObjectOf(c.part, c.values);
        ASSERT_EQ(c.script(object), NoError) << c.name;
        EXPECT_EQ(Numbers(object, "ironListingData").rows, 1);
        ExpectNear(Numbers(object, "ironListingData").values, c.listing, c.name);
    }
}

TEST(StandInScripts, PlaceTheBoxOfARebarTypeObjectInTheModel)
{
    struct Case {
        const char* name;
        bool mirrored;
        double position;
        std::vector<double> corners;  // x, y of the four footprint corners
        double top;
    };
    // The quarter turn sends the length of 3 along y, from 2 to 5, and the width of 0.2 towards
    // smaller x, from 1 to 0.8. Mirrored, the length runs the other way, to 2 - 3 = -1, while the
    // width stays put. A lying bar rises by its 12 mm diameter to 0.512, a standing one by its
    // length to 3.5.
    const Case cases[] = {
        {"a lying bar turned by 90 degrees", false, 1.0, {1, 2, 1, 5, 0.8, 5, 0.8, 2}, 0.512},
        {"mirrored", true, 1.0, {1, 2, 1, -1, 0.8, -1, 0.8, 2}, 0.512},
        {"standing", false, 2.0, {1, 2, 1, 5, 0.8, 5, 0.8, 2}, 3.5},
    };
    for (const Case& c : cases) {
        Model::PlacedObject object = ObjectOf("rf_rebar", {{"iPosition", c.position}});
        object.position = {1.0, 2.0};
        object.level = 0.5;
        object.angle = std::numbers::pi / 2;
        object.mirrored = c.mirrored;
        object.a = 3.0;
        object.b = 0.2;
        ASSERT_EQ(Host::BarScript(object), NoError);
        const NumberArray& box = Numbers(object, "symbPos");
        ASSERT_EQ(box.rows, 8) << c.name;
        ASSERT_EQ(box.columns, 3);
        std::vector<double> expected;
        // The four bottom corners come first, then the four top ones in the same order.
        for (const double z : {0.5, c.top}) {
            for (std::size_t corner = 0; corner < 4; ++corner)
                expected.insert(expected.end(), {c.corners[2 * corner], c.corners[2 * corner + 1], z});
        }
        ExpectNear(box.values, expected, c.name);
    }
}

TEST(StandInScripts, BoundTheMembersOfAComplexElementInPlan)
{
    struct Case {
        const char* name;
        std::vector<double> minMax;
        double angle;
        std::vector<double> bounding;
    };
    // minMax lists the lowest x, y, z and then the highest; the bounds use only x and y. Turned
    // half round about (10, 10), the corner (2, 0.5) lands on (8, 9.5), so the minimum and maximum
    // must be sorted again after turning. With all zeros the object's own size counts: 10 + 4 = 14
    // and 10 + 0.3 = 10.3.
    const Case cases[] = {
        {"members at the object", {0, 0, 0, 2, 0.5, 3}, 0.0, {10, 10, 12, 10.5}},
        {"turned half round", {0, 0, 0, 2, 0.5, 3}, std::numbers::pi, {8, 9.5, 10, 10}},
        {"no members yet: the footprint", {0, 0, 0, 0, 0, 0}, 0.0, {10, 10, 14, 10.3}},
    };
    for (const Case& c : cases) {
        Model::PlacedObject object = ObjectOf("rf_beam", {{"ironMinMax", NumberArray{1, 6, c.minMax}}});
        object.position = {10.0, 10.0};
        object.angle = c.angle;
        object.a = 4.0;
        object.b = 0.3;
        ASSERT_EQ(Host::ComplexScript(object), NoError);
        ExpectNear(Numbers(object, "ironBounding").values, c.bounding, c.name);
    }
}

TEST(StandInScripts, GiveACrowningOneListingRowPerMemberAndLeaveABeamsRowsAlone)
{
    // Two members of four columns each: the first adds 1.0 + 2.0 = 3.0 at 12 mm, the second 0.2 +
    // 0.3 + 0.2 + 0.3 = 1.0 at 8 mm. The sevens stand for an old listing, which the crowning must
    // replace and the beam must keep.
    const Model::ParameterList members{
        {"ironType", NumberArray{2, 4, {1, 1, 2, 12, 11, 0, 4, 8}}},
        {"ironData", NumberArray{2, 4, {1.0, 2.0, 0.0, 0.0, 0.2, 0.3, 0.2, 0.3}}},
        {"ironListingData", NumberArray{1, 5, {7, 7, 7, 7, 7}}},
    };
    Model::PlacedObject crowning = ObjectOf("rf_crowning", members);
    ASSERT_EQ(Host::CrowningScript(crowning), NoError);
    EXPECT_EQ(Numbers(crowning, "ironListingData").rows, 2);
    ExpectNear(Numbers(crowning, "ironListingData").values,
               {1, 3.0, kSteel12, 3.0, 3.0 * kSteel12, 1, 1.0, kSteel8, 1.0, kSteel8}, "crowning");

    Model::PlacedObject beam = ObjectOf("rf_beam", members);
    ASSERT_EQ(Host::ComplexScript(beam), NoError);
    EXPECT_EQ(Numbers(beam, "ironListingData"), (NumberArray{1, 5, {7, 7, 7, 7, 7}}));
}

// Rows count from zero in the flat value list. The row must exist, as the iterators are not
// checked here; the test asserts the table's size first.
std::vector<std::u16string> Row(const TextArray& table, Int32 row)
{
    const auto first = table.values.begin() + row * table.columns;
    return {first, first + table.columns};
}

TEST(StandInScripts, LayTheCuttingListOutWithTotalsPerDiameter)
{
    Model::PlacedObject list = ObjectOf(
        "rf_list",
        {{"ironStringData", TextArray{4, 2, {u"A1", u"B500B", u"A2", u"B500B", u"K1", u"B500A", u"C1", u"C25/30"}}},
         {"ironType", NumberArray{4, 4, {1, 1, 1, 12, 2, 0, 2, 12, 11, 0, 4, 8, 21, 1, 3, 0}}},
         {"ironData", NumberArray{4, 4, {3.0, 0, 0, 0, 1.0, 0.5, 0, 0, 0.3, 0.5, 0.3, 0.5, 1, 0.3, 0.3, 0}}},
         {"ironListingData", NumberArray{4, 5, {2, 3.0, 0.888, 6.0, 5.33, 1, 1.5, 0.888, 1.5, 1.33,
                                                4, 1.6, 0.395, 6.4, 2.53, 1, 1,   225,   1,   225}}}});
    ASSERT_EQ(Host::CuttingListScript(list), NoError);
    const auto& table = std::get<TextArray>(Model::FindParameter(list.parameters, "tableContentTexts")->value);
    ASSERT_EQ(table.columns, 8);
    // One header, four members, a second header and two diameters make eight rows.
    ASSERT_EQ(table.rows, 8);
    using Texts = std::vector<std::u16string>;
    EXPECT_EQ(Row(table, 0), (Texts{u"Mark", u"Quality", u"Diameter", u"Shape lengths", u"Pieces", u"Length per piece",
                                    u"Total length", u"Total weight"}));
    EXPECT_EQ(Row(table, 1), (Texts{u"A1", u"B500B", u"12", u"3.00", u"2", u"3.00", u"6.00", u"5.33"}));
    EXPECT_EQ(Row(table, 2), (Texts{u"A2", u"B500B", u"12", u"1.00 / 0.50", u"1", u"1.50", u"1.50", u"1.33"}));
    EXPECT_EQ(Row(table, 4), (Texts{u"C1", u"C25/30", u"0", u"1.00 / 0.30 / 0.30", u"1", u"1.00", u"1.00", u"225.00"}));
    EXPECT_EQ(Row(table, 5), (Texts{u"Totals per diameter", u"", u"Diameter", u"", u"", u"Weight per metre",
                                    u"Total length", u"Total weight"}));
    // Totals go by rising diameter, although 12 mm comes first in the input. For 12 mm, A1 and A2
    // add up to 6.0 + 1.5 = 7.50 and 5.33 + 1.33 = 6.66. The concrete row with diameter 0 gets no
    // total.
    EXPECT_EQ(Row(table, 6), (Texts{u"", u"", u"8", u"", u"", u"0.395", u"6.40", u"2.53"}));
    EXPECT_EQ(Row(table, 7), (Texts{u"", u"", u"12", u"", u"", u"0.888", u"7.50", u"6.66"}));

    // With the part's defaults there are no members, so the totals header is left out as well.
    Model::PlacedObject empty = ObjectOf("rf_list");
    ASSERT_EQ(Host::CuttingListScript(empty), NoError);
    EXPECT_EQ(std::get<TextArray>(Model::FindParameter(empty.parameters, "tableContentTexts")->value).rows, 1)
        << "the header alone";
}

TEST(StandInScripts, WriteNothingAPartDoesNotDeclareInThatForm)
{
    Model::PlacedObject object = ObjectOf("rf_rebar");
    std::erase_if(object.parameters, [](const Model::Parameter& p) { return p.name == "symbPos"; });
    Model::FindParameter(object.parameters, "ironListingData")->value = u"text";
    // Taken after both changes, so the comparison shows that the script neither adds the missing
    // symbPos nor turns the text back into numbers, and still reports success.
    const Model::ParameterList before = object.parameters;
    ASSERT_EQ(Host::BarScript(object), NoError);
    EXPECT_EQ(object.parameters, before);
}

}  // namespace
