/*
 * Turns the groups of a listing run into the flat arrays of a list object and writes them into its
 * parameters. A builder takes the individual groups first and then the complex ones, gathers one
 * record per list row with its data at its own length, and keeps the largest data count met so
 * far. Cutting or padding to that width waits for the final build step, because a later group can
 * still widen the table. Complex records are read through a view that checks indexes against the
 * arrays' sizes, so short arrays give zeros and empty texts.
 */
#include "listing/CuttingListTable.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "CH/CharConversion.hpp"
#include "frame/ParameterNames.hpp"
#include "frame/Parameters.hpp"
#include "listing/ListingConventions.hpp"

namespace {

constexpr double kLeftOutType = 90.0;
constexpr double kTolerance = 1e-5;

struct ListRow {
    std::string id;
    std::string quality;
    std::array<double, 4> type{};
    std::vector<double> data;  // the row's own data values, before the cut to the table's width
    std::array<double, 10> extra{};
    std::array<double, 5> listing{};
};

// Reads a record's per-row arrays, giving 0 and empty texts where a malformed record holds less.
class ComplexRows {
public:
    explicit ComplexRows(const ComplexIronProperties& record) : record_(record) {}

    Int32 Count() const { return std::max(record_.rows, 0); }

    // The rows of a record lie one after another with N values each, so value k of a row is at row
    // * N + k: with N = 4, row 2 starts at index 8.
    template <std::size_t N>
    std::array<double, N> Values(const std::optional<std::vector<double>>& array, Int32 row) const
    {
        std::array<double, N> values{};
        for (std::size_t k = 0; k < N; ++k)
            values[k] = At(array, static_cast<std::size_t>(row) * N + k);
        return values;
    }

    // The listing values are stored the other way round from the other number arrays: one array
    // per value, indexed by row. That is why they do not go through Values.
    std::array<double, 5> Listing(Int32 row) const
    {
        std::array<double, 5> values{};
        if (!record_.listing)
            return values;
        for (std::size_t k = 0; k < values.size(); ++k)
            values[k] = At((*record_.listing)[k], static_cast<std::size_t>(row));
        return values;
    }

    static std::string Text(const std::optional<std::vector<std::string>>& texts, Int32 row)
    {
        const auto index = static_cast<std::size_t>(row);
        return texts && index < texts->size() ? (*texts)[index] : std::string();
    }

    // Y: the largest count of data values over the rows, at most the values held per row.
    Int32 DataWidth() const
    {
        Int32 width = 0;
        for (Int32 row = 0; row < Count(); ++row)
            width = std::max(width, Parameters::ToCount(Values<4>(record_.type, row)[2]));
        // The division rounds down, so only data places that every row can fill count: 14 values
        // over 4 rows hold 3 each, and a claimed width of 5 becomes 3. The row count is tested
        // first because it is the divisor.
        const std::size_t held =
            record_.data && Count() > 0 ? record_.data->size() / static_cast<std::size_t>(Count()) : 0;
        return static_cast<Int32>(std::min(static_cast<std::size_t>(width), held));
    }

    std::vector<double> Data(std::size_t offset, Int32 count) const
    {
        std::vector<double> values(static_cast<std::size_t>(count));
        for (std::size_t k = 0; k < values.size(); ++k)
            values[k] = record_.data ? At(*record_.data, offset + k) : 0.0;
        return values;
    }

private:
    static double At(const std::optional<std::vector<double>>& array, std::size_t index)
    {
        return array ? At(*array, index) : 0.0;
    }
    static double At(const std::vector<double>& array, std::size_t index)
    {
        return index < array.size() ? array[index] : 0.0;
    }

    // Not owned: the record must outlive this view.
    const ComplexIronProperties& record_;
};

bool IsLeftOut(const std::array<double, 4>& type) { return std::fabs(type[0] - kLeftOutType) <= kTolerance; }

// Merges a record row into a list row that already stands. With values 0, 3 and 4 summed, folding
// {3, 7, 8, 1, 2} into {2, 5, 6, 10, 20} gives {5, 7, 8, 11, 22}; after several folds, values 1
// and 2 are those of the last one.
void Fold(ListRow& row, const std::array<double, 5>& folded)
{
    for (const std::size_t k : kSummedListingValues)
        row.listing[k] += folded[k];
    row.listing[1] = folded[1];
    row.listing[2] = folded[2];
}

// Collects rows in the order of the calls, which becomes the order of the list. Build belongs
// after the last group, since each added group may still raise the width.
class TableBuilder {
public:
    void AddIndividual(const IronArrayByProperty& group, IndividualRows rule)
    {
        const IronProperties& properties = group.properties;
        if (properties.isConcrete || (rule == IndividualRows::Listed && !properties.isListing))
            return;
        // The declared count is capped by the values present, so the copy below cannot run past
        // the end of the data. A group turned away above has not widened the table.
        const auto count = std::min(static_cast<std::size_t>(properties.DataCount()), properties.data.size());
        Widen(static_cast<Int32>(count));
        rows_.push_back(
            {group.id, properties.quality, properties.type,
             std::vector<double>(properties.data.begin(), properties.data.begin() + static_cast<std::ptrdiff_t>(count)),
             properties.extra, properties.listing});
    }

