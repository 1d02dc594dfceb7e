#pragma once
// A complex element's own cutting list, as its creation and its edit write it: a new list placed
// where the user clicks, and the list written on its layer with its script run.

#include "GS/UniString.hpp"
#include "api/Types.hpp"
#include "complex/NewObject.hpp"

enum class ListClick { Prepared, Cancelled, Failed };

// Rebuilds the window, asks the user to click the new list's place and prepares rf_list there on the
// layer. Cancelled when the user cancels the click; Failed after the message when rf_list or its
// defaults are missing.
ListClick PrepareListAtClick(Int16 layer, NewObject& list);

// Creates the new list, or hands the existing one its parameter list, with the list's layer unlocked
// for the change, and runs the list's script on the data; a layer that could not be locked again is
// said afterwards. Answers whether the host took the list and its script ran.
bool WriteComplexList(NewObject& list, bool isNew);

// Creates the new list as WriteComplexList does, as an undo step of its own with the name; the lost
// lock is said after the step.
void CreateComplexListAsStep(NewObject& list, const GS::UniString& undoName);
