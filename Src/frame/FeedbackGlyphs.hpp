#pragma once
// The small drawings under the cursor while the user picks the place of a new crowning, beam, column
// or cutting list: feedback callbacks of the host's point input, drawn as rubber lines at the
// cursor's height, measured from the cursor in model units (x to the right, y upwards).

#include "api/PointInput.hpp"

void DrawCrowningFeedback(const API_Coord3D* cursor);
void DrawBeamFeedback(const API_Coord3D* cursor);
void DrawColumnFeedback(const API_Coord3D* cursor);
void DrawListFeedback(const API_Coord3D* cursor);
