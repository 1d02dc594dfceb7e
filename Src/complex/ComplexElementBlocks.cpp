/*
 * Turns the settled groups into the parameter values of a complex element and of its cutting list.
 * MemberRows flattens the groups into one row per member, and the element's arrays are built from
 * that same sequence, so row i means the same member in each per-member array. WriteBlock then
 * walks the parameter list and lets a callback choose the value by parameter name.
 * CanWriteComplexElement is the check to make beforehand, as the block writer itself tests only
 * the array size. The list block starts from the listing table instead and adjusts its IDs.
 */
#include "complex/ComplexElementBlocks.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "frame/ParameterNames.hpp"
#include "frame/Parameters.hpp"
#include "listing/CuttingListTable.hpp"
#include "listing/FiniteValues.hpp"
#include "listing/ListingConventions.hpp"

namespace {

// Each width must agree with the count of numbers the matching row writer appends. Positions, for
// example, append posX, posY and level, so 4 members give 12 values for a 4 by 3 array.
constexpr Int32 kTypeColumns = 4;
constexpr Int32 kListingColumns = 5;
constexpr Int32 kExtraColumns = 10;
constexpr Int32 kPositionColumns = 3;
constexpr Int32 kMinMaxColumns = 6;

// Both pointers borrow from the IronGroups the rows were made of, so the rows must not outlive the
// groups.
struct MemberRow {
    const IronProperties* member;
    const IronArrayByProperty* group;
};

// Groups of 2 and 3 members give rows 0 to 1 and 2 to 4. A group without members adds no row.
std::vector<MemberRow> MemberRows(const IronGroups& groups)
{
    std::vector<MemberRow> rows;
    for (const auto& group : groups) {
        for (const IronProperties* member : group->members)
            rows.push_back({member, group.get()});
    }
    return rows;
}

// A number array of one row per member, each row made by `cells`.
template <class Cells>
std::vector<double> PerMember(const std::vector<MemberRow>& rows, Cells cells)
{
    std::vector<double> values;
    for (const MemberRow& row : rows)
        cells(row, values);
    return values;
}

// The member's first `count` data values that count, then zeros up to the width.
void AppendData(const IronProperties& record, Int32 width, std::vector<double>& values)
{
    // Taking the smallest of the three keeps the copy inside the record's data and inside the row.
    // With a count of 5, 7 stored values and a width of 8, five values are copied and three zeros
    // follow, so each row has the same length.
    const auto counting =
        std::min({static_cast<std::size_t>(record.DataCount()), record.data.size(), static_cast<std::size_t>(width)});
    values.insert(values.end(), record.data.begin(), record.data.begin() + static_cast<std::ptrdiff_t>(counting));
    values.insert(values.end(), static_cast<std::size_t>(width) - counting, 0.0);
}

// The smallest symbMin and the largest symbMax over the members: one row of six.
std::vector<double> MinMax(const std::vector<MemberRow>& rows)
{
    // The search starts from the first member's box, so there must be at least one row.
    std::array<double, 3> low = rows.front().member->symbMin;
    std::array<double, 3> high = rows.front().member->symbMax;
    for (const MemberRow& row : rows) {
        for (std::size_t axis = 0; axis < low.size(); ++axis) {
            low[axis] = std::min(low[axis], row.member->symbMin[axis]);
            high[axis] = std::max(high[axis], row.member->symbMax[axis]);
        }
    }
    return {low[0], low[1], low[2], high[0], high[1], high[2]};
}

// The width of the element's data array: the most data values a group counts.
Int32 MemberDataWidth(const IronGroups& groups)
{
    // Stays 0 when there are no groups. Each member's row is padded to this width, because a
    // parameter array has the same number of columns in each row.
    Int32 width = 0;
    for (const auto& group : groups)
        width = std::max(width, group->properties.DataCount());
    return width;
}

// Two values at opposite ends of this range differ by at most the largest double. About 9e307 less
// -9e307 is 1.8e308, just at the limit, while values beyond the range could overflow to infinity.
constexpr double kCoordinateRange = std::numeric_limits<double>::max() / 2;

// Whether the member's angle is finite and its coordinates lie within half a double's range, where
// the difference of any two is finite.
bool HasMovableCoordinates(const IronProperties& member)
{
    // A NaN fails the comparison and an infinity exceeds the range, so no separate test for
    // finiteness is needed here.
    const auto inRange = [](double value) { return std::abs(value) <= kCoordinateRange; };
    const auto allInRange = [&inRange](const auto& values) {
        return std::all_of(values.begin(), values.end(), inRange);
    };
    // The angle is not shifted with the coordinates, so it need only be finite.
    return std::isfinite(member.angle) && inRange(member.posX) && inRange(member.posY) && inRange(member.level) &&
           allInRange(member.symbMin) && allInRange(member.symbMax) && allInRange(member.box);
}

using BlockWriter = std::function<GSErrCode(API_AddParType& record)>;

// Lets `write` set each parameter of the list in order; answers the first error.
GSErrCode WriteBlock(API_AddParType** parameters, const BlockWriter& write)
{
    // An error does not end the loop: the parameters after it are still offered to the callback,
    // and a later error does not replace the first. A failed block can therefore be partly
    // written.
    GSErrCode first = NoError;
    for (API_AddParType& record : Parameters::Records(parameters)) {
        const GSErrCode error = write(record);
        if (first == NoError)
            first = error;
    }
    return first;
}

}  // namespace

