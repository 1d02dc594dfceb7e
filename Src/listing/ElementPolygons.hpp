#pragma once
// Reading the polygons of an element's 3D model from the host.

#include <vector>

#include "ACAPI.hpp"
#include "listing/PolygonRecord.hpp"

// The polygons of the element's 3D model in model coordinates, in the order of its bodies and their
// polygons. With the axis filter only the polygons whose normals stand at right angles to the
// object's own x axis in the plan are taken. A body the host cannot deliver is passed over; a
// polygon, edge or vertex it cannot deliver ends that polygon, which keeps what was read before.
std::vector<PolygonRecord> GetElementPolygons(const API_Guid& elementGuid, bool axisFilter);
