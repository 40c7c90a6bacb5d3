#pragma once

/// The numbers on which the game and the server must agree.
namespace Backend::Limits {

inline constexpr int LAST_LEVEL = 600;
inline constexpr int HEAVEN_TRIAL_LEVEL = LAST_LEVEL + 1; ///< Where a player stands after the last level.
inline constexpr int TEAMS_LEVEL = 20;
inline constexpr int STAR_CLASH_LEVEL = 20;
inline constexpr int FRIENDLY_FUN_LEVEL = 27;

inline constexpr int TEAM_SIZE = 50;
inline constexpr int TEAM_LEVEL_STEP = 50; ///< A team asks for level 1, 51, 101 and so on.
inline constexpr int LIVES_PER_REQUEST = 5;
/// A claim of lives takes at most this many of the unclaimed gifts, the oldest first, and leaves the rest to the next.
inline constexpr int LIVES_PER_CLAIM = 20;
inline constexpr int TEAM_CHEST_OWN_STARS = 3; ///< What a member must add to share in the chest.

} // namespace Backend::Limits
