#pragma once

#include "engine/effects/Rig.h"

/// The two animations of a win. Each has one clip, which ends with nothing left on the screen.
namespace WinRigs {

inline constexpr const char* CLIP = "animation";

RigData Logo();
RigData Victory();

} // namespace WinRigs
