/*
 * Turns an objective type into the points for one unit of it, by a linear search through a fixed
 * table.
 */
#include "level/data/Scores.h"

#include <algorithm>

namespace {

using enum GameObjectiveType;

struct ObjectiveScore {
    GameObjectiveType type;
    int points;
};

// The search goes by `type`, so the rows may stand in any order, but of two rows with the same
// type only the first would count.
constexpr ObjectiveScore OBJECTIVE_TO_SCORE[] = {
    {OBJECTIVE_BLOCK_BLUE, 800},  {OBJECTIVE_BLOCK_GREEN, 800},  {OBJECTIVE_BLOCK_PURPLE, 800},
    {OBJECTIVE_BLOCK_RED, 800},   {OBJECTIVE_BLOCK_YELLOW, 800}, {OBJECTIVE_ICE, 1200},
    {OBJECTIVE_BOX, 900},         {OBJECTIVE_BOX_COLOR, 1000},   {OBJECTIVE_PIG, 1300},
    {OBJECTIVE_BEACHBALL, 600},   {OBJECTIVE_CAULDRON, 1100},    {OBJECTIVE_EGG, 1100},
    {OBJECTIVE_BIRD, 1000},       {OBJECTIVE_TREE_COLOR, 1000},  {OBJECTIVE_QUICKSAND, 850},
    {OBJECTIVE_ORANGE_CAGE, 500}, {OBJECTIVE_RACK_CUP, 1100},    {OBJECTIVE_RACK_EGG, 1200},
    {OBJECTIVE_LIGHTBULB, 850},   {OBJECTIVE_CLOCK, 1100},       {OBJECTIVE_POISON_SLIME, 800},
    {OBJECTIVE_ICE_BOX, 1100},    {OBJECTIVE_TV, 650},
};

} // namespace

int Scores::GetScore(GameObjectiveType type)
{
    const auto* row = std::ranges::find(OBJECTIVE_TO_SCORE, type, &ObjectiveScore::type);
    // A type without a row scores 0 instead of failing, while OBJECTIVE_TV gives 650.
    return row == std::end(OBJECTIVE_TO_SCORE) ? 0 : row->points;
}
