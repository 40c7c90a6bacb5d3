#pragma once

#include "server/storage/Connection.h"

namespace server {

/// An account without its secrets and device facts, which are never read back and so cannot reach a reply.
struct Player {
    Id id = 0;
    std::string userId; ///< The id that the game and other players see.
    std::string nickname;
    std::string country;
    int level = 0;
    int crowns = 0; ///< The trial's stars of all seasons.
    Id tick = 0;    ///< When the level and crowns were reached.
    int stars = 0;
    Time seenAt;
    Id teamId = 0;
    Time helpAskedAt;
    Time helpOpenUntil;
    int helpsReceived = 0;
    int helpsSent = 0;
    bool socialActive = false;

    /// For a query that calls the players table `p`.
    static constexpr std::string_view COLUMNS =
        "p.id, p.user_id, p.nickname, p.country, p.level, p.crowns, p.tick, p.stars, p.seen_at, p.team_id, "
        "p.help_asked_at, p.help_open_until, p.helps_received, p.helps_sent, p.social_active";

    auto Columns()
    {
        return std::tie(id, userId, nickname, country, level, crowns, tick, stars, seenAt, teamId, helpAskedAt,
                        helpOpenUntil, helpsReceived, helpsSent, socialActive);
    }
};

/// A player in a list that is ranked by some score.
struct Standing {
    Player player;
    int score = 0;

    auto Columns() { return std::tie(player, score); }
};

/// "SELECT", the columns of a Player, and the rest of the statement. Keep the result in a static.
inline std::string SelectPlayer(std::string_view rest)
{
    return std::string{"SELECT "}.append(Player::COLUMNS).append(" ").append(rest);
}

/// An answer with the caller whom the same statement found by their token: none when nobody has it.
template <class Answer>
struct ForCaller {
    std::optional<Player> caller;
    Answer answer;
};

/// How many rows a query for the caller answers: each row of a joined statement repeats the caller, which costs more
/// than a statement of its own once the rows are many.
enum class CallerRows { Few, Many };

/// Rows for the caller whom the token names, as the engine finds them best.
struct CallerQuery {
    std::string joined; ///< The caller and the rows in one statement, each row repeating the caller.
    std::string rows;   ///< The rows alone, for a caller found before.
    CallerRows count;
};

/// `rows`, in a statement that also finds the caller by their token, which is its parameter ?1: the parameters of
/// `rows` count from ?2, as a bare ? does by itself. `rows` may name the caller's row `caller`, as in
/// "(SELECT id FROM caller)". A join keeps no order, so `order` sorts the rows by their columns' names, as "r.name".
/// Keep the result in a static.
inline CallerQuery WithCaller(std::string_view rows, std::string_view order, CallerRows count)
{
    const std::string caller =
        std::string{"WITH caller AS ("}.append(SelectPlayer("FROM players p WHERE token_digest = ?1")).append(") ");
    return {
        .joined = std::string{caller}
                      .append("SELECT c.*, r.* FROM caller c LEFT JOIN (SELECT TRUE AS found, q.* FROM (")
                      .append(rows)
                      .append(") q) r ON TRUE ORDER BY ")
                      .append(order),
        .rows = std::string{caller}.append("SELECT r.* FROM (").append(rows).append(") r ORDER BY ").append(order),
        .count = count,
    };
}

/// Runs a query that `WithCaller` made. On PostgreSQL, for a few rows, it is one statement, which spares a round trip
/// and a statement of the database's; for many, two statements sent at once, which spares the round trip. SQLite has
/// neither to spare, and repeating the caller on each row would cost it more than finding them first.
template <class Row, class... Parameters>
ForCaller<std::vector<Row>> AllWithCaller(Connection& db, const CallerQuery& sql, const Digest& token,
                                          const Parameters&... parameters)
{
    ForCaller<std::vector<Row>> found;
    static const auto FIND = SelectPlayer("FROM players p WHERE token_digest = ?");
    if (db.Kind() == Engine::Sqlite) {
        found.caller = db.First<Player>(FIND, token);
        if (found.caller) {
            found.answer = db.All<Row>(sql.rows, token, parameters...);
        }
        return found;
    }
    if (sql.count == CallerRows::Many) {
        // The rows find the caller again by the token, so both go at once, and those for nobody are dropped.
        auto [caller, rows] = db.FirstAlongWithAll<Player, Row>(FIND, token, sql.rows, token, parameters...);
        if (caller) {
            found = {std::move(caller), std::move(rows)};
        }
        return found;
    }
    const auto read = [&](Query& query) {
        if (found.caller) {
            query.Skip<Player>();
        } else {
            query.Read(found.caller.emplace());
        }
        bool any = false; // Not on the one row of a caller whom the query has nothing for.
        query.Read(any);
        if (any) {
            query.Read(found.answer.emplace_back());
        }
    };
    db.EachRow(sql.joined, read, token, parameters...);
    return found;
}

} // namespace server
