#pragma once

#include "online/packets/LevelPackets.h"
#include "server/storage/Player.h"

namespace server {

struct BestScore {
    int score = 0;
    int rank = 0;
};

/// A level's high scores as a player sees them, read at once.
struct LevelBoard {
    struct Row {
        Standing standing;
        bool wasInTrial = false; ///< Whether the player has ever entered the trial.
    };

    std::vector<Row> top; ///< The best first; of equal scores, the earlier ranks higher.
    /// Before a first win: no score, and the rank behind everybody who has one.
    BestScore own;
    bool ownWasInTrial = false;
};

struct LevelStore {
    using Win = Backend::DataStructures::LevelCompletedData;

    /// Stores a win unless this very record is stored already, under any season: offers its score to the player's
    /// best, and on the level's first win in the season adds its stars, and the crowns, to the player's. The season is
    /// the trial's round, or 0 outside it. Answers whether it was that first win.
    bool CountWin(Id playerId, Id season, const Win& win, int crowns);
    /// In one query, which finds the caller by the token too.
    ForCaller<LevelBoard> BoardOf(const Digest& token, int level, int count);

    Connection& db;
};

} // namespace server
