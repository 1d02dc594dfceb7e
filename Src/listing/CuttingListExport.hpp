#pragma once
// The export of a cutting list: the table that the selected list object's script laid out (its
// tableContentTexts) goes to a text file the user picks: one line per table row, ended by CR LF,
// the cells of a row in 8-bit text, separated by TABs.

// Needs exactly one selected rf_list object on a visible layer, and tells the user otherwise. A cell
// that the 8-bit code page cannot hold keeps its place, with '?' for what it cannot hold. A file that
// cannot be written, or whose list the host cannot deliver, is reported and left as it was.
void ExportCuttingList();
