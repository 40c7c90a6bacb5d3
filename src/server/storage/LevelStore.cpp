#include "server/storage/LevelStore.h"

namespace server {
namespace {

struct ScoreRow {
    std::int64_t score = 0;
    Id tick = 0;

    auto Columns() { return std::tie(score, tick); }
};

} // namespace

bool LevelStore::HasIdenticalWin(Id playerId, const Win& win)
{
    return db.Number("SELECT 1 FROM wins WHERE player_id = ? AND level = ? "
                     "AND (stars, score, attempts, average_moves) = (?, ?, ?, ?)",
                     playerId, win.levelNumber, win.stars, win.score, win.attempts, win.averageMoves);
}

bool LevelStore::AddWin(Id playerId, Id season, const Win& win)
{
    return db.Run("INSERT INTO wins VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT DO NOTHING", playerId, win.levelNumber,
                  season, win.stars, win.score, win.attempts, win.averageMoves);
}

void LevelStore::OfferScore(Id playerId, int level, int score)
{
    db.Run("INSERT INTO best_scores VALUES (?, ?, ?, ?) "
           "ON CONFLICT (player_id, level) DO UPDATE SET score = excluded.score, tick = excluded.tick "
           "WHERE excluded.score > best_scores.score",
           playerId, level, score, db.NextTick());
}

std::vector<Standing> LevelStore::TopScores(int level, int count)
{
    static const auto SQL = SelectPlayer(", b.score FROM best_scores b JOIN players p ON p.id = b.player_id "
                                         "WHERE b.level = ? ORDER BY b.score DESC, b.tick LIMIT ?");
    return db.All<Standing>(SQL, level, count);
}

BestScore LevelStore::BestScoreOf(Id playerId, int level)
{
    const auto best =
        db.First<ScoreRow>("SELECT score, tick FROM best_scores WHERE player_id = ? AND level = ?", playerId, level);
    if (!best) {
        return {.rank = 1 + db.Number("SELECT sum(players) FROM score_census WHERE level = ?", level)};
    }
    const int farAhead =
        db.Number("SELECT sum(players) FROM score_census WHERE level = ? AND thousands > ? / 1000", level, best->score);
    const int justAhead = db.Number("SELECT count(*) FROM best_scores WHERE level = ?1 "
                                    "AND score BETWEEN ?2 AND ?2 / 1000 * 1000 + 999 AND (score > ?2 OR tick < ?3)",
                                    level, best->score, best->tick);
    return {static_cast<int>(best->score), 1 + farAhead + justAhead};
}

} // namespace server
