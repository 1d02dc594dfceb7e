/*
 * Forms groups from a first record and merges equal groups by joining their member lists, summing
 * listing values and combining the listed flags.
 */
#include "listing/ListingGroups.hpp"

#include "listing/ListingConventions.hpp"

namespace {

template <class Group>
void AppendMembers(Group& group, const Group& other)
{
    // The other group must not be this one: a vector cannot insert a range of its own elements.
    group.members.insert(group.members.end(), other.members.begin(), other.members.end());
}

}  // namespace

IronArrayByProperty::IronArrayByProperty(const IronProperties& first, std::string_view groupId)
    : properties(first), id(BoundedListingText(groupId))
{
}

void IronArrayByProperty::TakeIn(const IronArrayByProperty& other)
{
    AppendMembers(*this, other);
    properties.AddListing(other.properties);
    properties.isListing = properties.isListing || other.properties.isListing;
}

ComplexIronArrayByProperty::ComplexIronArrayByProperty(ComplexIronProperties* first, std::string_view groupId)
    : properties(first), id(BoundedListingText(groupId))
{
}

void ComplexIronArrayByProperty::TakeIn(const ComplexIronArrayByProperty& other)
{
    AppendMembers(*this, other);
    // properties points to the first member's own record, so the sum changes that record too,
    // unlike the copy in IronArrayByProperty.
    properties->AddListing(*other.properties);
    properties->isListing = properties->isListing || other.properties->isListing;
}
