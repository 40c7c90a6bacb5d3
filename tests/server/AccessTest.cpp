/*
 * Checks what the server refuses: requests without a valid token, actions a player has no right
 * to, malformed bodies and paths, and connections that stay idle. Each test starts its own
 * TestServer, sends requests through TestPlayer and compares the status in the reply. Several
 * tests run through API_ENDPOINTS, so an endpoint added to that table is covered without further
 * work. Most refusals are followed by a look at state that must not have changed, or at the log,
 * where a body or path that got as far as a failing query would show up as DATABASE_ERROR.
 */
#include "server/ServerTest.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

namespace server_test {
namespace {

/// A socket that never even starts its handshake.
int ConnectSilently(int port)
{
    // Only the TCP connection is made and no byte is sent. The caller owns the descriptor and has
    // to close it.
    const int descriptor = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and this
    // function returns an int.
    EXPECT_EQ(connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    return descriptor;
}

TEST(Access, EveryGatedEndpointWantsATrueToken)
{
    const TestServer server;
    const TestPlayer real{server, 1};
    TestPlayer stranger{server};
    int gated = 0;
    for (const Endpoint& endpoint : API_ENDPOINTS) {
        if (endpoint.access == Access::GATED) {
            ++gated;
            // An empty token counts as missing. A real player's user id is a well-formed but wrong
            // token: knowing somebody's id must not be enough to act as them.
            stranger.token = "";
            EXPECT_EQ(StatusOf(stranger.Send(endpoint, "{}", "1")), StatusCode::TOKEN_MISSING) << endpoint.path;
            stranger.token = real.userId;
            EXPECT_EQ(StatusOf(stranger.Send(endpoint, "{}", "1")), StatusCode::INVALID_TOKEN) << endpoint.path;
        }
    }
    // Pins the size of the gated set. An endpoint that lost its gate by mistake would simply be
    // skipped by the loop, and only this count would notice.
    EXPECT_EQ(gated, 38);
    // The stranger still carries the wrong token here, which an open endpoint must not mind. An
    // unknown path gives 404, a known one with the wrong verb 405.
    EXPECT_TRUE(stranger.Get(HEALTH).Succeeded());
    EXPECT_EQ(stranger.Send({Verb::GET, "/API/v2/Login"}).status, 404);
    EXPECT_EQ(stranger.Send({Verb::GET, API_TEAM_LEAVE.path}).status, 405);
}

TEST(Access, WhoMayNotDoWhat)
{
    const TestServer server;
    auto team = TeamOf(server, 2);
    TestPlayer& leader = team[0];
    TestPlayer& member = team[1];
    // The levels are chosen around the limits: 19 is too low for joining the rival team and for
    // both group events, 600 is one short of the 601 that the heaven trial takes.
    TestPlayer rival{server, 30};
    TestPlayer loner{server, 600};
    TestPlayer novice{server, 19};
    const std::string rivalTeam = ToJson(StringRequest{.requestString = rival.CreateTeam("Rivals")});
    const auto naming = [](const TestPlayer& player) { return ToJson(UserIDRequest{.userID = player.userId}); };
    // Opens a request for help, so that the refusals to send help below are due to the sender and
    // not to there being nothing to answer.
    member.Get(API_TEAM_REQUEST_HELP);

    // The caller is held by reference because Send is used on the players themselves. Rows that
    // name no refusal expect UNAUTHORIZED.
    struct Case {
        TestPlayer& caller;
        Endpoint endpoint;
        std::string body;
        StatusCode refusal = StatusCode::UNAUTHORIZED;
    };
    const Case cases[] = {
        {loner, API_TEAMS_MYTEAM_MEMBERS},
        {loner, API_TEAM_MESSAGES},
        {loner, API_TEAM_TEAM_CHEST_MEMBERS},
        {loner, API_TEAM_REQUEST_HELP},
        {loner, API_TEAM_SEND_MESSAGE, R"({"message":"hello"})"},
        {loner, API_TEAM_SEND_HELP, naming(member)},
        {loner, API_TEAM_KICK, naming(novice)},
        {rival, API_TEAM_SEND_HELP, naming(member)},
        {rival, API_TEAM_KICK, naming(member)},
        {member, API_TEAM_SEND_HELP, naming(member)},
        {member, API_TEAM_KICK, naming(leader)},
        {leader, API_TEAM_KICK, naming(leader)},
        {member, API_TEAM_JOIN, rivalTeam, StatusCode::INVALID_DATA},
        {novice, API_TEAM_JOIN, rivalTeam, StatusCode::LEVEL_TOO_LOW},
        {novice, API_STAR_CLASH_GROUP, "", StatusCode::LEVEL_TOO_LOW},
        {novice, API_FRIENDLY_FUN_GROUP, "", StatusCode::LEVEL_TOO_LOW},
        {loner, API_HEAVENTRIAL_GROUP, "", StatusCode::LEVEL_TOO_LOW},
        {loner, API_JOIN_HEAVEN_TRIAL, R"({"levelNumber":601})", StatusCode::LEVEL_TOO_LOW},
        {loner, API_FULL_FB_SYNC, R"({"syncUUID":"","fbUserID":""})"},
    };
    for (const auto& [caller, endpoint, body, refusal] : cases) {
        EXPECT_EQ(StatusOf(caller.Send(endpoint, body)), refusal) << endpoint.path << ' ' << body;
    }
    // Refusals must have no effect: nobody was kicked, and no lives wait for the member who had
    // asked for help.
    EXPECT_EQ(leader.Get(API_TEAMS_MYTEAM_MEMBERS).users.size(), 2u);
    EXPECT_THAT(member.Get(API_TEAM_CLAIMLIVES).rewards, IsEmpty());
}

TEST(Access, BadBodiesAreRefusedOnEveryEndpoint)
{
    const TestServer server;
    // Level 601 passes the level limits, so that the body is what gets judged.
    TestPlayer player{server, 601};
    const std::string oversized = R"({"padding":")" + std::string(300'000, 'x') + R"("})";
    // 50,000 nested arrays, enough to exhaust the stack of a parser that recurses without a limit.
    const std::string deep = R"({"list":)" + std::string(50'000, '[') + std::string(50'000, ']') + "}";
    // Valid JSON whose fields hold values of the wrong type, such as a string for a number or an
    // object for a string.
    const std::string mistyped = R"({"statusCode":"x","list":7,"userID":[],"playerLevel":"1","requestString":{}})";
    for (const Endpoint& endpoint : API_ENDPOINTS) {
        SCOPED_TRACE(endpoint.path);
        // An oversized body is refused for GET as well; the smaller faults below are tried only
        // where a body is expected.
        EXPECT_EQ(StatusOf(player.Send(endpoint, oversized)), StatusCode::INVALID_DATA);
        if (endpoint.verb == Verb::POST) {
            // The list is deduced as C strings, hence the c_str() calls. The fifth entry holds a
            // byte that is never valid in UTF-8.
            for (const std::string body : {"", "null", "[]", "{", "{\"a\":\"\xff\"}", deep.c_str(), mistyped.c_str()}) {
                EXPECT_EQ(StatusOf(player.Send(endpoint, body)), StatusCode::INVALID_DATA) << body.substr(0, 40);
            }
            // An empty object is well formed, so the HTTP status is 200 whatever status code the
            // body of the reply reports.
            EXPECT_EQ(player.Send(endpoint, "{}").status, 200);
        }
    }
    // At three million bytes there is no reply to read a status from: the exchange itself fails
    // and Send throws. The server has to go on serving, as the login after it shows.
    EXPECT_THROW(TestPlayer{server}.Send(API_REGISTRATION, std::string(3'000'000, ' ')), std::runtime_error);
    EXPECT_TRUE(player.Post(API_LOGIN).Succeeded());
    EXPECT_EQ(server.CountRequests("DATABASE_ERROR"), 0);
}

TEST(Access, TextsThatHoldANulAreRefusedAndTheRestKept)
{
    const TestServer server;
    auto team = TeamOf(server, 1);
    TestPlayer& player = team.front();
    player.SetNickname("Ada");
    // The length is given because the constructor would otherwise stop at the NUL and keep only
    // "a".
    const std::string nul{"a\0b", 3};
    // In the last row the nickname itself is fine and the NUL sits in another field, yet the whole
    // request has to be refused. The log request likewise fails for one bad line out of two.
    const std::vector<std::pair<const Endpoint&, std::string>> cases = {
        {API_CHANGE_NICKNAME, ToJson(ChangeNicknameRequest{.nickname = nul})},
        {API_TEAM_SEND_MESSAGE, ToJson(ChatMessage{.message = nul})},
        {API_LOGDATA, ToJson(LogDataRequest{.dataList = {"fine", nul}})},
        {API_CONTACT, ToJson(ContactRequest{.email = "ada@example.com", .issue = nul})},
        {API_CHANGE_NICKNAME, R"({"nickname":"Bo","unread":"\u0000"})"},
    };
    for (const auto& [endpoint, body] : cases) {
        EXPECT_EQ(StatusOf(player.Send(endpoint, body)), StatusCode::INVALID_DATA) << body;
    }
    EXPECT_EQ(player.Get(API_SERVER_SNAPSHOT).user->nickname, "Ada");
    EXPECT_THAT(player.Get(API_TEAM_MESSAGES).list, IsEmpty());

    // A backslash that is itself escaped begins no escape.
    const auto renamed = player.Post(API_CHANGE_NICKNAME, {.nickname = "Bo\\u0000"});
    EXPECT_TRUE(renamed.ok);
    EXPECT_EQ(player.Get(API_SERVER_SNAPSHOT).user->nickname, "Bo\\u0000");
    EXPECT_EQ(server.CountRequests("DATABASE_ERROR"), 0);
}

TEST(Access, APathThatIsNotTextNamesNothing)
{
    const TestServer server;
    TestPlayer player{server, 5};
    // Sent as they stand, as no game would send them: stray and continuation bytes, an overlong slash, a surrogate, a
    // code point beyond Unicode. The server's parser already drops a connection whose path holds U+0000.
    const std::string arguments[] = {"\xff\xfe\xc0\xaf",
                                     "\x80",
                                     "a\xff"
                                     "b",
                                     "\xed\xa0\x80",
                                     "\xf4\x90\x80\x80",
                                     player.userId + "\xc0"};
    // Puts the raw bytes where the placeholder stood, without percent-encoding them, so they reach
    // the server unchanged.
    const auto send = [&](const Endpoint& endpoint, const std::string& argument) {
        std::string path{endpoint.path};
        path.replace(path.find(Endpoint::PLACEHOLDER), Endpoint::PLACEHOLDER.size(), argument);
        return player.Send({endpoint.verb, path, endpoint.access});
    };
    for (const std::string& argument : arguments) {
        SCOPED_TRACE(testing::PrintToString(argument));
        // The last argument is a real user id with one stray byte behind it. It must not find that
        // user, which cutting off or dropping the byte would do.
        EXPECT_EQ(StatusOf(send(API_PLAYERINFO, argument)), StatusCode::USER_NOT_FOUND);
        const auto picture = send(PROFILE_PICTURE, argument);
        EXPECT_EQ(picture.status, 404);
        EXPECT_THAT(picture.body, HasSubstr(StatusCode::FACEBOOK_PROFILE_PICTURE_MISSING.displayName));
        EXPECT_EQ(StatusOf(send(API_GET_LEVEL_HIGHSCORES, argument)), StatusCode::INVALID_DATA);
    }
    // The same helper with the plain id succeeds, so the refusals above come from the bytes and
    // not from a badly built path.
    EXPECT_EQ(StatusOf(send(API_PLAYERINFO, player.userId)), StatusCode::SUCCESS);
    EXPECT_EQ(server.CountRequests("DATABASE_ERROR"), 0);
    EXPECT_THAT(server.LogLines(), Not(testing::Contains(HasSubstr("error"))));
}

TEST(Access, IdleConnectionsHoldNobodyUpAndAreClosed)
{
    const TestServer server{"network.idle_seconds = 1"};
    std::vector<int> silent;
    // Twenty connections that never start TLS are opened before the real request, so a server that
    // waited for each handshake in turn would be stuck here.
    std::generate_n(std::back_inserter(silent), 20, [&] { return ConnectSilently(server.Port()); });
    HttpsClient idle{server.Port(), server.CaFile()};
    EXPECT_TRUE(TestPlayer{server}.Get(HEALTH).Succeeded());

    // This client has sent no request, so the only thing it can meet is the server closing the
    // connection after its idle second.
    EXPECT_THROW(idle.Receive(), std::runtime_error);
    for (const int descriptor : silent) {
        char byte = 0;
        // read blocks until the server acts, then gives 0 for an orderly close or -1 for a reset.
        // Both count as closed; a positive result would mean that data arrived.
        EXPECT_LE(read(descriptor, &byte, 1), 0);
        close(descriptor);
    }
}

} // namespace
} // namespace server_test
