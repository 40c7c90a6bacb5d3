#pragma once

#include "board/GameBoard.h"
#include "support/Driver.h"
#include "support/board/TextBoard.h"

#include <map>

/// What the board has told the level around it.
struct BoardRecord {
    /// Only the board's own points: objectives add none here.
    int score = 0;
    int moves = 0;
    bool finished = false;
    bool lost = false;
    /// Every unit reported, wanted or not.
    std::map<GameObjectiveType, int> reports;
    std::map<QuestType, int> quests;
    std::vector<BoosterType> boostersTaken;
    std::vector<UserPowerType> powersTaken;
};

/// A board alone in its scene, with no level to win or lose. Tiles are addressed as in its drawing, from 0.
class TestBoard : public Driver {
public:
    /// A block is worth this much here.
    static constexpr int BLOCK_SCORE = 5;

    /// Returns once the board has been built, before anything on it has moved.
    explicit TestBoard(LevelData level, const Options& options = {});
    explicit TestBoard(const Drawing& rows, const DrawnLevelOptions& options = {});

    GameBoard* operator->() const { return GameBoard::Instance; }
    BoardTile& Tile(int x, int y) const { return GameBoard::Instance->TileAt(x + 1, y + 1); }
    Drawing Rows() const { return DrawBoard(*GameBoard::Instance); }

    /// Taps, and plays until the board is at rest. True when the tap made a move.
    bool Play(int x, int y);
    /// Plays until the board is at rest, and throws if anything is wrong with it then.
    void Settle(const std::function<double()>& frameTime = {});
    void RestartLevel();

    LevelData level;
    BoardRecord record;

private:
    void BuildScene(Node& root);
};
