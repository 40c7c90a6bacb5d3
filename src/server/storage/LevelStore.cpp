#include "server/storage/LevelStore.h"

#include <fmt/format.h>

namespace server {
namespace {

struct BoardRow {
    int kind = 0;
    Standing standing;
    int rank = 0;
    bool wasInTrial = false;
    Id tick = 0;

    auto Columns() { return std::tie(kind, standing, rank, wasInTrial, tick); }
};

enum BoardKind { TOP, OWN };

/// The top rows, then the caller's. A rank below the top counts the players far ahead by the census of thousands, and
/// only those within the same thousand one by one.
std::string BoardQuery()
{
    constexpr std::string_view WAS_IN_TRIAL =
        "EXISTS (SELECT 1 FROM entries e WHERE e.player_id = p.id AND e.competition = 3)";
    return WithCaller(
        fmt::format(
            "SELECT * FROM (SELECT {0} AS kind, {2}, b.score, 0, {3}, b.tick AS score_tick "
            "FROM best_scores b JOIN players p ON p.id = b.player_id WHERE b.level = ?2 "
            "ORDER BY b.score DESC, b.tick LIMIT ?3) top "
            "UNION ALL SELECT {1}, {2}, coalesce(b.score, 0), CAST(CASE WHEN b.score IS NULL "
            "THEN 1 + coalesce((SELECT sum(players) FROM score_census WHERE level = ?2), 0) "
            "ELSE 1 + coalesce((SELECT sum(players) FROM score_census WHERE level = ?2 AND thousands > b.score / "
            "1000), "
            "0) + (SELECT count(*) FROM best_scores o WHERE o.level = ?2 "
            "AND o.score BETWEEN b.score AND b.score / 1000 * 1000 + 999 AND (o.score > b.score OR o.tick < b.tick)) "
            "END AS BIGINT), {3}, coalesce(b.tick, 0) "
            "FROM players p LEFT JOIN best_scores b ON b.player_id = p.id AND b.level = ?2 "
            "WHERE p.id = (SELECT id FROM caller)",
            static_cast<int>(TOP), static_cast<int>(OWN), Player::COLUMNS, WAS_IN_TRIAL),
        "r.kind, r.score DESC, r.score_tick");
}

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

ForCaller<LevelBoard> LevelStore::BoardOf(const Digest& token, int level, int count)
{
    static const std::string SQL = BoardQuery();
    auto [caller, rows] = AllWithCaller<BoardRow>(db, SQL, token, level, count);
    LevelBoard board;
    for (BoardRow& row : rows) {
        if (row.kind == TOP) {
            board.top.push_back({std::move(row.standing), row.wasInTrial});
        } else {
            board.own = {row.standing.score, row.rank};
            board.ownWasInTrial = row.wasInTrial;
        }
    }
    return {std::move(caller), std::move(board)};
}

} // namespace server
