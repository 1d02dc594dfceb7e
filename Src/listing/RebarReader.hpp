#pragma once
// The reader that turns one placed rebar-type object into a listing record, after the host has brought
// the object's computed parameters up to date. It also gives the object's ID (strIronID), which the
// record does not hold. A parameter the object lacks leaves its field, and the ID, as they were.

#include <string>

#include "ACAPI.hpp"
#include "listing/ComplexElementKind.hpp"
#include "listing/IronProperties.hpp"

// Reads a rebar-type object (a rebar, single rebar, stirrup, concrete block or mesh) from its element
// record and memo, as an ElementData loads them. Every dummy parameter is set to 1.0 and handed back,
// so that the host computes the object again. With a complex-element kind the object's script runs,
// dummy goes back to 0.0 and the values are read from the memo fetched anew (the caller's memo then
// holds the new handles); in a cutting-list run (kind None) they are read from the memo as given.
// isRebar, isStirrup and isConcrete name the object's part. A rebar read for a complex element must
// have been placed by hand, or "Only manually placed rebar objects can be used!" is shown. A
// crowning's rebar counts as the point where it stands, and its data values past the first one
// become the crowning's (1.0, 1.0, then 0.0). Answers false, the object not to be used, when its
// record or memo is missing, its script or 3D bounds fail, or that rule is broken; and, with
// "Invalid rebar data!", when it holds data that cannot be read as it stands (an array that does not
// fit its handle, a text the code page cannot hold, a count of data values that is no number or
// negative), which a writer would otherwise overwrite.
bool GetIronProperties(const API_Element& element, API_ElementMemo& memo, bool isRebar, bool isStirrup, bool isConcrete,
                       ComplexElementKind kind, std::string& id, IronProperties& record);
