/*
 * Starts each create command by giving its kind to a fresh ObjectCreator, which lives for that one
 * run.
 */
#include "complex/CreateCommands.hpp"

#include "complex/ObjectCreator.hpp"

namespace {

bool RunCreator(ComplexElementKind kind)
{
    ObjectCreator creator(kind);
    return creator.Create();
}

}  // namespace

bool CreateCrowning() { return RunCreator(ComplexElementKind::Crowning); }
bool CreateBeam() { return RunCreator(ComplexElementKind::Beam); }
bool CreateColumn() { return RunCreator(ComplexElementKind::Column); }