bool CanWriteComplexElement(const IronGroups& groups)
{
    const std::vector<MemberRow> rows = MemberRows(groups);
    // The size test covers the data array, whose width depends on the members; the other arrays
    // have fixed widths. The group's own record is checked along with each member, as its values
    // feed the list.
    return Parameters::FitsNumberArray(static_cast<Int32>(rows.size()), MemberDataWidth(groups)) &&
           std::all_of(rows.begin(), rows.end(), [](const MemberRow& row) {
               return HasFiniteListValues(row.group->properties) && HasFiniteListValues(*row.member) &&
                      HasMovableCoordinates(*row.member);
           });
}

std::string MemberId(const std::string& id, const std::string& groupId)
{
    return BoundedListingText(id + " - " + groupId);
}

GSErrCode WriteComplexElementBlock(API_AddParType** parameters, const std::string& id, ComplexElementKind kind,
                                   const IronGroups& groups)
{
    const std::vector<MemberRow> rows = MemberRows(groups);
    const auto n = static_cast<Int32>(rows.size());
    const Int32 width = MemberDataWidth(groups);
    if (!Parameters::FitsNumberArray(n, width))
        return APIERR_BADPARS;
    std::vector<std::string> ids;
    std::vector<std::string> qualities;
    for (const MemberRow& row : rows) {
        // Members of one group share its ID and quality, so both texts repeat for each of them. A
        // group "3" with two members under the ID "B1" gives "B1 - 3" twice.
        ids.push_back(MemberId(id, row.group->id));
        qualities.push_back(row.group->properties.quality);
    }
    // Fixes the row count to n, so a caller supplies only the width and the row writer. The row
    // writer must append exactly that many numbers per member.
    const auto numbers = [&](API_AddParType& record, Int32 columns, auto cells) {
        return Parameters::WriteNumbers(record, n, columns, PerMember(rows, cells));
    };

    return WriteBlock(parameters, [&](API_AddParType& record) -> GSErrCode {
        if (Parameters::HasName(record, ParameterName::kStrIronID)) {
            Parameters::WriteText(record, id);
        } else if (Parameters::HasName(record, ParameterName::kBApiGenerated)) {
            Parameters::WriteNumber(record, 1.0);
        } else if (Parameters::HasName(record, ParameterName::kIronType)) {
            return numbers(record, kTypeColumns, [](const MemberRow& row, std::vector<double>& values) {
                values.insert(values.end(), row.member->type.begin(), row.member->type.end());
            });
        } else if (Parameters::HasName(record, ParameterName::kIronData)) {
            return numbers(record, width, [width](const MemberRow& row, std::vector<double>& values) {
                AppendData(*row.member, width, values);
            });
        } else if (Parameters::HasName(record, ParameterName::kIronListingData)) {
            if (kind == ComplexElementKind::Crowning)
                return NoError;
            return numbers(record, kListingColumns, [](const MemberRow& row, std::vector<double>& values) {
                values.insert(values.end(), row.member->listing.begin(), row.member->listing.end());
            });
        } else if (Parameters::HasName(record, ParameterName::kIronExtraData)) {
            return numbers(record, kExtraColumns, [](const MemberRow& row, std::vector<double>& values) {
                values.insert(values.end(), row.member->extra.begin(), row.member->extra.end());
            });
        } else if (Parameters::HasName(record, ParameterName::kIronPos)) {
            return numbers(record, kPositionColumns, [](const MemberRow& row, std::vector<double>& values) {
                values.insert(values.end(), {row.member->posX, row.member->posY, row.member->level});
            });
        } else if (Parameters::HasName(record, ParameterName::kIronMinMax)) {
            // A single row for the whole element, however many members there are.
            return Parameters::WriteNumbers(record, 1, kMinMaxColumns, MinMax(rows));
        } else if (Parameters::HasName(record, ParameterName::kIronRotate)) {
            return numbers(record, 1, [](const MemberRow& row, std::vector<double>& values) {
                values.push_back(row.member->angle);
            });
        } else if (Parameters::HasName(record, ParameterName::kIronMirrored)) {
            return numbers(record, 1, [](const MemberRow& row, std::vector<double>& values) {
                // The direction is stored as a sign, not as a 0 or 1 flag.
                values.push_back(row.member->mirrored ? -1.0 : 1.0);
            });
        } else if (Parameters::HasName(record, ParameterName::kIronID)) {
            return Parameters::WriteTexts(record, n, 1, ids);
        } else if (Parameters::HasName(record, ParameterName::kIronQualityData)) {
            return Parameters::WriteTexts(record, n, 1, qualities);
        }
        return NoError;
    });
}

GSErrCode WriteComplexListBlock(API_AddParType** parameters, const std::string& id, ComplexElementKind kind,
                                const IronGroups& groups)
{
    CuttingListTable table = BuildCuttingListTable(groups, nullptr, IndividualRows::EveryGroup);
    for (std::size_t row = 0; row < static_cast<std::size_t>(table.rows); ++row) {
        // The strings lie row after row with the ID in the first column, so row 2 has its ID at
        // index 2 * kListStringColumns. The group's ID found there is read before it is
        // overwritten with the combined one.
        std::string& rowId = table.strings[row * kListStringColumns];
        rowId = MemberId(id, rowId);
    }
    // The table goes first; if it fails, the list's type and name are left as they were.
    if (!WriteCuttingListTable(parameters, table))
        return APIERR_GENERAL;
    const std::optional<ComplexElementTraits> traits = TraitsOf(kind);
    return WriteBlock(parameters, [&](API_AddParType& record) -> GSErrCode {
        // A kind without traits leaves the list type untouched, while the name is still written.
        if (Parameters::HasName(record, ParameterName::kIronListType) && traits)
            Parameters::WriteNumber(record, traits->cuttingListType);
        else if (Parameters::HasName(record, ParameterName::kIronListName))
            Parameters::WriteText(record, id);
        return NoError;
    });
}
