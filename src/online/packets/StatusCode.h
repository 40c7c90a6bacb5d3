/*
 * Represents a request's outcome as a number that decides and a name that only describes. The
 * named codes are compile-time constants of the type itself, and FromValue leads from a received
 * number back to one of them. Since comparison ignores the name, code should test against the
 * constants and never against displayName.
 */
#pragma once

#include <string_view>

namespace Backend {

/// The outcome of a request. Codes are equal when their values are; a newer server may send a value not named here.
struct StatusCode {
    // Matches none of the named codes, so a status that nobody has set doesn't pass for SUCCESS,
    // which is 0.
    int value = -1;
    // Only a view, so the text must outlive every copy of the code. The names given here are
    // string literals, which last as long as the program.
    std::string_view displayName;

    /// The named code with this value, or one that is called "UNKNOWN".
    static StatusCode FromValue(int value);

    // {7, "UNKNOWN"} therefore equals DATABASE_ERROR. The language derives != from this operator.
    constexpr bool operator==(const StatusCode& other) const { return value == other.value; }

    // Only declared here, because StatusCode is still incomplete inside its own body. The
    // constexpr definitions follow the struct.
    static const StatusCode SUCCESS;
    static const StatusCode HTTP_ERROR;
    static const StatusCode UNAUTHORIZED;
    static const StatusCode INVALID_DATA;
    static const StatusCode TOKEN_MISSING;
    static const StatusCode INVALID_TOKEN;
    static const StatusCode USER_NOT_FOUND;
    static const StatusCode DATABASE_ERROR;
    static const StatusCode FACEBOOK_INSUFFICIENT_PERMISSIONS;
    static const StatusCode FACEBOOK_CREDENTIALS_NOT_SET;
    static const StatusCode FACEBOOK_NOT_FRIENDS;
    static const StatusCode FACEBOOK_PROFILE_PICTURE_MISSING;
    static const StatusCode FACEBOOK_GENERIC_ERROR;
    static const StatusCode SERVER_IO_ERROR;
    static const StatusCode LEVEL_TOO_LOW;
    static const StatusCode SERVER_OFFLINE;
    static const StatusCode REQUEST_IN_PROGRESS;
    static const StatusCode REQUEST_TOO_EARLY;
    static const StatusCode TEAM_IS_FULL;
    static const StatusCode FULL_SYNC_DEVICE;
    static const StatusCode FB_SYNC_AVAILABLE;
    static const StatusCode FB_SYNC_DENIED;
    static const StatusCode VALUE_IS_FULL;
    static const StatusCode ALREADY_CLAIMED;
};

// The numbers are what both sides compare, so an existing one must keep its meaning. A new code
// takes an unused number and needs three entries: the declaration above, a definition here and a
// place in FromValue's table.
inline constexpr StatusCode StatusCode::SUCCESS{0, "SUCCESS"};
inline constexpr StatusCode StatusCode::HTTP_ERROR{1, "HTTP_ERROR"};
inline constexpr StatusCode StatusCode::UNAUTHORIZED{2, "UNAUTHORIZED"};
inline constexpr StatusCode StatusCode::INVALID_DATA{3, "INVALID_DATA"};
inline constexpr StatusCode StatusCode::TOKEN_MISSING{4, "TOKEN_MISSING"};
inline constexpr StatusCode StatusCode::INVALID_TOKEN{5, "INVALID_TOKEN"};
inline constexpr StatusCode StatusCode::USER_NOT_FOUND{6, "USER_NOT_FOUND"};
inline constexpr StatusCode StatusCode::DATABASE_ERROR{7, "DATABASE_ERROR"};
inline constexpr StatusCode StatusCode::FACEBOOK_INSUFFICIENT_PERMISSIONS{8, "FACEBOOK_INSUFFICIENT_PERMISSIONS"};
inline constexpr StatusCode StatusCode::FACEBOOK_CREDENTIALS_NOT_SET{9, "FACEBOOK_CREDENTIALS_NOT_SET"};
inline constexpr StatusCode StatusCode::FACEBOOK_NOT_FRIENDS{10, "FACEBOOK_NOT_FRIENDS"};
inline constexpr StatusCode StatusCode::FACEBOOK_PROFILE_PICTURE_MISSING{11, "FACEBOOK_PROFILE_PICTURE_MISSING"};
inline constexpr StatusCode StatusCode::FACEBOOK_GENERIC_ERROR{12, "FACEBOOK_GENERIC_ERROR"};
inline constexpr StatusCode StatusCode::SERVER_IO_ERROR{13, "SERVER_IO_ERROR"};
inline constexpr StatusCode StatusCode::LEVEL_TOO_LOW{14, "LEVEL_TOO_LOW"};
inline constexpr StatusCode StatusCode::SERVER_OFFLINE{15, "SERVER_OFFLINE"};
inline constexpr StatusCode StatusCode::REQUEST_IN_PROGRESS{16, "REQUEST_IN_PROGRESS"};
inline constexpr StatusCode StatusCode::REQUEST_TOO_EARLY{17, "REQUEST_TOO_EARLY"};
inline constexpr StatusCode StatusCode::TEAM_IS_FULL{18, "TEAM_IS_FULL"};
inline constexpr StatusCode StatusCode::FULL_SYNC_DEVICE{19, "FULL_SYNC_DEVICE"};
inline constexpr StatusCode StatusCode::FB_SYNC_AVAILABLE{20, "FB_SYNC_AVAILABLE"};
inline constexpr StatusCode StatusCode::FB_SYNC_DENIED{21, "FB_SYNC_DENIED"};
inline constexpr StatusCode StatusCode::VALUE_IS_FULL{22, "VALUE_IS_FULL"};
/// Another claim has taken it.
inline constexpr StatusCode StatusCode::ALREADY_CLAIMED{23, "ALREADY_CLAIMED"};

} // namespace Backend
