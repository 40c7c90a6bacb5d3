/*
 * Sends requests through the transport to a scripted backend and checks how each one ends, what
 * reaches the log and which replies the game accepts. Requests are answered while the game runs
 * frames, so a result seen before the next frame came from the call itself. The tests share the
 * ScriptedGame, which starts connected with a known token, the user ID "me" and an empty request
 * list.
 */
#include "core/files/FileUtils.h"
#include "core/util/Log.h"
#include "online/ScriptedBackend.h"
#include "online/backend/Utils.h"
#include "online/facebook/FacebookAPI.h"
#include "platform/Image.h"
#include "platform/Log.h"

#include <gmock/gmock.h>

namespace API = Backend::API;
namespace FacebookAPI = Backend::FacebookAPI;
using platform::HttpError;
using testing::ElementsAre;

namespace {

/// Asks for the FAQ, and notes how each request has ended.
struct Outcomes {
    // Both callbacks keep a pointer to this object, so it has to live until the request has ended.
    // The tests run a frame before they let it go.
    void Ask()
    {
        API::GetFAQ([this](const Wire::MorvexFaq&) { seen.emplace_back("completed"); },
                    [this](StatusCode code) { seen.push_back(code.displayName); });
    }

    std::vector<std::string_view> seen;
};

// Has all three event statuses and a user. The snapshot test takes one status away at a time to
// make it incomplete.
Wire::ServerSnapshot WholeSnapshot()
{
    return {.starClashStatus = Wire::GameEventStatus{.running = true},
            .friendlyFunStatus = Wire::GameEventStatus{},
            .user = Wire::BackendUser{},
            .teamChestStatus = Wire::GameEventStatus{}};
}

std::string Png(int side)
{
    return platform::EncodePng(platform::Image::Filled({side, side}, {}));
}

} // namespace

TEST(Transport, RefusesAtItsGatesBeforeReturning)
{
    ScriptedGame game;
    Outcomes outcomes;
    outcomes.Ask();
    outcomes.Ask();
    // No frame has run yet, so the second request was refused inside its own call while the first
    // was still out.
    EXPECT_THAT(outcomes.seen, ElementsAre("REQUEST_IN_PROGRESS"));
    game.Frames(1);
    outcomes.Ask();
    game.Frames(1);
    // The first and the third request went out. The refused one never did.
    EXPECT_EQ(game.Sent("/open/faq"), 2U);

    outcomes.seen.clear();
    PlayerData::Instance->DeleteAccessToken();
    outcomes.Ask();
    game.Host().TestDevice().reachable = false;
    outcomes.Ask();
    // The token is still missing at the second request, yet the answer is SERVER_OFFLINE, so the
    // connection is checked before the token.
    EXPECT_THAT(outcomes.seen, ElementsAre("TOKEN_MISSING", "SERVER_OFFLINE"));
    EXPECT_EQ(game.Sent("/open/faq"), 2U);
    EXPECT_FALSE(API::IsConnectedToServer());
}

TEST(Transport, EndsEachRequestInExactlyOneCallback)
{
    struct Case {
        platform::HttpResponse reply;
        std::string_view outcome;
        bool staysConnected;
    };
    // A readable packet completes even with an error status or the unknown value 99, and judging
    // it is left to the caller. An unreadable body gives INVALID_DATA, and a status of 500 gives
    // HTTP_ERROR without ending the connection. Only a failure to get any reply does that.
    const Case cases[] = {
        {{200, Answer(Wire::DataPacket{}, StatusCode::DATABASE_ERROR)}, "completed", true},
        {{200, R"({"statusCode":{"value":99}})"}, "completed", true},
        {{200, "null"}, "INVALID_DATA", true},
        {{200, R"({"faq":[{"title":"Tr)"}, "INVALID_DATA", true},
        {{500, "Oops"}, "HTTP_ERROR", true},
        {{.error = HttpError::Connection}, "HTTP_ERROR", false},
        {{.error = HttpError::Timeout}, "HTTP_ERROR", false},
    };
    ScriptedGame game;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.reply.body);
        // The last two cases leave the game offline, and a request would then be refused at the
        // gate, so each case starts with a new connection.
        game.Reconnect();
        game.Http().On("/open/faq", [&](const auto&) { return test.reply; });
        Outcomes outcomes;
        outcomes.Ask();
        game.Frames(1);
        EXPECT_THAT(outcomes.seen, ElementsAre(test.outcome));
        EXPECT_EQ(API::IsConnectedToServer(), test.staysConnected);
    }
}

TEST(Transport, TurnsAFailingCompletionIntoInvalidData)
{
    ScriptedGame game;
    game.toleratesErrors = true;
    std::optional<StatusCode> error;
    API::GetMovesInfo([](const auto&) { throw std::runtime_error("Broken"); }, [&](StatusCode code) { error = code; });
    game.Frames(1);
    // The reply itself was good. An exception thrown by the completion is caught, reported as a
    // crash and passed to the error callback, so here both callbacks have run.
    EXPECT_EQ(error, StatusCode::INVALID_DATA);
    EXPECT_EQ(Reported("crashes", "exception").size(), 1U);
}

