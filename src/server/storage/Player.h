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

} // namespace server
