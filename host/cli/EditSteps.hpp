#pragma once
// The session steps in which the user edits the model, and the one that prints an element's
// parameters:
// - {"move": {"elements": [GUID, ...], "by": [dx, dy]}}
// - {"wall end": {"wall": GUID, "to": [x, y]}}
// - {"slab level": {"slab": GUID, "to": level}}
// - {"slab polygon": {"slab": GUID, "polygon": {...}}}, the polygon as a project file writes it
// - {"add window": {"wall": GUID, "position": p, "sill": s, "width": w, "height": h}}
// - {"delete": [GUID, ...]}
// - {"print parameters": {"element": GUID, "names": ["et_coords", ...]}}, or with "linked from": GUID
//   the parameters of every element linked from that one
// An element named twice in one step refuses the session. An element that does not exist when the
// step is played, and an edit the host refuses (the element on a locked layer, or of another type, or
// a coordinate, length or vector beyond the model's range of 100 km either way, or an arc of a full
// turn), are printed as unanswered, with nothing changed.

#include <optional>
#include <string_view>

#include "Model/JsonField.hpp"
#include "SessionFile.hpp"

namespace HostSim {

// The step of this action, or none when the action is not one of these.
std::optional<SessionStep> EditStepOf(std::string_view action, const Model::JsonField& value);

}  // namespace HostSim
