#pragma once

#include "online/packets/LevelPackets.h"

namespace Backend {

inline constexpr int BUILT_IN_MOVES_VERSION = 17;

/// The base moves of every level, as the game ships them.
DataStructures::MovesInfo BuiltInMovesInfo();

} // namespace Backend
