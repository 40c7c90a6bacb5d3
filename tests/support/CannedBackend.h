#pragma once

#include "online/packets/Json.h"
#include "online/packets/ServerInfo.h"
#include "support/Game.h"

/// A backend that says what it is told to, for replies that the real one would not give, or not at that moment.
/// Whatever it has not been told about succeeds, empty.
class CannedBackend {
public:
    static constexpr const char* OWN_USER_ID = "6f1c2a9e-52b7-4d0e-9c41-7be03a5d88f2";

    explicit CannedBackend(Game& game);

    /// Plays until the game has registered and has had its first replies.
    void Connect();
    /// While held, requests stay unanswered.
    void Hold(bool hold) { game.Host().TestHttp().Hold(hold); }

    /// The reply succeeds, unless it has another status.
    template <class Endpoint>
    void Answer(const Endpoint& endpoint, typename Endpoint::Response reply)
    {
        reply.statusCode = reply.statusCode.value_or(Backend::StatusCode::SUCCESS);
        game.Host().TestHttp().Reply(endpoint.PathWith(""), Backend::ToJson(reply));
    }

private:
    Game& game;
};
