#pragma once

#include "online/backend/Transport.h"
#include "player/PlayerData.h"
#include "support/Online.h"

namespace Wire = Backend::DataStructures;
using Backend::StatusCode;

template <class Packet>
std::string Answer(Packet packet, StatusCode code = StatusCode::SUCCESS)
{
    packet.statusCode = code;
    return Backend::ToJson(packet);
}

/// A game whose backend is a script, for the replies that the real one never gives. It starts logged in.
class ScriptedGame : public Game {
public:
    static constexpr const char* TOKEN = "old-token";

    explicit ScriptedGame(const Save& save = Save().AtLevel(12).WithCoins(300), const GameOptions& options = {})
        : Game(save.With(PlayerKeys::ACCESS_TOKEN_KEY, TOKEN).With(PlayerKeys::PLAYER_CACHED_UUID_KEY, "me"), options)
    {
        Http().Reply("/API/", Answer(Wire::DataPacket{}));
        Backend::API::ConnectNow();
        UntilConnected(*this);
        Http().ForgetRequests();
    }

    platform::FakeHttp& Http() const { return Host().TestHttp(); }
    std::size_t Sent(std::string_view urlPart) const { return Http().Requests(urlPart).size(); }

    /// Loses the connection, and plays until the next check has been answered.
    void Reconnect()
    {
        Backend::API::SetServerOffline();
        Backend::API::ConnectNow();
        Advance(1.2);
    }
};
