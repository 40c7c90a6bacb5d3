#pragma once

#include "dev/load/HttpsClient.h"
#include "online/packets/Json.h"
#include "online/packets/ServerInfo.h"

class TestBackend;

/// A player who speaks to the server directly, without a game: the subject of the server's tests, and the other people
/// in the game's. The steps that set a scene throw when the server refuses them.
class TestPlayer {
public:
    /// Has no token, and has sent nothing.
    TestPlayer(int port, std::filesystem::path certificate);
    explicit TestPlayer(const TestBackend& server);
    /// Registers a new device and pushes this level.
    TestPlayer(const TestBackend& server, int level);

    /// The same player, as another server on the same database sees them.
    TestPlayer On(int otherPort, std::filesystem::path otherCertificate) const;
    TestPlayer On(const TestBackend& server) const;

    void Register(int level);
    void SetLevel(int level);
    void SetNickname(const std::string& nickname);
    void Win(int level, int stars, int score = 50'000);
    /// Answers the team's id.
    std::string CreateTeam(const std::string& name = "The Tumblers");
    void JoinTeam(const std::string& teamId);
    /// Takes the stand-in provider's account of this name, and answers the server's login.
    Backend::DataStructures::FacebookCredentialsResponse LogInSocially(const std::string& name);

    template <class Response>
    Response Get(Backend::GetEndpoint<Response> endpoint, std::string_view argument = {})
    {
        return Backend::FromJson<Response>(Send(endpoint, "", argument).body).value();
    }

    template <class Request, class Response>
    Response Post(Backend::PostEndpoint<Request, Response> endpoint, const std::type_identity_t<Request>& request = {})
    {
        return Backend::FromJson<Response>(Send(endpoint, Backend::ToJson(request)).body).value();
    }

    /// Connects anew when the server has closed the last connection, and again while a new one fails before anything
    /// is sent, as the game does.
    HttpsClient::Reply Send(const Backend::Endpoint& endpoint, const std::string& body = "",
                            std::string_view argument = {});

    std::string deviceId;
    std::string token;
    std::string userId;
    std::string claimKey; ///< Sent with each request while it is set, as the game sends one with its claims.
    int level = 1;
    Backend::DataStructures::FacebookCredentials social;

private:
    int port;
    std::filesystem::path certificate;
    std::optional<HttpsClient> connection;
};
