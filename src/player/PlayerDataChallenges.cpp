/*
 * Keeps the daily challenge and the heaven trial. The daily challenge moves on by one quest when
 * the day of the month differs from the stored one, and gathers progress until the required count
 * is reached. The heaven trial takes its levels from a server response, stores them as text and
 * parses them into HEAVEN_TRIAL_LEVELS, where the level of the current stage is looked up.
 */
#include "core/app/ApplicationManager.h"
#include "events/MenuEventManager.h"
#include "level/QuestManager.h"
#include "online/backend/API.h"
#include "online/packets/CompetitionPackets.h"
#include "online/packets/Limits.h"
#include "platform/Log.h"
#include "platform/ParseNumber.h"
#include "player/PlayerData.h"
#include "player/time/TimeManager.h"

#include <sstream>

namespace {

constexpr QuestType FIRST_QUEST = QuestType::DOUBLE_STAR;
constexpr QuestType LAST_QUEST = QuestType::BLOCKS;

QuestType QuestAfter(QuestType quest)
{
    // Counts on the quests between the first and the last having consecutive enum values.
    return quest == LAST_QUEST ? FIRST_QUEST : static_cast<QuestType>(static_cast<int>(quest) + 1);
}

/// Parts that are no level are skipped.
std::vector<int> ParseLevels(const std::string& text)
{
    std::vector<int> levels;
    std::istringstream parts(text);
    // "3, 12,x,,7" gives 3, 12 and 7. A skipped part leaves no gap, so 7 is then the level of
    // stage 3.
    for (std::string part; std::getline(parts >> std::ws, part, ',');) {
        // For an empty part the search gives npos, and npos + 1 is 0, so the erase is still valid.
        part.erase(part.find_last_not_of(" \t\r\n") + 1);
        const auto level = platform::ParseNumber<int>(part);
        if (level && *level >= 1 && *level <= Backend::Limits::LAST_LEVEL) {
            levels.push_back(*level);
        }
    }
    return levels;
}

void ShowHeavenTrial(bool shown)
{
    if (ApplicationManager::IsMenuScene()) {
        MenuEventManager::Instance->ToggleHeavenTrialUI(shown);
    }
}

} // namespace

QuestType PlayerData::DailyChallengeQuestId() const
{
    const QuestType quest = PlayerKeys::DAILY_CHALLENGE_QUEST_ID.Get();
    return quest >= FIRST_QUEST && quest <= LAST_QUEST ? quest : FIRST_QUEST;
}

void PlayerData::CheckDailyChallenge()
{
    if (const int today = TimeManager::TimeNow().Day(); today != DailyChallengeDay()) {
        SetDailyChallengeDay(today);
        SetDailyChallengeQuestProgress(0);
        // Read through the range check, so a stored id that is no quest counts as the first and
        // the cycle goes on from there.
        SetDailyChallengeQuestId(QuestAfter(DailyChallengeQuestId()));
        SetDailyChallengeCompleted(false);
        if (MeetsDailyChallengeRequirements()) {
            MenuEventManager::ToggleEventsButtonGlow = true;
        }
    }
    OnDailyChallengeStateChanged.Raise();
}

void PlayerData::NormalizeDailyChallengeProgress()
{
    // Without this test a player with no stored progress would get one written.
    if (PlayerKeys::DAILY_CHALLENGE_QUEST_PROGRESS.Exists()) {
        const int required = QuestManager::GetQuestRequiredCount(DailyChallengeQuestId());
        SetDailyChallengeQuestProgress(std::clamp(DailyChallengeQuestProgress(), 0, required));
    }
}

void PlayerData::IncreaseDailyChallenge(int count)
{
    if (DailyChallengeCompleted()) {
        return;
    }
    const int required = QuestManager::GetQuestRequiredCount(DailyChallengeQuestId());
    // Added in 64 bits so that a large count cannot overflow. With 8 of 10 done, a count of 5
    // gives 10 and completes the challenge.
    const auto progress = std::clamp<std::int64_t>(std::int64_t{DailyChallengeQuestProgress()} + count, 0, required);
    SetDailyChallengeQuestProgress(static_cast<int>(progress));
    if (progress == required) {
        SetDailyChallengeCompleted(true);
        SetDailyChallengeRewardPending(true);
    }
}

void PlayerData::ActivateHeavenTrial(const Backend::DataStructures::JoinHeavenTrialResponse& response, int startStage)
{
    SetHeavenTrialStageNumber(startStage);
    // A response without levels keeps the stored text. The preload parses what is stored, so the
    // text must be set before it.
    if (!response.levelsString.IsNull()) {
        SetHeavenTrialLevelsString(response.levelsString.Str());
    }
    PreloadHeavenTrialLevels();
    SetIsInHeavenTrial(true);
    SetHeavenTrialCachedRank(1);
    SetHeavenTrialTimeLeft(response.endsIn.Str());
    ShowHeavenTrial(true);
    Backend::API::SendPlayerSyncValues();
}

void PlayerData::DeactivateHeavenTrial()
{
    SetIsInHeavenTrial(false);
    ShowHeavenTrial(false);
}

void PlayerData::PreloadHeavenTrialLevels()
{
    if (const std::string text = HeavenTrialLevelsString(); !text.empty()) {
        HEAVEN_TRIAL_LEVELS = ParseLevels(text);
    }
}

int PlayerData::GetHeavenTrialLevelNumber() const
{
    const int stage = HeavenTrialStageNumber();
    const int stages = static_cast<int>(HEAVEN_TRIAL_LEVELS.size());
    if (stage < 1 || stage > stages) {
        platform::LogWarning("The heaven trial has {} stages, and none numbered {}", stages, stage);
    }
    // Stages count from 1. With 3 levels, stage 5 gives the third and stage 0 the first. The empty
    // list is handled apart because clamp needs a low bound that does not exceed the high one.
    return stages == 0 ? Backend::Limits::LAST_LEVEL : HEAVEN_TRIAL_LEVELS[std::clamp(stage, 1, stages) - 1];
}

bool PlayerData::AreThereMoreHeavenTrialLevels() const
{
    return HeavenTrialStageNumber() <= std::ssize(HEAVEN_TRIAL_LEVELS);
}

void PlayerData::SetHeavenTrialTimeLeft(std::string_view text)
{
    PlayerKeys::HEAVEN_TRIAL_TIME_LEFT.Set(text);
    HeavenTrialTimeLeftChanged.Raise();
}

void PlayerData::SetHeavenTrialCachedRank(int rank)
{
    PlayerKeys::HEAVEN_TRIAL_RANK.Set(rank);
    OnHeavenTrialRankChanged.Raise();
}
