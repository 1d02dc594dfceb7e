#pragma once
// The fields of walls, slabs, windows and doors in the project file, and every element's links:
// - a wall (type 1): "begin" and "end" [x, y] of its reference line, "height", "thickness",
//   "bottomOffset", "geometryKind", "profileKind", "slant" [alpha, beta] and an optional "outline",
//   the corners [[x, y], ...] its joins give it;
// - a slab (type 8): "thickness", "level", "offsetFromTop" and "polygon": {"coords": [[x, y], ...]
//   numbered from 1, "ends": the number of each contour's last coordinate (which repeats its first),
//   "arcs": [[begin, end, angle], ...]};
// - a window (type 4) or a door (type 5): "wall" (its GUID), "position" (of its centre along the
//   wall from its start), "sill", "width", "height"; a wall lists its windows and doors in file order;
// - any element: "links", the GUIDs of the elements linked from it, and "observed": true when the
//   add-on's element observer hears of its changes.

#include <string_view>
#include <vector>

#include "Model/JsonField.hpp"
#include "Model/JsonText.hpp"
#include "Model/Project.hpp"

namespace Model {

class JsonWriter;

// A polygon as the project file writes it, for a session's edit: refuses one that does not hold
// together and leaves its values to the host's edit.
Polygon PolygonFromJson(const JsonField& node);
// The fields HostElementFromJson reads for an element of the type.
std::vector<std::string_view> HostElementFields(API_ElemTypeID type);
// Refuse a value of the wrong kind, a coordinate or length beyond the model's range, an arc of a full
// turn or more, and a polygon that does not hold together.
void HostElementFromJson(const JsonTextField& node, Element& element);
// Writes the element's own fields as members of its object.
void WriteHostElement(const Element& element, JsonWriter& writer);
// Gives each wall the windows and doors that name it, in the project's order; refuses an opening
// that names no wall of the project.
void ConnectOpenings(Project& project);

}  // namespace Model
