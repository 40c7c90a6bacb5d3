/*
 * Answers the board's calls by passing them to the singletons that own the matter:
 * ObjectiveManager for goals, GameManager for score, moves and the end of the level, and
 * PlayerData for stock. It keeps no state of its own, so reads and writes go straight to those
 * objects. Their instances are used without a check and must exist before the board makes a call.
 */
#include "level/LevelReferee.h"

#include "engine/text/Text.h"
#include "level/GameManager.h"
#include "level/boosters/BoosterSelector.h"
#include "level/objectives/ObjectiveManager.h"
#include "player/PlayerData.h"

bool LevelReferee::UpdateObjective(GameObjectiveType type, Vec2 position, ObjectType picture)
{
    return ObjectiveManager::Instance->UpdateObjective(type, position, picture);
}

bool LevelReferee::FeedClock(BlockColor color, ObjectType blockType, Vec2 position)
{
    ObjectiveManager& objectives = *ObjectiveManager::Instance;
    // The update runs only once the colour is accepted, so a refused block never reaches it and
    // the result is false.
    return objectives.CanAddClockBlock(color) && objectives.UpdateClockBlockObjective(color, blockType, position);
}

void LevelReferee::OnClockRanOut()
{
    ObjectiveManager::Instance->ShowCollected(GameObjectiveType::OBJECTIVE_CLOCK);
}

void LevelReferee::IncreaseQuicksandCount()
{
    ObjectiveManager::Instance->IncreaseQuicksandCount();
}

void LevelReferee::AddScore(int points)
{
    GameManager::Instance->AddScore(points);
}

void LevelReferee::AdvanceQuest(QuestType type, int count, Vec2 position, bool withSound)
{
    GameManager::Instance->UpdateDailyChallengeObjective(type, count, position, withSound);
}

bool LevelReferee::GameFinished() const
{
    return GameManager::Instance->GameFinished();
}

void LevelReferee::LoseLevel()
{
    GameManager::Instance->ShuffleImpossibleEndGame();
}

int LevelReferee::AvailableMoves() const
{
    return GameManager::Instance->AvailableMoves();
}

void LevelReferee::SetAvailableMoves(int moves)
{
    GameManager::Instance->SetAvailableMoves(moves);
}

Vec2 LevelReferee::MovesCounterPosition() const
{
    return GameManager::Instance->movesText->GetNode().Position();
}

void LevelReferee::RemoveBooster(BoosterType type)
{
    PlayerData::Instance->RemoveBooster(type);
}

void LevelReferee::RemoveUserPower(UserPowerType type)
{
    PlayerData::Instance->RemoveUserPower(type);
}

// Clears the flag for boosters from a video and nothing else; the stock and the three selected
// flags stay as they are.
void LevelReferee::UseUpAdBoosters()
{
    BoosterSelector::StartWithAdBoosters = false;
}
