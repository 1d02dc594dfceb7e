#pragma once
// One polygon of an element's 3D model, and the angle between two 3D vectors.

#include <functional>
#include <optional>
#include <vector>

#include "api/Types.hpp"

struct EdgeSegment {
    API_Coord3D start;
    API_Coord3D end;
};

struct PolygonRecord {
    // The edge of an index as the model holds it, from its first vertex to its second in model
    // coordinates; nothing when the model cannot deliver it.
    using EdgeSource = std::function<std::optional<EdgeSegment>(Int32 edgeIndex)>;

    std::vector<EdgeSegment> edges;  // in the order of the polygon's edge list
    API_Coord3D normal;
    Int32 separatorCount = 0;  // zero entries of the edge list, which separate its contours

    // Takes the next entry of the polygon's edge list: 0 separates two contours; any other entry
    // names the edge of its absolute value, run from its second vertex to its first when the entry
    // is negative. Answers false when the edge cannot be had; what was read before stays.
    bool AddEdgeEntry(Int32 entry, const EdgeSource& edgeOf);
};

// The unsigned angle between two vectors in radians, from their cosine kept to six decimals; 0 when
// either vector is shorter than 1e-5.
double AngleBetween3D(const API_Coord3D& a, const API_Coord3D& b);
