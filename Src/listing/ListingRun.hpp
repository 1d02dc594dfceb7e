#pragma once
// Everything one listing run makes: the records read from the objects and the two group arrays. The
// run owns every record once, whichever groups list it, and frees records and groups when it ends,
// on every path.

#include <deque>

#include "listing/ListingGroups.hpp"

class ListingRun {
    std::deque<IronProperties> ironRecords_;
    std::deque<ComplexIronProperties> complexRecords_;

public:
    ListingRun() = default;
    ListingRun(const ListingRun&) = delete;
    ListingRun& operator=(const ListingRun&) = delete;

    // A new default record that lives as long as the run.
    IronProperties& NewIronRecord() { return ironRecords_.emplace_back(); }
    ComplexIronProperties& NewComplexRecord() { return complexRecords_.emplace_back(); }

    // Declared after the records, so the groups go first.
    IronGroups ironGroups;
    ComplexGroups complexGroups;
};
