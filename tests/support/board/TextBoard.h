#pragma once

#include "level/data/LevelData.h"

class GameBoard;

/// A board drawn as text, one character a tile:
///
///     b g r y p  blocks            *  a random block      .  empty       space  not playable
///     - |  rockets                 O  barrel              B G R Y P  storms
///     #  box      x  red box       1 2  box with so many locks           X  ice box
///     I J K  ice, from whole to nearly broken             ~  quicksand   f s  flask and slime
///     l L  bulb off and on         t T  television off and on            ^  green tree
///     o  beach ball     v  bird    U  cauldron     e E  egg closed and opened     $  pig
///     c n @  cup rack, egg rack and clock, each as a square of four
using Drawing = std::vector<std::string>;

/// What a drawing cannot show.
struct DrawnLevelOptions {
    /// The letters of the blocks that fall in.
    std::string colors = "p";
    /// Column and row in the drawing.
    std::vector<std::pair<int, int>> cages;
    /// Given to every clock and egg rack.
    std::vector<JSONProperty> properties;
    /// Those for the obstacles are derived from the drawing.
    std::vector<GameObjective> objectives;
};

/// The drawing's top left is the tile (1, 1). Its border is generated.
LevelData LevelFromDrawing(const Drawing& rows, const DrawnLevelOptions& options = {});
/// From the tile (1, 1) to the last playable column and row.
Drawing DrawBoard(GameBoard& board);
