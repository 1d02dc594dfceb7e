#pragma once
// How the add-on has the host compute a placed object again: its parameter list handed back, its
// parameter script run, and its memo read anew afterwards.

#include "ACAPI.hpp"

// Hands the memo's parameter list back to the object with the parameter-change service: one head,
// a copy of the object's, with its element record and an element mask with every bit set. Answers
// whether the host took it.
bool HandBackParameters(const API_Element& element, const API_ElementMemo& memo);

// Hands the memo's parameter list back to the object with an element mask that marks nothing: the
// parameters change and no field of the element record does. Answers whether the host took it.
bool HandBackParametersOnly(const API_Element& element, const API_ElementMemo& memo);

// Runs the object's parameter script on the head; answers the host's error.
GSErrCode RunParameterScript(const API_Elem_Head& head);

// Releases the memo's handles and fetches every part of it anew. Answers false when the memo or its
// parameter list cannot be had; the memo is empty then.
bool ReadMemoAnew(const API_Guid& guid, API_ElementMemo& memo);
