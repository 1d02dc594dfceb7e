#pragma once
// Groups of a listing run: objects whose records are equal and that share an ID. A group points to
// its members' records; the run owns the records (see ListingRun).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "listing/ComplexIronProperties.hpp"
#include "listing/IronProperties.hpp"

// Equal rebar-type objects under one ID.
struct IronArrayByProperty {
    // The group of a first record, which the caller adds to the members itself.
    IronArrayByProperty(const IronProperties& first, std::string_view groupId);

    // Takes in an equal group: its members follow this group's, its listing values add to this
    // group's, and this group counts as listed when that one does.
    void TakeIn(const IronArrayByProperty& other);

    IronProperties properties;  // a copy of the first member's record, with the
                                // summed listing values
    std::vector<IronProperties*> members;
    std::string id;
};

// Equal complex elements under one ID.
struct ComplexIronArrayByProperty {
    // The group of a first record, which the caller adds to the members itself.
    ComplexIronArrayByProperty(ComplexIronProperties* first, std::string_view groupId);

    // Takes in an equal group as IronArrayByProperty::TakeIn does.
    void TakeIn(const ComplexIronArrayByProperty& other);

    ComplexIronProperties* properties;  // the first member's record itself
    std::vector<ComplexIronProperties*> members;
    std::string id;
};

// The two group arrays of a run, in their order; removing a group from its array frees it.
using IronGroups = std::vector<std::unique_ptr<IronArrayByProperty>>;
using ComplexGroups = std::vector<std::unique_ptr<ComplexIronArrayByProperty>>;
