// The stand-in script of rf_list: lays its rows out as a cutting list with totals per diameter.

#include <cstdio>
#include <map>

#include "Host/CodePage.hpp"
#include "HostApp/StandInScripts.hpp"
#include "ScriptValues.hpp"

namespace Host {
namespace {

using namespace ScriptValues;

// Each row must have exactly this many cells, because Table lays the rows end to end. The column
// numbers below count from 0.
constexpr Int32 kColumns = 8;
constexpr Int32 kDiameterColumn = 2;
constexpr Int32 kWeightPerMetreColumn = 5;
constexpr Int32 kTotalLengthColumn = 6;
constexpr Int32 kTotalWeightColumn = 7;

using Row = std::vector<std::u16string>;

// Fixed-point text, so 2.5 with two decimals gives "2.50"; anything beyond 63 characters is cut.
std::u16string Decimal(double value, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return FromUtf8(text);
}

struct Totals {
    double length = 0.0;
    double weight = 0.0;
};

// Holds pointers into the parameter list it is built from and owns nothing, so the list must
// outlive it and stay unchanged while it is in use.
class CuttingList {
public:
    explicit CuttingList(const Model::ParameterList& parameters)
        : strings_(TextsOf(parameters, "ironStringData")),
          type_(NumbersOf(parameters, "ironType")),
          data_(NumbersOf(parameters, "ironData")),
          listing_(NumbersOf(parameters, "ironListingData")),
          headers_(TextsOf(parameters, "tableHeaderTexts")),
          totalsTexts_(TextsOf(parameters, "tableTotalsTexts"))
    {
    }

    // Gives the headings, one row for each row of ironStringData, then the totals. Rows of
    // diameter 12 with lengths 3.0 and 4.5 and one of diameter 8 end in two totals rows: 8 first,
    // as the map sorts by diameter, then 12 with 7.5.
    Model::TextArray Table() const
    {
        std::vector<Row> rows{Headers()};
        std::map<double, Totals> perDiameter;
        for (Int32 row = 0; strings_ != nullptr && row < strings_->rows; ++row) {
            rows.push_back(Item(row));
            // A row without a positive diameter is still listed but counts towards no total.
            if (const double diameter = Cell(type_, row, 3); diameter > 0.0) {
                perDiameter[diameter].length += Cell(listing_, row, 3);
                perDiameter[diameter].weight += Cell(listing_, row, 4);
            }
        }
        if (!perDiameter.empty())
            rows.push_back(TotalsHeader());
        for (const auto& [diameter, totals] : perDiameter)
            rows.push_back(TotalsRow(diameter, totals));

        Model::TextArray table{static_cast<Int32>(rows.size()), kColumns, {}};
        for (Row& row : rows)
            table.values.insert(table.values.end(), row.begin(), row.end());
        return table;
    }

private:
    Row Headers() const
    {
        Row row;
        for (Int32 column = 0; column < kColumns; ++column)
            row.push_back(HeaderText(column));
        return row;
    }

    std::u16string HeaderText(Int32 column) const { return TextCell(headers_, 0, column); }

    // The order of the cells is the order of the columns. Column 5 shows a length here but the
    // weight per metre in the totals, which is why TotalsHeader gives it a heading of its own.
    Row Item(Int32 row) const
    {
        std::u16string shape;
        const Int32 count = CountOf(Cell(type_, row, 2));
        // Stops at the smaller of the member's count and the columns there are; 0.5 and 1.2 become
        // "0.50 / 1.20".
        for (Int32 column = 0; data_ != nullptr && column < count && column < data_->columns; ++column)
            shape += (column > 0 ? u" / " : u"") + Decimal(Cell(data_, row, column), 2);
        return {TextCell(strings_, row, 0),         TextCell(strings_, row, 1),
                Decimal(Cell(type_, row, 3), 0),    shape,
                Decimal(Cell(listing_, row, 0), 0), Decimal(Cell(listing_, row, 1), 2),
                Decimal(Cell(listing_, row, 3), 2), Decimal(Cell(listing_, row, 4), 2)};
    }

    Row TotalsHeader() const
    {
        Row row(kColumns);
        row[0] = TextCell(totalsTexts_, 0, 0);
        row[kDiameterColumn] = HeaderText(kDiameterColumn);
        row[kWeightPerMetreColumn] = TextCell(totalsTexts_, 0, 1);
        row[kTotalLengthColumn] = HeaderText(kTotalLengthColumn);
        row[kTotalWeightColumn] = HeaderText(kTotalWeightColumn);
        return row;
    }

    static Row TotalsRow(double diameter, const Totals& totals)
    {
        Row row(kColumns);
        row[kDiameterColumn] = Decimal(diameter, 0);
        // Worked back from the sums: a weight of 6.66 over a length of 7.5 gives 0.888. A zero
        // length gives 0 and avoids the division.
        row[kWeightPerMetreColumn] = Decimal(totals.length > 0.0 ? totals.weight / totals.length : 0.0, 3);
        row[kTotalLengthColumn] = Decimal(totals.length, 2);
        row[kTotalWeightColumn] = Decimal(totals.weight, 2);
        return row;
    }

    const Model::TextArray* strings_;
    const Model::NumberArray* type_;
    const Model::NumberArray* data_;
    const Model::NumberArray* listing_;
    const Model::TextArray* headers_;
    const Model::TextArray* totalsTexts_;
};

}  // namespace

GSErrCode CuttingListScript(Model::PlacedObject& object)
{
    // Table returns an array of its own, finished before SetDerived changes the list that the
    // pointers lead into.
    SetDerived(object.parameters, "tableContentTexts", CuttingList(object.parameters).Table());
    return NoError;
}

}  // namespace Host
