#pragma once

#include "support/Game.h"

/// What the monkey can tell about the running game.
namespace Inspection {

/// The visible buttons, fields and tiles of the bottom row, whether or not something covers them.
std::vector<Node*> VisibleControls();
/// Whether a tap on one of those would reach it.
bool IsInReach(const Node& control);
bool BoardTakesMove();
/// The player is on the board or in the menu, and nothing is in the way.
bool IsFree(const Game& game);
/// One line for each value that is out of range and each broken rule of the board.
std::vector<std::string> Problems();

} // namespace Inspection
