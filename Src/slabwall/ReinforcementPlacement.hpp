#pragma once
// Placing the reinforcement layers the user defined: one object of each layer on every host, tied
// to its host by a link and an observer on the host.

#include "GS/Array.hpp"
#include "api/ElementRecords.hpp"
#include "slabwall/HostHandles.hpp"
#include "slabwall/ReinforcementFit.hpp"

// The layers of one run, parallel, in the order the user defined them: each layer's object tool
// defaults (library part, sizes, layer and the other settings), its parameter list, and for each
// host the wall side chosen (a zero sector for a slab).
struct ReinforcementLayers {
    GS::Array<API_Element> layerObjects;
    GS::Array<ParameterListOwner> layerParameters;
    GS::Array<GS::Array<API_Sector>> layerSides;
};

// The body of the placement's undoable command: layer by layer, every host gets its object; each
// layer's parameter list is released once its hosts are done. A host that an object cannot follow
// (FitResult) ends it with the message why, answering an error, so that the host takes back every
// object the step placed; otherwise it answers 0.
GSErrCode PlaceReinforcementLayers(ReinforcementLayers& layers, const GS::Array<API_Guid>& hosts);

// Places one object of the layer on the host, from the layer's parameter list as it stands (the
// outline and host values are written into it). Answers the refusal of the fit, or the error of the
// host read, of the creation, or of the new object's parameter script.
FitResult PlaceReinforcementObject(const API_Guid& host, const API_Element& layerObject, API_AddParType** parameters,
                                   const API_Sector& side);
