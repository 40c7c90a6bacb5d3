#pragma once

#include "engine/effects/Rig.h"

/// The chest and the gift, each on a canvas of 500 units around its node.
namespace TreasureRigs {

inline constexpr const char* ANIMATION_FALL = "fall";
inline constexpr const char* ANIMATION_IDLE = "flying";
inline constexpr const char* ANIMATION_OPEN = "open";

/// Lands 0.6 s into its fall. Opening, it throws its lid back and then kicks at 0.8, 1.8 and 2.8 s, once for each card.
RigData Chest(const std::string& colour);
/// Hovers while idle. Opening, it loses its lid at 0.3 s and kicks every 0.3 s for five cards.
RigData Gift();

} // namespace TreasureRigs
