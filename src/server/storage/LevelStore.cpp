/*
 * Stores won levels and reads a level's high scores together with the caller's own place. A win
 * passes through two tables: wins keeps the first record of each player, level and season, and
 * best_scores keeps the highest score, whose triggers keep score_census in step. The board query
 * reads its ranks from that census, so both halves rely on best_scores changing only through
 * statements that fire the triggers.
 */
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

    // The order must match the select list of both halves of BoardQuery: kind, the player's
    // columns with the score, rank, trial flag, tick.
    auto Columns() { return std::tie(kind, standing, rank, wasInTrial, tick); }
};

enum BoardKind { TOP, OWN };

/// The top rows, then the caller's. The top rows come from the index before they meet their players, so that no plan
/// joins every score of the level, or looks for all of their trial entries, before it keeps the first. A rank below the
/// top counts the players far ahead by the census of thousands, and only those within the same thousand one by one.
CallerQuery BoardQuery()
{
    constexpr std::string_view WAS_IN_TRIAL =
        "EXISTS (SELECT 1 FROM entries e WHERE e.player_id = p.id AND e.competition = 3)";
    // For a score of 4321 the census adds up the players in thousands 5 and above, say 10, and the
    // count takes those from 4321 to 4999 who score more or came earlier, say 3, which gives rank
    // 14. Without a score, the rank is one more than all the players counted for the level. The
    // left join keeps the caller's row even then. Top rows carry rank 0, since their order tells
    // their place.
    return WithCaller(
        fmt::format(
            "SELECT {0} AS kind, {2}, b.score, 0, {3}, b.tick AS score_tick "
            "FROM (SELECT player_id, score, tick FROM best_scores WHERE level = ?2 "
            "ORDER BY score DESC, tick LIMIT ?3) b JOIN players p ON p.id = b.player_id "
            "UNION ALL SELECT {1}, {2}, coalesce(b.score, 0), CAST(CASE WHEN b.score IS NULL "
            "THEN 1 + coalesce((SELECT sum(players) FROM score_census WHERE level = ?2), 0) "
            "ELSE 1 + coalesce((SELECT sum(players) FROM score_census WHERE level = ?2 "
            "AND thousands > b.score / 1000), 0) + (SELECT count(*) FROM best_scores o WHERE o.level = ?2 "
            "AND o.score BETWEEN b.score AND b.score / 1000 * 1000 + 999 AND (o.score > b.score OR o.tick < b.tick)) "
            "END AS BIGINT), {3}, coalesce(b.tick, 0) "
            "FROM players p LEFT JOIN best_scores b ON b.player_id = p.id AND b.level = ?2 "
            "WHERE p.id = (SELECT id FROM caller)",
            static_cast<int>(TOP), static_cast<int>(OWN), Player::COLUMNS, WAS_IN_TRIAL),
        "r.kind, r.score DESC, r.score_tick", CallerRows::Many);
}

} // namespace

bool LevelStore::CountWin(Id playerId, Id season, const Win& win, int crowns)
{
    // PostgreSQL runs every changing part of the WITH to its end, so best takes effect though
    // nothing reads it. When the record is known, fresh is empty, and with it all that follows.
    if (db.Kind() == Engine::Postgresql) {
        // One round trip: the parts see the same rows, and the stars wait for the win that they come with.
        return db.Number("WITH fresh AS (SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM wins WHERE player_id = ?1 "
                         "AND level = ?2 AND (stars, score, attempts, average_moves) = (?4, ?5, ?6, ?7))), "
                         "best AS (INSERT INTO best_scores SELECT ?1, ?2, ?5, nextval('ticks') FROM fresh "
                         "ON CONFLICT (player_id, level) DO UPDATE SET score = excluded.score, tick = excluded.tick "
                         "WHERE excluded.score > best_scores.score), "
                         "won AS (INSERT INTO wins SELECT ?1, ?2, ?3, ?4, ?5, ?6, ?7 FROM fresh "
                         "ON CONFLICT DO NOTHING RETURNING 1), "
                         "paid AS (UPDATE players SET stars = stars + ?4, crowns = crowns + ?8, "
                         "tick = CASE WHEN ?8 > 0 THEN nextval('ticks') ELSE tick END "
                         "WHERE id = ?1 AND EXISTS (SELECT 1 FROM won)) "
                         "SELECT count(*) FROM won",
                         playerId, win.levelNumber, season, win.stars, win.score, win.attempts, win.averageMoves,
                         crowns) > 0;
    }
    if (db.Number("SELECT 1 FROM wins WHERE player_id = ? AND level = ? "
                  "AND (stars, score, attempts, average_moves) = (?, ?, ?, ?)",
                  playerId, win.levelNumber, win.stars, win.score, win.attempts, win.averageMoves)) {
        return false;
    }
    db.Run("INSERT INTO best_scores VALUES (?, ?, ?, ?) "
           "ON CONFLICT (player_id, level) DO UPDATE SET score = excluded.score, tick = excluded.tick "
           "WHERE excluded.score > best_scores.score",
           playerId, win.levelNumber, win.score, db.NextTick());
    // The score was offered first because a replay in the same season inserts nothing here. After
    // a first win with 4200, a replay with 5100 raises the best score, leaves the stored win as it
    // was, and pays no stars.
    if (!db.Run("INSERT INTO wins VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT DO NOTHING", playerId, win.levelNumber,
                season, win.stars, win.score, win.attempts, win.averageMoves)) {
        return false;
    }
    // The tick orders players of equal level and crowns, so it moves only when crowns are added;
    // stars alone leave the player's place as it was.
    if (crowns > 0) {
        db.Run("UPDATE players SET stars = stars + ?, crowns = crowns + ?, tick = ? WHERE id = ?", win.stars, crowns,
               db.NextTick(), playerId);
    } else {
        db.Run("UPDATE players SET stars = stars + ? WHERE id = ?", win.stars, playerId);
    }
    return true;
}

ForCaller<LevelBoard> LevelStore::BoardOf(const Digest& token, int level, int count)
{
    // Built on the first call and shared by later ones, as only the bound values differ.
    static const auto SQL = BoardQuery();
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
