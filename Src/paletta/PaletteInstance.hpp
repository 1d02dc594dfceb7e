#pragma once
// The one palette of the add-on: made on demand, deleted only when the host closes it.

class VasalasPaletta;

// Makes the palette when there is none, ready to process events; it stays hidden until shown.
void CreatePalette();
// The palette, or null before it is made and after it is deleted.
VasalasPaletta* GetPalette();
void DestroyPalette();
// Makes the palette when there is none and shows it in front of every other palette.
void OpenPalette();
