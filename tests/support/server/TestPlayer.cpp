#include "support/server/TestPlayer.h"

#include "server/Secrets.h"
#include "support/server/TestBackend.h"

#include <poll.h>

namespace {

using namespace Backend::ServerInfo;

template <class Packet>
Packet Accepted(Packet reply)
{
    if (!reply.Succeeded()) {
        throw std::runtime_error("the server refused a step: " + Backend::ToJson(reply));
    }
    return reply;
}

/// Between requests, anything to read is the end of the connection.
bool WasClosed(const HttpsClient& client)
{
    pollfd socket{client.Socket(), POLLIN};
    return poll(&socket, 1, 0) != 0;
}

} // namespace

TestPlayer::TestPlayer(int port, std::filesystem::path certificate)
    : deviceId(server::NewUuid()), port(port), certificate(std::move(certificate))
{}

TestPlayer::TestPlayer(const TestBackend& server) : TestPlayer(server.Port(), server.CaFile()) {}

TestPlayer::TestPlayer(const TestBackend& server, int level) : TestPlayer(server)
{
    Register(level);
    SetLevel(level);
}

TestPlayer TestPlayer::On(int otherPort, std::filesystem::path otherCertificate) const
{
    TestPlayer same{otherPort, std::move(otherCertificate)};
    same.deviceId = deviceId;
    same.token = token;
    same.userId = userId;
    same.level = level;
    same.social = social;
    return same;
}

TestPlayer TestPlayer::On(const TestBackend& server) const
{
    return On(server.Port(), server.CaFile());
}

void TestPlayer::Register(int currentLevel)
{
    const auto account = Accepted(Post(API_REGISTRATION, {.currentLevel = currentLevel, .deviceID = deviceId}));
    token = account.token.Str();
    userId = account.user.value().userID.Str();
    level = currentLevel;
}

void TestPlayer::SetLevel(int newLevel)
{
    Accepted(Post(API_SEND_SYNC_VALUES, {.playerLevel = newLevel, .playerLives = 5}));
    level = newLevel;
}

void TestPlayer::SetNickname(const std::string& nickname)
{
    Accepted(Post(API_CHANGE_NICKNAME, {.nickname = nickname}));
}

void TestPlayer::Win(int wonLevel, int stars, int score)
{
    Accepted(Post(API_LEVEL_COMPLETION_LIST,
                  {.list = {{.levelNumber = wonLevel, .stars = stars, .score = score, .attempts = 1}}}));
}

std::string TestPlayer::CreateTeam(const std::string& name)
{
    return Accepted(Post(API_TEAM_CREATE, {.teamName = name, .requiredLevel = 1, .description = "All are welcome!"}))
        .teamID.Str();
}

void TestPlayer::JoinTeam(const std::string& teamId)
{
    Accepted(Post(API_TEAM_JOIN, {.requestString = teamId}));
}

Backend::DataStructures::FacebookCredentialsResponse TestPlayer::LogInSocially(const std::string& name)
{
    const auto account = Accepted(Post(STAND_IN_LOGIN, {.name = name}));
    social = {.fbUserID = account.userID,
              .fbAccessToken = account.accessToken,
              .permissions = account.permissions,
              .clientLevel = level};
    return Post(API_FB_LOGIN, social);
}

HttpsClient::Reply TestPlayer::Send(const Backend::Endpoint& endpoint, const std::string& body,
                                    std::string_view argument)
{
    const HttpsClient::Request request{endpoint.verb, endpoint.PathWith(argument), token, body, claimKey};
    if (connection && !WasClosed(*connection)) {
        try {
            return connection->Exchange(request);
        } catch (const std::runtime_error&) {
            // A kept connection can be closed by the server while the request is on its way, as any client knows.
            // Sent again on a new one, a request that the server really cannot take fails again.
        }
    }
    // The balancer can cut a connection that it is still making to a server that it has just found dead; the game
    // makes it again, since nothing of the request had left.
    connection.emplace(HttpsClient::Connect(port, certificate));
    return connection->Exchange(request);
}
