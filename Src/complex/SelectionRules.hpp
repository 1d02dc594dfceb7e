#pragma once
// The rules the selected members must satisfy before a complex element is created or edited.

#include "api/Types.hpp"
#include "listing/ComplexElementKind.hpp"

// Which command checks the selection: a create command takes only rebars, stirrups and concrete
// blocks; an edit command takes every object but a mesh.
enum class ComplexCommand { Create, Edit };

// The library indices of the member parts, found at the start of a command.
struct MemberPartIndices {
    Int32 rebar = 0;
    Int32 stirrup = 0;
    Int32 concrete = 0;
    Int32 mesh = 0;  // searched by the edit command only
};

// Searches the member parts in order: rebar, stirrup, concrete block and, for an edit, mesh. The
// first that is missing is reported and answers false.
bool FindMemberParts(ComplexCommand command, MemberPartIndices& parts);

// Checks the selected objects on visible layers against the rules of the kind: the parts allowed,
// single bars only, the position of each member, no polygonal rebar in a crowning, and enough
// rebars and stirrups. The first rule that fails is reported and answers false; so does a selection
// the host cannot give, silently. Nothing selected counts as an empty selection.
bool CheckComplexSelection(ComplexElementKind kind, ComplexCommand command, const MemberPartIndices& parts);
