#pragma once
// The reader that turns one placed complex element into a listing record, after the host has brought
// the object's computed parameters up to date. It also gives the object's ID (strIronID), which the
// record does not hold. A parameter the object lacks leaves its field, and the ID, as they were.

#include <string>

#include "ACAPI.hpp"
#include "listing/ComplexIronProperties.hpp"

// Reads a complex element (a crowning, beam or column) after its script ran, from the memo fetched
// anew. Answers false when its record or memo is missing or its script fails; and, with "Invalid
// rebar data!", when an array does not fit its handle or a text cannot be held by the code page.
bool GetComplexIronData(const API_Element& element, API_ElementMemo& memo, std::string& id,
                        ComplexIronProperties& record);
