/*
 * Runs the edit command as a chain: find the library parts, check the selection, then edit; the
 * first failure stops it.
 */
#include "complex/ObjectModifier.hpp"

#include "complex/IdsInUse.hpp"
#include "complex/SelectionRules.hpp"

bool ObjectModifier::Modify()
{
    MemberPartIndices parts;
    return FindMemberParts(ComplexCommand::Edit, parts) && CheckComplexSelection(kind, ComplexCommand::Edit, parts) &&
           EditCheckedSelection();
}

bool ObjectModifier::CollectExistingIds(IdsInUse& ids) const { return ids.Collect(); }
