/*
 * Runs each command through a fresh ObjectModifier for its kind and passes on what Modify answers.
 */
#include "complex/EditCommands.hpp"

#include "complex/ObjectModifier.hpp"

namespace {

bool RunModifier(ComplexElementKind kind)
{
    ObjectModifier modifier(kind);
    return modifier.Modify();
}

}  // namespace

bool EditCrowning() { return RunModifier(ComplexElementKind::Crowning); }
bool EditBeam() { return RunModifier(ComplexElementKind::Beam); }
bool EditColumn() { return RunModifier(ComplexElementKind::Column); }
