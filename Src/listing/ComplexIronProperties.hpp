#pragma once
// The listing record of one complex element (a crowning, beam or column): its members' data, one
// row per member. An array the element does not carry is absent, which is not the same as empty.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "api/Types.hpp"

struct ComplexIronProperties {
    API_Guid elementGuid;
    Int32 rows = 0;                                             // member rows
    std::optional<std::vector<double>> type;                    // 4 values per row
    std::optional<std::vector<double>> data;                    // the array's columns per row
    std::optional<std::vector<double>> extra;                   // 10 values per row
    std::optional<std::vector<double>> pos;                     // x, y, level per row
    std::optional<std::vector<bool>> mirrored;                  // one flag per row
    std::optional<std::vector<double>> rotate;                  // one angle per row
    Int32 listingRows = 0;                                      // rows of the listing values, IDs and qualities
    std::optional<std::array<std::vector<double>, 5>> listing;  // column k: value k of every row
    bool isListing = false;
    std::optional<std::vector<std::string>> ids;        // one per listing row
    std::optional<std::vector<std::string>> qualities;  // one per listing row

    // Whether two elements are the same for a cutting list: equal row counts, and the mirror flags,
    // positions, rotations, type, data and extra values and quality texts equal array by array. An
    // array absent on one side only, or of another size, differs; numbers are equal within 1e-5,
    // the flags and texts exactly (case counts). IDs and listing values take no part.
    bool IsEqual(const ComplexIronProperties& other) const;

    // Adds the other record's listing values 0, 3 and 4 to this one's, row by row over the rows
    // both records hold.
    void AddListing(const ComplexIronProperties& other);
};