    void AddComplex(const ComplexIronArrayByProperty& group)
    {
        const ComplexIronProperties& record = *group.properties;
        if (!record.isListing)
            return;
        const ComplexRows source(record);
        const Int32 recordWidth = source.DataWidth();
        // An index and not a pointer, because adding rows may move the vector's contents. It
        // starts empty for each group, so a row never folds into a row of another group.
        std::optional<std::size_t> lastOfGroup;
        for (Int32 row = 0; row < source.Count(); ++row) {
            // Data rows are spaced by the record's common width, not by their own counts: with a
            // width of 3, row 2 starts at 6 even if only one of its values counts.
            const std::size_t offset = static_cast<std::size_t>(row) * static_cast<std::size_t>(recordWidth);
            const std::array<double, 4> type = source.Values<4>(record.type, row);
            // Tested before the width is raised, so such a row leaves both the width and the fold
            // target alone. Its ID still serves as the previous ID for the next row: after a
            // left-out first row "A", a second row "A" finds no target and is dropped.
            if (IsLeftOut(type))
                continue;
            // Must stay ahead of the fold test, since a folded row's count also takes part in the
            // width.
            Widen(std::min(Parameters::ToCount(type[2]), recordWidth));
            const std::string id = source.Text(record.ids, row);
            // The comparison is with the neighbouring record row, so only runs of equal IDs merge:
            // A, A, B, A gives three list rows, not two.
            if (row > 0 &&
                CHEqualCStrings(id.c_str(), source.Text(record.ids, row - 1).c_str(), CS_CaseInsensitive, CC_Default)) {
                if (lastOfGroup)
                    Fold(rows_[*lastOfGroup], source.Listing(row));
                continue;
            }
            rows_.push_back({id, source.Text(record.qualities, row), type, source.Data(offset, recordWidth),
                             source.Values<10>(record.extra, row), source.Listing(row)});
            lastOfGroup = rows_.size() - 1;
        }
    }

    CuttingListTable Build() const
    {
        CuttingListTable table;
        table.rows = static_cast<Int32>(rows_.size());
        table.dataWidth = width_;
        for (const ListRow& row : rows_) {
            table.strings.push_back(row.id);
            table.strings.push_back(row.quality);
            table.type.insert(table.type.end(), row.type.begin(), row.type.end());
            // A row can be longer than the table is wide when the record's widest row was left
            // out: with a record width of 5 and a table width of 3, the last two values are cut. A
            // row with 2 values in that table gets one zero appended. Each row thus adds exactly
            // width_ values, which keeps later rows aligned.
            const std::size_t kept = std::min(row.data.size(), static_cast<std::size_t>(width_));
            table.data.insert(table.data.end(), row.data.begin(), row.data.begin() + static_cast<std::ptrdiff_t>(kept));
            table.data.resize(table.data.size() + static_cast<std::size_t>(width_) - kept, 0.0);
            table.extra.insert(table.extra.end(), row.extra.begin(), row.extra.end());
            table.listing.insert(table.listing.end(), row.listing.begin(), row.listing.end());
        }
        return table;
    }

private:
    void Widen(Int32 count) { width_ = std::max(width_, count); }

    std::vector<ListRow> rows_;
    Int32 width_ = 0;
};

}  // namespace

CuttingListTable BuildCuttingListTable(const IronGroups& groups, const ComplexGroups* complexGroups,
                                       IndividualRows rule)
{
    TableBuilder builder;
    for (const auto& group : groups)
        builder.AddIndividual(*group, rule);
    // Complex rows come after all individual ones; a null pointer simply adds none.
    if (complexGroups != nullptr) {
        for (const auto& group : *complexGroups)
            builder.AddComplex(*group);
    }
    return builder.Build();
}

bool WriteCuttingListTable(API_AddParType** parameters, const CuttingListTable& table)
{
    bool written = true;
    for (API_AddParType& record : Parameters::Records(parameters)) {
        // Starts as success for each parameter, so those with other names do not affect the
        // answer.
        GSErrCode error = NoError;
        if (Parameters::HasName(record, ParameterName::kIronStringData))
            error = Parameters::WriteTexts(record, table.rows, kListStringColumns, table.strings);
        else if (Parameters::HasName(record, ParameterName::kIronType))
            error = Parameters::WriteNumbers(record, table.rows, kListTypeColumns, table.type);
        else if (Parameters::HasName(record, ParameterName::kIronData))
            error = Parameters::WriteNumbers(record, table.rows, table.dataWidth, table.data);
        else if (Parameters::HasName(record, ParameterName::kIronExtraData))
            error = Parameters::WriteNumbers(record, table.rows, kListExtraColumns, table.extra);
        else if (Parameters::HasName(record, ParameterName::kIronListingData))
            error = Parameters::WriteNumbers(record, table.rows, kListListingColumns, table.listing);
        // A failure does not end the loop: the remaining arrays are still written, but one failure
        // is enough to make the answer false.
        written = written && error == NoError;
    }
    return written;
}
