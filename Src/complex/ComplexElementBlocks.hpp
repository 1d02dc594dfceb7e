#pragma once
// The parameters a complex element and its own cutting list carry, written from the settled groups
// of its members. A parameter of the list whose name is one of the block's gets its value; every
// other parameter keeps its own, and a name the part lacks is not written.

#include <string>

#include "api/Parameters.hpp"
#include "api/Types.hpp"
#include "listing/ComplexElementKind.hpp"
#include "listing/ListingGroups.hpp"

// Whether the element can be written from the groups: every value of the groups' and the members'
// records is a finite number, every coordinate of the members lies within half a double's range (so
// that moving them to a common origin, or into the detail drawing, keeps them finite), and the data
// array of one row per member fits a parameter array.
bool CanWriteComplexElement(const IronGroups& groups);

// The element's block, one row per member (the groups in their order, each group's members in
// theirs): strIronID, ironType, bApiGenerated, ironData, ironListingData (not for a crowning, whose
// part computes it), ironExtraData, ironPos, ironMinMax, ironRotate, ironMirrored, ironID ("<ID> -
// <group ID>") and IronQualityData. Answers the first error of a write that failed, or NoError;
// APIERR_BADPARS, nothing written, when the data array would not fit a parameter array.
GSErrCode WriteComplexElementBlock(API_AddParType** parameters, const std::string& id, ComplexElementKind kind,
                                   const IronGroups& groups);

// The element's cutting list, one row per group that is not concrete, listed or not: the table with
// "<ID> - <group ID>" as each row's ID, ironListType of the kind and ironListName the ID. Answers the
// first error of a write that failed, or NoError.
GSErrCode WriteComplexListBlock(API_AddParType** parameters, const std::string& id, ComplexElementKind kind,
                                const IronGroups& groups);

// "<ID> - <group ID>", cut to what an 8-bit text of the add-on holds.
std::string MemberId(const std::string& id, const std::string& groupId);
