#pragma once
// The contents of a cutting list: one row per listed item, laid out as the list object's arrays
// hold them.
//
// The rows, in order: one for each individual group that is listed and not concrete (for a complex
// element's own list, one for each that is not concrete, listed or not); then, for each
// listed complex group, one for each row of its record, except a row of type 90 (its first type value
// within 1e-5 of 90), which is left out, and a folded row: a row other than the first whose ID equals
// the previous row's ID, ignoring case. A folded row adds its listing values 0, 3 and 4 to the last
// list row of its group and sets that row's values 1 and 2 to its own; with no list row of its group
// yet, it is dropped.
//
// The data width W is the largest number of counting data values over the individual groups that
// give a row (so, for a complex element's own list, its unlisted groups too) and over the complex
// rows that are not of type 90, folded ones included. An individual row holds
// its group's counting data values, a complex row the Y values of its record row (Y, the record's
// data values per row, is the largest count over all its rows); both are cut or padded with zeros to
// W. Counts never exceed the data values a record holds.

#include <string>
#include <vector>

#include "api/Parameters.hpp"
#include "api/Types.hpp"
#include "listing/ListingGroups.hpp"

struct CuttingListTable {
    Int32 rows = 0;
    Int32 dataWidth = 0;               // W
    std::vector<std::string> strings;  // per row: the ID, the quality text
    std::vector<double> type;          // 4 per row
    std::vector<double> data;          // W per row
    std::vector<double> extra;         // 10 per row
    std::vector<double> listing;       // 5 per row
};

inline constexpr Int32 kListStringColumns = 2;
inline constexpr Int32 kListTypeColumns = 4;
inline constexpr Int32 kListExtraColumns = 10;
inline constexpr Int32 kListListingColumns = 5;

// Which individual groups give rows: the listed ones (a cutting list), or every one (a complex
// element's own list, which lists all its members).
enum class IndividualRows { Listed, EveryGroup };

// The table of the groups; the complex groups may be null. Individual rows carry their group's ID
// as it is; complex rows the IDs of their group's record. Concrete groups never give a row.
CuttingListTable BuildCuttingListTable(const IronGroups& groups, const ComplexGroups* complexGroups,
                                       IndividualRows rule = IndividualRows::Listed);

// Writes the table into a list object's parameters (ironStringData, ironType, ironData,
// ironExtraData, ironListingData). False when one of them could not be written: the list would then
// be half-written and must not go to the host.
bool WriteCuttingListTable(API_AddParType** parameters, const CuttingListTable& table);
