#pragma once
// A snapshot of one element: its host element record, its memo and, on request, the polygons of its
// 3D model. The snapshot owns the memo, through its memo owner, and the polygons.

#include <optional>
#include <vector>

#include "ACAPI.hpp"
#include "frame/MemoOwner.hpp"
#include "listing/PolygonRecord.hpp"

// What an ElementData loads; any combination.
inline constexpr UInt32 kLoadElement = 1;   // the element record
inline constexpr UInt32 kLoadMemo = 2;      // the memo, every part of it
inline constexpr UInt32 kLoadPolygons = 4;  // the polygons of the 3D model

class ElementData {
public:
    // Loads what the flags ask for. A fetch that fails leaves its field zeroed; the element record
    // keeps the GUID.
    ElementData(const API_Guid& elementGuid, UInt32 loadFlags);
    ElementData(const ElementData&) = delete;
    ElementData& operator=(const ElementData&) = delete;

    // Whether the element record was asked for and delivered.
    bool HasElement() const { return element.header.typeID != API_ZombieElemID; }
    // Loads the memo, every part of it, unless it is loaded already.
    void LoadMemo();

    API_Guid guid;
    API_Element element{};
    std::optional<MemoOwner> memo;                      // none when not loaded; empty when the fetch failed
    std::optional<std::vector<PolygonRecord>> polygons;  // none when not loaded
};
