#pragma once

#include "core/types/QuestType.h"

#include <string>

/// What each daily challenge asks for.
namespace QuestManager {

int GetQuestRequiredCount(QuestType type);
std::string GetQuestDescription(QuestType type);

} // namespace QuestManager
