#pragma once

#include "board/GameBoard.h"
#include "level/GameManager.h"
#include "level/LevelManager.h"
#include "level/objectives/ObjectiveManager.h"
#include "player/PlayerData.h"
#include "support/Game.h"

#include <gmock/gmock.h>

/// A game in its menu, whose level is a drawing and shows no tutorial unless the save asks for them.
class LevelGame : public Game {
public:
    /// Too far off to be reached by chance.
    static inline const GameObjective MANY_BLUES{GameObjectiveType::OBJECTIVE_BLOCK_BLUE, 200};

    explicit LevelGame(const Save& save, const GameOptions& options = {}) : Game(save, options)
    {
        DraftLevel(Drawing(6, "rr*****"), {.colors = "bgr", .objectives = {MANY_BLUES}});
    }

    static Save AtLevel(int level)
    {
        return Save().AtLevel(level).WithTutorialsSeen().With(PlayerKeys::PLAY_WITH_AD_TUTORIAL_DISPLAYED, true);
    }

    int TimesPlayed(std::string_view effect) const
    {
        return static_cast<int>(std::ranges::count(Sounds(), fmt::format("fx/{}", effect)));
    }
};
