#pragma once
// The entries of the message list (130) and of the other texts (131) that slab and wall
// reinforcement shows.

#include "api/Types.hpp"

namespace SlabWallMessage {

inline constexpr Int16 kWallNotFourCornered = 68;
inline constexpr Int16 kSelectSlabs = 62;
inline constexpr Int16 kSelectWalls = 63;
inline constexpr Int16 kElementNotEditable = 64;
inline constexpr Int16 kWallNotVertical = 65;
inline constexpr Int16 kNeitherRebarNorMesh = 66;
inline constexpr Int16 kPositionDoesNotMatch = 67;

inline constexpr Int16 kClickWallSide = 12;  // of the other texts

}  // namespace SlabWallMessage
