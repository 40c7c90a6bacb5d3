/*
 * Keeps the attempt's score and counts play towards today's challenge. SetScore stores the score
 * and passes it on to the panel, from which the stars are read back. LoadQuest copies the
 * challenge into `quest` when an attempt starts; UpdateDailyChallengeObjective then raises the
 * player's own record and that copy together, and leaves the saving to a routine at the end of the
 * frame.
 */
#include "board/effects/InterfaceEffects.h"
#include "core/audio/AudioManager.h"
#include "core/pools/GamePool.h"
#include "core/screen/TransformUtils.h"
#include "level/GameManager.h"
#include "level/QuestManager.h"
#include "level/hud/ScorePanel.h"
#include "platform/Host.h"
#include "platform/Preferences.h"
#include "player/PlayerData.h"

void GameManager::SetScore(int value)
{
    score = value;
    // The ratio itself may exceed 1: a score of 1500 against a maxScore of 1000 gives 1.5, and the
    // bar is filled to 1.
    scorePanel->SetFill(Clamp01(GetCurrentProgress()), score == 0);
}

void GameManager::AddScore(int amount)
{
    // The bonus at the end of a win calls SetScore directly, so this check does not hold it back.
    if (!attempt.gameFinished) {
        SetScore(score + amount);
    }
}

int GameManager::GetAchievedStarsCount() const
{
    return scorePanel->CountLitStars();
}

float GameManager::GetCurrentProgress() const
{
    return static_cast<float>(score) / static_cast<float>(maxScore);
}

void GameManager::LoadQuest()
{
    PlayerData& player = *PlayerData::Instance;
    // Otherwise a restart after the challenge was completed would keep the old copy.
    quest.reset();
    if (player.MeetsDailyChallengeRequirements() && !player.DailyChallengeCompleted()) {
        const QuestType type = player.DailyChallengeQuestId();
        quest = {type, player.DailyChallengeQuestProgress(), QuestManager::GetQuestRequiredCount(type)};
    }
}

void GameManager::UpdateDailyChallengeObjective(QuestType type, int count, Vec2 position, bool sound)
{
    // The last count may overshoot: with 8 of 10 achieved, a count of 5 makes 13, and the next
    // call stops here.
    if (!quest || quest->type != type || quest->achievedCount >= quest->requiredCount) {
        return;
    }
    // Midnight may have brought another quest since the level began.
    PlayerData& player = *PlayerData::Instance;
    if (player.DailyChallengeQuestId() != type) {
        return;
    }
    player.IncreaseDailyChallenge(count);
    quest->achievedCount += count;
    if (sound) {
        AudioManager::Instance->Play(FxType::QUEST_GAME_ICON);
    }
    SpawnGameQuestIcon(position, count);
    if (!questSave.IsRunning()) {
        questSave = StartRoutine(SaveQuestProgress());
    }
}

// The progress stays the player's whatever becomes of the level, so what an icon has counted must outlive a kill: it is
// saved with the frame that shows it, once for all the counts of that frame.
Routine GameManager::SaveQuestProgress()
{
    co_await Wait::EndOfFrame();
    platform::Current().preferences->Save();
}

void GameManager::ReportWinToQuest()
{
    const Vec2 position = TransformUtils::PercentToXY(50, 25);
    UpdateDailyChallengeObjective(QuestType::LEVELS, 1, position);
    // SecureWin sets firstTry, so Win has to call it before this method.
    if (attempt.firstTry) {
        UpdateDailyChallengeObjective(QuestType::FIRST_TRY, 1, position);
    }
    if (availableMoves > 0) {
        UpdateDailyChallengeObjective(QuestType::REMAINING_MOVES, availableMoves, position);
    }
}

void GameManager::SpawnGameQuestIcon(Vec2 position, int count) const
{
    // Reads `quest` unchecked, which relies on the caller having found it present.
    GamePool::Instance->Spawn<GameQuestIcon>(GameQuestIcon::TEMPLATE)->Initialize(position, count, quest->type);
}
