#pragma once
// Fitting a reinforcement object to its host, as it is placed and whenever the host changes.

#include "api/ElementRecords.hpp"
#include "api/Parameters.hpp"
#include "api/Types.hpp"

// How fitting an object to its host ended: refused before anything was written, with the message
// why the object cannot follow its host (an arc of the outline it cannot divide, a value that would
// be no finite number), or the host's error when the outline could not be written into the
// parameters; both zero when fitted.
struct FitResult {
    Int16 refusal = 0;
    GSErrCode error = NoError;

    bool Fitted() const { return refusal == 0 && error == NoError; }
};

// The object along the wall side at the level: its angle the side's, its position the projection of
// the wall's begin point (a side in the wall's direction) or end point onto the side, and its outline
// the side from there, as high as the wall, without the wall's windows and doors (the memo's two
// lists).
FitResult FitObjectToWallSide(const API_WallType& wall, const API_ElementMemo& wallMemo, const API_Sector& side,
                              double level, API_ObjectType& object, API_AddParType** parameters);

// The object over the slab's polygon at the level: its position the polygon's first coordinate, its
// angle the outline's first edge, its outline the polygon with its holes in the object's frame.
FitResult FitObjectToSlab(const API_ElementMemo& slabMemo, double level, API_ObjectType& object,
                          API_AddParType** parameters);

// The level a slab gives its objects: the sum of its two level values.
double SlabLevel(const API_SlabType& slab);