TEST(Transport, KeepsSecretsFromTheLogAndFromThePictureHost)
{
    // The escaped quote does not end the token, null stays as it is, and a value cut off before
    // its closing quote is masked to the end.
    EXPECT_EQ(API::Redact(R"({"accessToken":{"token" : "a\"b"},"syncUUID":null,"nickname":"Al","deviceID":"cut)"),
              R"({"accessToken":{"token" : "***"},"syncUUID":null,"nickname":"Al","deviceID":"***)");

    ScriptedGame game;
    API::GetPlayerInfo("../a?b", {});
    FacebookAPI::GetProfilePicture("../a?b", {});
    const auto requests = game.Http().Requests();
    ASSERT_EQ(requests.size(), 2U);
    // The game's own backend gets the token, while the picture request carries no headers at all.
    // In both addresses the slash and the question mark of the ID are escaped.
    EXPECT_EQ(requests[0].headers.at("accessToken"), ScriptedGame::TOKEN);
    EXPECT_THAT(requests[1].headers, testing::IsEmpty());
    EXPECT_THAT(requests, testing::Each(testing::Field(&platform::HttpRequest::url, testing::HasSubstr("%2Fa%3Fb"))));

    std::string log;
    const platform::LogSink previous =
        platform::SetLogSink([&log](platform::LogLevel, std::string_view line) { log.append(line).push_back('\n'); });
    Logs::DEBUG = true;
    game.Http().Reply(
        "/register", Answer(Wire::AccessToken{.token = "secret-token",
                                              .user = Wire::BackendUser{.userID = "me", .deviceID = "secret-device"}}));
    game.Http().On("/open/faq", [](const auto&) -> platform::HttpResponse {
        return {500, Answer(Wire::AccessToken{.syncUUID = "secret-key"})};
    });
    // Without a token the reconnect has to register, which brings the reply with the secret token
    // and device into the log.
    PlayerData::Instance->DeleteAccessToken();
    game.Reconnect();
    API::GetFAQ({});
    game.Frames(1);
    // The sink writes to a local string, so the previous one must be back before this test ends.
    platform::SetLogSink(previous);
    EXPECT_THAT(log, testing::HasSubstr(R"("token":"***")"));
    // This and the masked token prove that both replies were logged, so the check for "secret"
    // cannot pass merely because nothing was written.
    EXPECT_THAT(log, testing::HasSubstr("Internal Server Error"));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("secret")));
}

TEST(Snapshots, ReachTheGameOnlyWhenWhole)
{
    ScriptedGame game;
    int raised = 0;
    API::OnServerSnapshot.Subscribe(Engine::Lifetime(), [&](const auto&) { ++raised; });
    const auto deliver = [&](const std::string& body) {
        game.Http().Reply("/serversnapshot", body);
        API::RequestServerState();
        game.Frames(2);
    };
    // Each pass removes a different status. One gap is enough to keep the snapshot from the
    // subscribers.
    for (const auto status : {&Wire::ServerSnapshot::starClashStatus, &Wire::ServerSnapshot::friendlyFunStatus,
                              &Wire::ServerSnapshot::teamChestStatus}) {
        Wire::ServerSnapshot snapshot = WholeSnapshot();
        (snapshot.*status).reset();
        deliver(Answer(snapshot));
    }
    deliver(Answer(WholeSnapshot(), StatusCode::DATABASE_ERROR));
    EXPECT_EQ(raised, 0);

    deliver(Answer(WholeSnapshot()));
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(game.Sent("/starclashgroup"), 1U);
}

TEST(ProfilePictures, AreFetchedOnceAndNeverReplacedByABadOne)
{
    ScriptedGame game;
    int pictures = 0;
    int errors = 0;
    const auto fetch = [&](const std::string& userID) {
        FacebookAPI::GetProfilePicture(
            userID, [&](Sprite picture) { pictures += picture ? 1 : 0; }, [&](const std::string&) { ++errors; });
    };
    // The first body is no picture and the second is a PNG of 2000 by 2000 pixels. Both must end
    // in the error callback and leave nothing on disc.
    for (const std::string& bytes : {std::string("no picture"), Png(2000)}) {
        game.Http().Reply("/profilepictures/", bytes);
        fetch("me");
        game.Frames(1);
    }
    EXPECT_EQ(errors, 2);
    EXPECT_FALSE(FileUtils::IsMyProfilePictureSavedToDisc());

    game.Http().Reply("/profilepictures/", Png(8));
    fetch("me");
    fetch("me");
    fetch("Other");
    game.Frames(1);
    fetch("OTHER");
    EXPECT_EQ(pictures, 3);
    // Two requests come from the loop, one from "me" and one from "Other". The repeated "me" and
    // the differently written "OTHER" send none.
    EXPECT_EQ(game.Sent("/profilepictures/"), 4U);

    game.Restart();
    game.UntilMenu();
    // Only the player's own picture outlasts a restart.
    EXPECT_TRUE(FacebookAPI::IsLocalPlayerPictureCached());
    EXPECT_FALSE(FacebookAPI::IsProfilePictureCached("other"));
}

TEST(PlayerLists, MarkTheOwnEntryWhateverItsCase)
{
    ScriptedGame game;
    // The first friend has no backend user and must be passed over. "ME" matches the game's "me",
    // and the mark that the third brings along is taken away.
    std::vector<Wire::FacebookCredentials> friends{
        {}, {.backendUser = Wire::BackendUser{.userID = "ME"}}, {.backendUser = Wire::BackendUser{.IsMine = true}}};
    Backend::Utils::MarkLocalUser(friends);
    EXPECT_TRUE(friends[1].backendUser->IsMine);
    EXPECT_FALSE(friends[2].backendUser->IsMine);
}
