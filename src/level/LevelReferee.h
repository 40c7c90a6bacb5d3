#pragma once

#include "board/BoardReferee.h"

/// Passes what happens on the board to the objectives, the run of the level and the player's stock.
class LevelReferee final : public BoardReferee {
public:
    bool UpdateObjective(GameObjectiveType type, Vec2 position, ObjectType picture) override;
    bool FeedClock(BlockColor color, ObjectType blockType, Vec2 position) override;
    void OnClockRanOut() override;
    void IncreaseQuicksandCount() override;
    void AddScore(int points) override;
    void AdvanceQuest(QuestType type, int count, Vec2 position, bool withSound) override;
    bool GameFinished() const override;
    void LoseLevel() override;
    int AvailableMoves() const override;
    void SetAvailableMoves(int moves) override;
    Vec2 MovesCounterPosition() const override;
    void RemoveBooster(BoosterType type) override;
    void RemoveUserPower(UserPowerType type) override;
    void UseUpAdBoosters() override;
};
