#pragma once
// What the host tells the palette: its palette messages and the changes of the selection.

#include <cstdint>

#include "api/AddOn.hpp"

// Answers the host's palette messages to the palette's modeless window; always answers 0.
GSErrCode PaletteControlCallBack(Int32 referenceID, Int32 messageID, std::intptr_t param);

// Enables the palette's rows that make sense for the selected element the host passes; answers 0.
GSErrCode SelectionChangeHandler(const API_Neig* selElemNeig);
