#pragma once

/// The layers of the screen, from the back. The board's own, from 5 to 26, are in `GlobalAssets`.
namespace SortingOrder {

inline constexpr int BACKGROUND = -10;
inline constexpr int MENU = 10;
inline constexpr int GAME_INTERFACE = 20;
/// Over the game's interface by tree order, and under the board's lifted sprites.
inline constexpr int DIMMING = 20;
inline constexpr int DIALOGS = 30;
/// For coins and icons that fly out of a dialog.
inline constexpr int OVER_DIALOGS = 35;
inline constexpr int PURCHASE_PANEL = 40;
inline constexpr int SERVICE_SHEETS = 45;
inline constexpr int TOAST = 50;
inline constexpr int LOADING = 60;
inline constexpr int TERMS_OF_USE = 65;
inline constexpr int SYNC_PANEL = 70;

} // namespace SortingOrder
