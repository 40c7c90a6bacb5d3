#pragma once

#include "core/types/RewardType.h"
#include "support/Game.h"

#include <map>

/// All that rewards can add to, by the name of the reward's type. The timed powers count their minutes left.
using Stock = std::map<std::string, int>;

Stock CurrentStock();
/// The stock once it has received what these nodes show, each as a picture and a count.
Stock WithShown(Stock stock, const std::vector<Node*>& prizes);
RewardType TypeShownBy(Node& prize);
int CountShownBy(Node& prize);

/// Taps a control as soon as it can be tapped, and goes on tapping its place as fast as the pointer can.
void Hammer(Game& game, std::string_view path);
/// Plays a tiny board in place of the player's level.
void StartSmallLevel(Game& game);
