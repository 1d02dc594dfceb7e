#pragma once
// The stand-ins for the parameter scripts of the shipped object library. Lengths are in metres,
// diameters in millimetres. What the values they read mean:
// - ironType of a rebar-type part: shape code, straight flag, number of data values that count,
//   diameter. Shape codes: 1 straight bar, 2 to 9 bent bars, 11 stirrup, 21 concrete block, 31 mesh
//   sheet; the straight flag is 1.0 for a straight bar, 0.0 for a polygonal one.
// - ironData: the shape's lengths: a bar's or stirrup's segment lengths (hooks included), a concrete
//   block's length, width and height, a mesh sheet's length, width and bar spacing.
// - nPieces: how many equal pieces the object stands for; iPosition 2 or 3: the object stands upright.
// What they compute, and nothing else:
// - ironListingData [1][5] of a rebar-type part: pieces, length per piece, weight per metre, total
//   length, total weight. A bar's or stirrup's length per piece is the sum of its counting data
//   values, a mesh sheet's the length of all its bars (both ways, at the spacing, edges included),
//   a concrete block's its length. Steel weighs 7850 kg/m³, concrete 2500 kg/m³.
// - symbPos [8][3] of a rebar-type part: the corners of its box in model coordinates: its a × b
//   footprint, mirrored and turned by its angle about its position, from its level up by its height:
//   a lying object is as high as its bar (a concrete block as its height, a mesh sheet as two bars);
//   a standing one rises by its length per piece (a mesh sheet by its width).
// - ironBounding [1][4] of a complex part: the plan box xMin, yMin, xMax, yMax of its members' box
//   (ironMinMax, in the object's frame) placed at the object, or of its a × b footprint while
//   ironMinMax is all zero.
// - ironListingData [n][5] of rf_crowning: one row per member row of ironType, as for one piece of a
//   bar with that row's ironType and ironData. Beams and columns keep the rows the add-on writes.
// - tableContentTexts of rf_list: the cutting list, eight columns: a header row (tableHeaderTexts:
//   mark, quality, diameter, shape lengths, pieces, length per piece, total length, total weight),
//   one row per row of ironStringData (ID and quality, then from ironType, ironData and
//   ironListingData), and under them, when any row has a diameter, a totals row (tableTotalsTexts:
//   its title and "weight per metre", beside the diameter, total length and total weight headers)
//   and one row per diameter in ascending order: its total length, weight per metre and total weight.

#include "Model/Project.hpp"

namespace Host {

GSErrCode BarScript(Model::PlacedObject& object);  // rf_rebar, rf_single_rebar, rf_stirrup
GSErrCode ConcreteScript(Model::PlacedObject& object);
GSErrCode MeshScript(Model::PlacedObject& object);
GSErrCode ComplexScript(Model::PlacedObject& object);  // rf_beam, rf_column
GSErrCode CrowningScript(Model::PlacedObject& object);
GSErrCode CuttingListScript(Model::PlacedObject& object);

}  // namespace Host
