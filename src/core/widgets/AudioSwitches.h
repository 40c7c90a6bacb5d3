#pragma once

#include "engine/ui/Element.h"

/// The captioned tiles that switch the sound and the music, struck through while they are off.
namespace AudioSwitches {

ui::Element SoundButton();
ui::Element MusicButton();

} // namespace AudioSwitches
