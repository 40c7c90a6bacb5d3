#pragma once

#include "core/kit/Kit.h"
#include "engine/Core.h"

/// Where the game scene's interface goes: three panels over the board and a row of buttons under it.
namespace Hud {

/// The goals and the score lie this far to either side of the moves.
inline constexpr float SIDE_PANEL_X = 332;
inline constexpr float SIDE_PANEL_WIDTH = 380;
inline constexpr float PANEL_HEIGHT = 256;
/// The frame is thicker at the bottom, so the middle of a panel's face is a little above its centre.
inline constexpr float PANEL_FACE_Y = 6;
/// What of a top panel its frame takes: the rim with the title that overhangs it, and below, the lip and the shadow.
inline constexpr Insets PANEL_RIM{22, 35, 22, 43};

/// A panel with its title on the rim, hung from the top of the screen. Place what it holds with `At`.
ui::Element TopPanel(ui::Element title, float x, Vec2 size, Tone tone);
ui::Element PanelTitle(std::string text);
/// A square of the bottom row, which is found through its collider and is no control.
ui::Element BottomTile(float x, float size, Tone tone);

/// Raises a part of the interface over the dimming behind a dialog, or puts it back.
void Lift(Node& part, bool lifted);

} // namespace Hud
