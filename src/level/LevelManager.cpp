/*
 * Keeps the number of the player's level, loads the level to be played and moves the player on
 * after a win. The number lives in the stored player keys, while the level data is a copy that
 * changes only when LoadCurrentLevelData runs again. UnlockNewLevel advances either the level or
 * the Heaven Trial stage, then tells listeners and the online services. The same number also
 * selects the tutorials, through a cast to their enums.
 */
#include "level/LevelManager.h"

#include "core/app/ApplicationManager.h"
#include "core/util/Log.h"
#include "core/util/RegisterInstance.h"
#include "events/MenuEventManager.h"
#include "level/data/LevelImporter.h"
#include "level/data/Scores.h"
#include "online/analytics/MorvexFirebase.h"
#include "online/analytics/MorvexTenjin.h"
#include "online/backend/API.h"
#include "online/facebook/FacebookAPI.h"
#include "platform/Host.h"
#include "platform/Preferences.h"
#include "player/PlayerData.h"

namespace {

/// Blocks are worth more on the early levels, which have few obstacles to score with.
constexpr int FIRST_LATE_LEVEL = 25;
constexpr int EARLY_BLOCK_SCORE = 15;
constexpr int LATE_BLOCK_SCORE = 5;

constexpr int END_OF_TUTORIAL = 20;
constexpr std::array EARLY_MILESTONES{5, 10, 15, 20, 30, 70};
constexpr std::array LEVELS_WITH_NEW_EVENTS{1, 15, 16, 30, 40};

bool IsAmong(int level, std::span<const int> levels)
{
    return std::ranges::find(levels, level) != levels.end();
}

// Tutorials are numbered by the level that teaches them, so the level number is cast straight to
// the enum. A number without an enumerator has an empty name, and the result is then empty.
template <class Tutorial>
std::optional<Tutorial> TutorialOfCurrentLevel()
{
    const auto tutorial = static_cast<Tutorial>(LevelManager::GetCurrentLevelNumber());
    return *NameOf(tutorial) ? std::optional{tutorial} : std::nullopt;
}

// Takes the level just unlocked, not the one won. Winning level 19 gives 20, which completes the
// tutorial and also sends `level_achieved_20`.
void AnnounceLevel(int level)
{
    // The list covers the early levels and the multiples of 50 carry on from there: 70 matches by
    // the list, 100 by the division.
    if (IsAmong(level, EARLY_MILESTONES) || level % 50 == 0) {
        ApplicationManager::LogLevelUnlocked();
    }
    if (IsAmong(level, LEVELS_WITH_NEW_EVENTS)) {
        MenuEventManager::ToggleEventsButtonGlow = true;
    }
    Backend::FacebookAPI::LogLevelUnlocked();
    if (level == END_OF_TUTORIAL) {
        Backend::FacebookAPI::LogCompletedTutorial();
        MorvexFirebase::LogTutorialCompleted();
        MorvexTenjin::TrackEvent("tutorial_completed");
    }
    if (level % 10 == 0) {
        const std::string event = fmt::format("level_achieved_{}", level);
        MorvexTenjin::TrackEvent(event);
        MorvexFirebase::LogEvent(event);
        Logs::Debug("Attribution event {} for level {}", event, level);
    }
}

} // namespace

void LevelManager::OnCreated()
{
    RegisterInstance(this, SecondInstance::IS_DESTROYED);
}

int LevelManager::GetCurrentLevelNumber()
{
    return PlayerKeys::CURRENT_LEVEL_NUMBER.Get();
}

void LevelManager::SetCurrentLevelNumber(int number)
{
    PlayerKeys::CURRENT_LEVEL_NUMBER.Set(number);
}

int LevelManager::GetLevelNumberToPlay()
{
    PlayerData& player = *PlayerData::Instance;
    return player.IsInHeavenTrial() ? player.GetHeavenTrialLevelNumber() : GetCurrentLevelNumber();
}

std::string LevelManager::GetTitleToPlay()
{
    PlayerData& player = *PlayerData::Instance;
    return player.IsInHeavenTrial() ? fmt::format("Stage {}", player.HeavenTrialStageNumber())
                                    : fmt::format("Level {}", GetCurrentLevelNumber());
}

void LevelManager::LoadCurrentLevelData()
{
    // If the import throws, the previous level's data and block score both stay in place.
    currentLevelData = LevelImporter::LoadLevelData(GetLevelNumberToPlay());
    // Goes by the number in the loaded data, so a Heaven Trial stage is scored by its own level:
    // 24 gives 15 a block, 25 gives 5.
    Scores::SCORE_BLOCK = currentLevelData.levelNumber < FIRST_LATE_LEVEL ? EARLY_BLOCK_SCORE : LATE_BLOCK_SCORE;
}

void LevelManager::UnlockNewLevel()
{
    PlayerData& player = *PlayerData::Instance;
    // These allowances belong to a single level and must not carry over to the next.
    player.SetPlayWithAdUsedOnLevelTimes(0);
    player.SetExtraMovesAdUsed(false);

    int level = std::min(GetCurrentLevelNumber(), MAX_LEVELS);
    if (!player.IsInHeavenTrial()) {
        // The number stops at MAX_LEVELS, so winning again there leaves it unchanged.
        level = std::min(level + 1, MAX_LEVELS);
    } else if (player.AreThereMoreHeavenTrialLevels()) {
        // In the trial the stage advances instead of the level, and after the last stage it stays
        // where it is.
        player.SetHeavenTrialStageNumber(player.HeavenTrialStageNumber() + 1);
    }
    SetCurrentLevelNumber(level);
    // Raised after the new number is stored, so listeners that ask for the current level get the
    // new one.
    OnNewLevelUnlocked.Raise();

    AnnounceLevel(level);
    Backend::API::SendPlayerSyncValues();
    MorvexFirebase::SetUserLevel(std::to_string(level));
}

bool LevelManager::IsLevelTutorialLevel()
{
    // The lookup uses the current level number, which is not the level being played in the trial.
    return !PlayerData::Instance->IsInHeavenTrial() && TutorialOfCurrentLevel<LevelTutorialType>();
}

LevelTutorialType LevelManager::GetLevelTutorialLevelType()
{
    // LEVEL1 is also a genuine answer, so callers have to ask IsLevelTutorialLevel first.
    return TutorialOfCurrentLevel<LevelTutorialType>().value_or(LevelTutorialType::LEVEL1);
}

bool LevelManager::IsNewUserPowerTutorialLevel()
{
    return TutorialOfCurrentLevel<NewUserPowerTutorialType>().has_value();
}

NewUserPowerTutorialType LevelManager::GetNewUserPowerTutorialLevelType()
{
    // As above, the fallback cannot be told from a real WAND without IsNewUserPowerTutorialLevel.
    return TutorialOfCurrentLevel<NewUserPowerTutorialType>().value_or(NewUserPowerTutorialType::WAND);
}
