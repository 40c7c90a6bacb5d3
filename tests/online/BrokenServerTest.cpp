/*
 * Checks over a real HTTPS connection that malformed replies, or none at all, leave the saved
 * preferences as they were. A TestServer first brings the game online and is then stopped, which
 * frees its port for a BrokenServer. Its semaphore tells the test that a request has really
 * arrived.
 */
#include "online/backend/API.h"
#include "server/net/HttpsListener.h"
#include "support/Online.h"

#include <gtest/gtest.h>

#include <semaphore>

namespace API = Backend::API;

namespace {

/// Takes over a stopped server's port and certificate, and gives every request the same reply, or none.
class BrokenServer {
public:
    BrokenServer(const TestServer& stopped, std::optional<std::string> body)
        : body(std::move(body)),
          listener({.port = stopped.Port()}, server::ProvideCertificate({.home = stopped.Home()}),
                   std::bind_front(&BrokenServer::Handle, this))
    {}

    /// Waits a moment for a request that has not been counted yet.
    bool WasAsked() { return requests.try_acquire_for(std::chrono::milliseconds{20}); }

private:
    void Handle(const server::HttpRequest&, const server::Respond& respond)
    {
        // Without a body the request is counted but left unanswered, so the client goes on
        // waiting.
        if (body) {
            respond({.body = *body});
        }
        requests.release();
    }

    // The listener is declared last, so it is built after the two members Handle uses and
    // destroyed before them. Moved up, a request could reach Handle while they do not exist.
    const std::optional<std::string> body;
    std::counting_semaphore<> requests{0};
    server::HttpsListener listener;
};

void VisitThePagesThatAsk(Game& game)
{
    API::RequestServerState();
    for (const char* tab : {"RankingsTab", "TeamTab", "PlayTab"}) {
        // A dialog raised by a reply would cover the tabs.
        game.DismissDialogs();
        game.Tap(tab);
        game.Advance(1);
    }
}

} // namespace

TEST(BadReplies, OverTheWireCrashNothingAndChangeNoSavedValue)
{
    TestServer server;
    OnlineGame game{server, Save().AtLevel(25).WithCoins(700).WithTutorialsSeen()};
    VisitThePagesThatAsk(game);
    server.Stop();
    // Taken after a first visit with good replies, so what those write is already part of it.
    const platform::PreferenceMap before = game.Host().preferences->All();

    // The bodies go from text that is no JSON, through a cut-off object, to well-formed replies
    // with null fields and a negative position.
    for (const char* body : {
             "\xff\xfe<html>",
             R"({"statusCode":{"value":0},"user":{"userID":"cut sh)",
             R"({"statusCode":null,"user":null,"users":null,"teams":null})",
             R"({"statusCode":{"value":0},"user":null,"team":null,"users":null,"teams":null,"starClashStatus":null})",
             R"({"statusCode":{"value":0},"user":{"userID":null},"users":[{"userID":null,"nickname":null,"country":null,
                 "position":-1,"hasProfilePicture":true}],"teams":[{"teamID":null,"teamName":null,"iconID":-7}]})",
         }) {
        SCOPED_TRACE(body);
        BrokenServer broken{server, body};
        // Dropping the connection first forces a new one, which then meets the replaced server.
        API::SetServerOffline();
        API::ConnectNow();
        game.Advance(1.5);
        VisitThePagesThatAsk(game);
        // Without this wait a body that was never asked for would pass as harmless.
        game.Until([&] { return broken.WasAsked(); });
        EXPECT_EQ(game.Host().preferences->All(), before);
    }

    {
        BrokenServer silent{server, std::nullopt};
        ASSERT_TRUE(API::IsConnectedToServer());
        // Switched off while no reply can come, and on again once the silent server has gone out
        // of scope.
        game.awaitsReplies = false;
        API::RequestServerState();
        game.Until([&] { return silent.WasAsked(); });
        VisitThePagesThatAsk(game);
    }
    game.awaitsReplies = true;
    game.Frames(1);
    EXPECT_FALSE(API::IsConnectedToServer());
    EXPECT_EQ(game.Host().preferences->All(), before);
}
