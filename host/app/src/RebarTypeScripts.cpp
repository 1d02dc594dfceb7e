// The stand-in scripts of the rebar-type parts: listing values and the box's reference points.

#include <cmath>

#include "HostApp/StandInScripts.hpp"
#include "ScriptValues.hpp"

namespace Host {
namespace {

using namespace ScriptValues;

// What one piece of a rebar-type object measures.
struct Piece {
    double length = 0.0;          // the length that is listed
    double weightPerMetre = 0.0;  // of that length
    double thickness = 0.0;       // the height of a lying object
    double rise = 0.0;            // the height of a standing one
};

// Holds pointers into the parameter list, so it must not outlive that list. A missing array is
// null, and its cells read as 0.
struct TypeAndData {
    const Model::NumberArray* type;
    const Model::NumberArray* data;

    explicit TypeAndData(const Model::ParameterList& parameters)
        : type(NumbersOf(parameters, "ironType")), data(NumbersOf(parameters, "ironData"))
    {
    }
    // In millimetres, as SteelWeightPerMetre expects; the scripts divide it by 1000 for heights.
    double Diameter() const { return Cell(type, 0, 3); }
    double Data(Int32 column) const { return Cell(data, 0, column); }
    // The type row's column 2 says how many data values to add: a count of 3 over 0.5, 2, 0.5, 9
    // gives 3.
    double CountingSum() const { return SumOfRow(data, 0, CountOf(Cell(type, 0, 2))); }
};

// Four pieces of 3 m at 2 kg/m give the row 4, 3, 2, 12, 24.
Model::NumberArray ListingRow(double pieces, double length, double weightPerMetre)
{
    const double totalLength = pieces * length;
    return {1, 5, {pieces, length, weightPerMetre, totalLength, totalLength * weightPerMetre}};
}

// One corner per row as x, y, z: the four at the object's level first, then the four above them in
// the same order.
Model::NumberArray BoxCorners(const Model::PlacedObject& object, double height)
{
    const PlanPoint footprint[] = {{0.0, 0.0}, {object.a, 0.0}, {object.a, object.b}, {0.0, object.b}};
    Model::NumberArray corners{8, 3, {}};
    for (const double z : {object.level, object.level + height}) {
        for (const PlanPoint local : footprint) {
            const PlanPoint point = ToModel(object, local);
            corners.values.insert(corners.values.end(), {point.x, point.y, z});
        }
    }
    return corners;
}

// The piece count defaults to 1 and is truncated, so 2.7 lists 2 pieces.
GSErrCode WriteDerived(Model::PlacedObject& object, const Piece& piece)
{
    const double pieces = CountOf(NumberOr(object.parameters, "nPieces", 1.0));
    SetDerived(object.parameters, "ironListingData", ListingRow(pieces, piece.length, piece.weightPerMetre));
    SetDerived(object.parameters, "symbPos",
               BoxCorners(object, IsStanding(object.parameters) ? piece.rise : piece.thickness));
    return NoError;
}

// Bars of a mesh sheet at a spacing over a width, both edges included.
double BarsAcross(double width, double spacing)
{
    // The small addend makes up for rounding: 0.6 / 0.2 comes out just below 3 and would lose a
    // bar, but so gives 3 + 1 = 4. A spacing of 0 gives no bars.
    return spacing > 0.0 && width >= 0.0 ? std::floor(width / spacing + 1e-9) + 1.0 : 0.0;
}

}  // namespace

// The summed length is both the listed length and the standing height; a lying bar is one diameter
// high.
GSErrCode BarScript(Model::PlacedObject& object)
{
    const TypeAndData bar(object.parameters);
    const double length = bar.CountingSum();
    return WriteDerived(object, {length, SteelWeightPerMetre(bar.Diameter()), bar.Diameter() / 1000.0, length});
}

// Weight per metre is the cross-section times the density: 0.3 by 0.2 gives 150 kg/m.
GSErrCode ConcreteScript(Model::PlacedObject& object)
{
    const TypeAndData block(object.parameters);
    const double length = block.Data(0);
    const double width = block.Data(1);
    const double height = block.Data(2);
    return WriteDerived(object, {length, width * height * kConcreteDensity, height, length});
}

// Lists the sheet as the total length of its bars. A sheet 2 long and 1 wide at spacing 0.5 has 3
// bars of 2 and 5 bars of 1, so 11. Lying, it is two diameters high, because the bars cross.
GSErrCode MeshScript(Model::PlacedObject& object)
{
    const TypeAndData sheet(object.parameters);
    const double length = sheet.Data(0);
    const double width = sheet.Data(1);
    const double spacing = sheet.Data(2);
    const double barsLength = BarsAcross(width, spacing) * length + BarsAcross(length, spacing) * width;
    return WriteDerived(object,
                        {barsLength, SteelWeightPerMetre(sheet.Diameter()), 2.0 * sheet.Diameter() / 1000.0, width});
}

}  // namespace Host
