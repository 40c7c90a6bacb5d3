/*
 * Looks up the goal and the text of a daily challenge in one constant table, with the quest type
 * as the row number.
 */
#include "level/QuestManager.h"

namespace {

// The description spells out the same number as requiredCount, so the two must be changed
// together.
struct Quest {
    int requiredCount;
    const char* description;
};

/// In the order of `QuestType`.
constexpr Quest QUESTS[] = {
    {5, "Make 5 Star + Star Combos to complete the challenge!"},
    {100, "Fire 100 Rockets to complete the challenge!"},
    {5, "Make 5 Star + Rocket Combos to complete the challenge!"},
    {15, "Complete 15 levels to receive a reward!"},
    {60, "Explode 60 Barrels to complete the challenge!"},
    {20, "Collect 20 Remaining Moves to complete the challenge!"},
    {10, "Make 10 Rocket + Barrel Combos to complete the challenge!"},
    {10, "Complete 10 levels on the first try to complete the challenge!"},
    {250, "Crush 250 Blocks by hand to complete the challenge!"},
};

/// The type comes from the save, which may be damaged.
const Quest& QuestOf(QuestType type)
{
    // As an unsigned index a negative value becomes huge, so one comparison catches both ends: -1
    // and 9 both fall back to row 0.
    const auto index = static_cast<std::size_t>(type);
    return QUESTS[index < std::size(QUESTS) ? index : 0];
}

} // namespace

int QuestManager::GetQuestRequiredCount(QuestType type)
{
    return QuestOf(type).requiredCount;
}

std::string QuestManager::GetQuestDescription(QuestType type)
{
    return QuestOf(type).description;
}
