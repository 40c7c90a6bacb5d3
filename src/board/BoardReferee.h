#pragma once

#include "core/types/BlockColor.h"
#include "core/types/BoosterType.h"
#include "core/types/GameObjectiveType.h"
#include "core/types/ObjectType.h"
#include "core/types/QuestType.h"
#include "core/types/UserPowerType.h"
#include "engine/base/Math.h"

/// All that the board needs of the level around it: whoever keeps the objectives, the score, the moves and the stock.
class BoardReferee {
public:
    virtual ~BoardReferee() = default;

    /// One unit was collected there, from an object that looks like `picture`. False if no objective wanted it.
    virtual bool UpdateObjective(GameObjectiveType type, Vec2 position, ObjectType picture) = 0;
    /// Offers a cleared block to the clocks. True if one took it.
    virtual bool FeedClock(BlockColor color, ObjectType blockType, Vec2 position) = 0;
    /// The last block that a clock needed has landed on it.
    virtual void OnClockRanOut() = 0;
    virtual void IncreaseQuicksandCount() = 0;

    /// Counts for nothing once the level has finished.
    virtual void AddScore(int points) = 0;
    virtual void AdvanceQuest(QuestType type, int count, Vec2 position, bool withSound) = 0;

    virtual bool GameFinished() const = 0;
    virtual void LoseLevel() = 0;

    virtual int AvailableMoves() const = 0;
    virtual void SetAvailableMoves(int moves) = 0;
    virtual Vec2 MovesCounterPosition() const = 0;

    virtual void RemoveBooster(BoosterType type) = 0;
    virtual void RemoveUserPower(UserPowerType type) = 0;
    /// The boosters granted for an advert, if any, have been handed out.
    virtual void UseUpAdBoosters() = 0;
};
