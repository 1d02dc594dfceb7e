#pragma once
// The GDL parameters of rf_rebar and rf_mesh that slab and wall reinforcement reads and writes.

namespace ReinforcementParameter {

inline constexpr const char* kCoords = "et_coords";          // [rows][3]: code, x, y of each outline vertex
inline constexpr const char* kWholePoly = "et_whole_poly";   // [1][8]: the outline's bounding rectangle
inline constexpr const char* kThickness = "et_thickness";    // the host's thickness
inline constexpr const char* kWallFlag = "wall_reinforcement";  // 1.0 on a wall, 0.0 on a slab
inline constexpr const char* kPlacedManually = "bIronPlacedManual";
inline constexpr const char* kPosition = "iPosition";  // 1 horizontal, 2 or 3 vertical

}  // namespace ReinforcementParameter
