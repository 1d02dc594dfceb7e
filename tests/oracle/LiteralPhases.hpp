#pragma once
// The listing phases in their literal form: every record compared with every group, every fresh ID
// searched for number by number, merge and compress over every pair, bubble sorts that run all their
// passes and read both IDs at every comparison. They are slow and plainly right; the differential
// test holds the add-on's phases to them.
//
// A phase's step(value) stands for the progress window: it is asked where the phase shows a value
// and answers false when the user cancelled, which ends the phase with false.

#include <functional>
#include <string>
#include <vector>

#include "listing/ListingGroups.hpp"

namespace Oracle {

using Step = std::function<bool(Int32)>;

// Negative, 0 or positive as ID a goes before, with or after b.
Int32 CompareIDs(const std::string& a, const std::string& b);

// The decimal text of the first number 1, 2, 3 ... that no group carries as its ID.
std::string NextFreeID(const IronGroups& groups);
std::string NextFreeID(const ComplexGroups& groups);

// The collection's grouping of one record read with its ID: the first group in array order whose
// record equals it and whose ID is its own takes it, else it starts a new group at the end. A
// record that counts (listed, or any record of a silent run) adds its listing values.
void AddToGroups(IronGroups& groups, IronProperties& record, const std::string& id, bool counts);
void AddToGroups(ComplexGroups& groups, ComplexIronProperties& record, const std::string& id, bool counts);

bool MergeIDs(IronGroups& groups, const Step& step);
bool MergeIDs(ComplexGroups& groups, const Step& step);
bool SortByID(IronGroups& groups, const Step& step);
bool SortByID(ComplexGroups& groups, const Step& step);
bool Compress(IronGroups& groups, const Step& step);
bool Compress(ComplexGroups& groups, const Step& step);

}  // namespace Oracle
