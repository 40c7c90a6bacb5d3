#pragma once

#include "online/packets/Limits.h"
#include "online/packets/Packets.h"
#include "server/Secrets.h"
#include "server/config/Config.h"
#include "server/storage/Store.h"

namespace server {

namespace wire = Backend::DataStructures;
using Backend::StatusCode;

/// All that a rule may see while it answers one request.
struct Call {
    Store& store;
    const Config& config;
    Time now;
    Player caller;             ///< As the token names them when the call began. Blank on the open endpoints.
    Digest token;              ///< The caller's token, on the gated endpoints.
    std::string_view argument; ///< What stood in the path's placeholder.
    std::string_view claimKey; ///< As the request's header gave it, or empty.
};

/// Thrown to answer with this code and to undo whatever the call has changed.
struct Refusal {
    StatusCode code;
};

/// Thrown to answer HTTP 429.
struct TooManyRequests {};

inline void Require(bool condition, StatusCode otherwise = StatusCode::INVALID_DATA)
{
    if (!condition) {
        throw Refusal{otherwise};
    }
}

template <class Value>
Value Required(std::optional<Value> value, StatusCode otherwise = StatusCode::INVALID_DATA)
{
    Require(value.has_value(), otherwise);
    return std::move(*value);
}

/// For a rule whose one statement finds the caller by the token itself: nobody with the token is refused, as the
/// lookup before any other rule would refuse them.
template <class Answer>
Answer AsCaller(Call& call, ForCaller<Answer> found)
{
    call.caller = Required(std::move(found.caller), StatusCode::INVALID_TOKEN);
    return std::move(found.answer);
}

inline bool InRange(int number, int lowest, int highest)
{
    return number >= lowest && number <= highest;
}

} // namespace server
