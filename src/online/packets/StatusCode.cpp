/*
 * Finds the named code for a number by a linear search through a fixed table, and makes up a code
 * called "UNKNOWN" when there is none.
 */
#include "online/packets/StatusCode.h"

#include <algorithm>
#include <array>

namespace Backend {

StatusCode StatusCode::FromValue(int value)
{
    // Has to be kept in step with the header. A code left out here would still compare equal, but
    // would lose its name.
    static constexpr std::array NAMED{
        SUCCESS,
        HTTP_ERROR,
        UNAUTHORIZED,
        INVALID_DATA,
        TOKEN_MISSING,
        INVALID_TOKEN,
        USER_NOT_FOUND,
        DATABASE_ERROR,
        FACEBOOK_INSUFFICIENT_PERMISSIONS,
        FACEBOOK_CREDENTIALS_NOT_SET,
        FACEBOOK_NOT_FRIENDS,
        FACEBOOK_PROFILE_PICTURE_MISSING,
        FACEBOOK_GENERIC_ERROR,
        SERVER_IO_ERROR,
        LEVEL_TOO_LOW,
        SERVER_OFFLINE,
        REQUEST_IN_PROGRESS,
        REQUEST_TOO_EARLY,
        TEAM_IS_FULL,
        FULL_SYNC_DEVICE,
        FB_SYNC_AVAILABLE,
        FB_SYNC_DENIED,
        VALUE_IS_FULL,
        ALREADY_CLAIMED,
    };
    const auto named = std::ranges::find(NAMED, value, &StatusCode::value);
    // The number survives: 99 gives {99, "UNKNOWN"}, which can be passed on unchanged.
    return named != NAMED.end() ? *named : StatusCode{value, "UNKNOWN"};
}

} // namespace Backend
