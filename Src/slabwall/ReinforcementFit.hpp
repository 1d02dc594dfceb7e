#pragma once
// Fitting a reinforcement object to its host, as it is placed and whenever the host changes.

#include "api/ElementRecords.hpp"
#include "api/Types.hpp"

// The object along the wall side: its angle the side's, its position the projection of the wall's
// begin point (a side in the wall's direction) or end point onto the side, and its outline the side
// from there, as high as the wall, without the wall's windows and doors (the memo's two lists).
// Each answers the host's error when the outline cannot be written into the parameters.
GSErrCode FitObjectToWallSide(const API_WallType& wall, const API_ElementMemo& wallMemo, const API_Sector& side,
                              API_ObjectType& object, API_AddParType** parameters);

// The object over the slab's polygon: its position the polygon's first coordinate, its angle the
// outline's first edge, its outline the polygon with its holes in the object's frame.
GSErrCode FitObjectToSlab(const API_ElementMemo& slabMemo, API_ObjectType& object, API_AddParType** parameters);

// The level a slab gives its objects: the sum of its two level values.
double SlabLevel(const API_SlabType& slab);
