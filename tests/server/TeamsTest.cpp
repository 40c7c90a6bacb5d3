/*
 * Checks teams, their chat and the gifts of lives between members, each test on a server of its
 * own. Many scenes start from TeamOf, whose first player founds and leads the team, so index 0 is
 * the leader and, in the tests of lives, the one who asks. ReceiveLives runs a request from asking
 * to lapsing and ClaimLives collects under a key; the last test alternates them to show what a
 * repeated claim returns. The chat tests make their limits small through the server's settings.
 */
#include "online/packets/Limits.h"
#include "server/ServerTest.h"

namespace server_test {
namespace {

TEST(Teams, AreFoundRankedAndOfferedByTheStoredLevel)
{
    const TestServer server;
    TestPlayer{server, 25}.CreateTeam("  Żółwie Ninja ");
    const auto elite = TestPlayer{server, 60}.Post(
        API_TEAM_CREATE, {.teamName = "Elite", .iconID = 111, .requiredLevel = 51, .description = "Only the best."});
    TestPlayer player{server, 30};
    const auto names = [](const TeamList& list) { return Column(list.teams, &Team::teamName); };

    EXPECT_THAT(names(player.Get(API_TEAMS_TOP_100)), ElementsAre("Elite", "Żółwie Ninja"));
    // The request claims level 600, but the stored level 30 decides, and Elite asks for 51.
    EXPECT_THAT(names(player.Post(API_TEAMS_RANDOM_OPEN, {.requestInt = 600})), ElementsAre("Żółwie Ninja"));
    EXPECT_THAT(names(player.Post(API_TEAMS_SEARCH, {.requestString = "żÓŁw"})), ElementsAre("Żółwie Ninja"));
    // Read as wildcards, "E%_e" would match Elite, with % as "li" and _ as "t". Both have to stand
    // for themselves.
    EXPECT_THAT(names(player.Post(API_TEAMS_SEARCH, {.requestString = "E%_e"})), IsEmpty());

    const StringIntRequest about{.requestString = elite.teamID, .requestInt = 600};
    EXPECT_FALSE(player.Post(API_TEAM_INFO, about).canJoin);
    EXPECT_EQ(player.Post(API_TEAM_JOIN, {.requestString = elite.teamID}).statusCode, StatusCode::LEVEL_TOO_LOW);
    player.SetLevel(51);
    EXPECT_TRUE(player.Post(API_TEAM_INFO, about).canJoin);
    player.JoinTeam(elite.teamID.Str());
    // Joining again is accepted and adds nobody: the count below is 2.
    player.JoinTeam(elite.teamID.Str());
    player.SetLevel(52);
    const auto info = player.Post(API_TEAM_INFO, about);
    EXPECT_EQ(info.memberCount, 2);
    // The founder's 60 and this player's 52. The level was raised after joining, so the score
    // follows its members.
    EXPECT_EQ(info.score, 112);
    EXPECT_EQ(info.iconID, 111);
}

TEST(Teams, RepeatTheChecksOfTheCreateForm)
{
    const TestServer server;
    TestPlayer player{server, 50};
    const Team good{.teamName = "Tumblers", .requiredLevel = 1, .description = "Hello!"};
    // Each entry spoils one field of a good team. Level 51 is valid in the test above, but is
    // beyond this player's 50; -49 lies as far below 1 as 51 lies above it.
    const std::function<void(Team&)> faults[] = {
        [](Team& team) { team.teamName = "<b>x</b>"; }, [](Team& team) { team.description = {}; },
        [](Team& team) { team.iconID = 112; },          [](Team& team) { team.iconID = -1; },
        [](Team& team) { team.requiredLevel = 2; },     [](Team& team) { team.requiredLevel = -49; },
        [](Team& team) { team.requiredLevel = 51; },
    };
    for (const auto& spoil : faults) {
        Team team = good;
        spoil(team);
        EXPECT_FALSE(player.Post(API_TEAM_CREATE, team).Succeeded()) << ToJson(team);
    }
    EXPECT_EQ(TestPlayer(server, 19).Post(API_TEAM_CREATE, good).statusCode, StatusCode::LEVEL_TOO_LOW);
    // The unspoiled team passes, so each refusal above was due to its one fault.
    EXPECT_TRUE(player.Post(API_TEAM_CREATE, good).Succeeded());
    EXPECT_FALSE(player.Post(API_TEAM_CREATE, good).Succeeded());
}

TEST(Teams, PassTheLeadOnAndGoWhenEmpty)
{
    const TestServer server;
    auto team = TeamOf(server, 3);
    const auto kickable = [](TestPlayer& viewer) {
        return Column(viewer.Get(API_TEAMS_MYTEAM_MEMBERS).users, &BackendUser::canBeKicked);
    };
    EXPECT_THAT(kickable(team[0]), ElementsAre(false, true, true));
    EXPECT_THAT(kickable(team[1]), ElementsAre(false, false, false));

    EXPECT_TRUE(team[0].Post(API_TEAM_LEAVE).Succeeded());
    EXPECT_TRUE(team[0].Post(API_TEAM_LEAVE).Succeeded());
    // This player could kick nobody while team[0] led; the kick shows that the lead is now its
    // own.
    EXPECT_TRUE(team[1].Post(API_TEAM_KICK, {.userID = team[2].userId}).Succeeded());
    EXPECT_FALSE(team[2].Post(API_LOGIN).team);
    EXPECT_TRUE(team[1].Post(API_TEAM_LEAVE).Succeeded());
    EXPECT_THAT(team[1].Get(API_TEAMS_TOP_100).teams, IsEmpty());
}

TEST(Chat, ComesOldestFirstAndForgetsTheOldest)
{
    TestServer server{"limits.chat_history = 3"};
    auto team = TeamOf(server, 2);
    // This comes from the second player's joining: a founder alone has an empty chat, as the
    // rivals show below. The three messages that follow push it out.
    EXPECT_EQ(team[0].Get(API_TEAM_MESSAGES).list.at(0).messageType, ChatMessageType::INFORMATION);
    team[0].Post(API_TEAM_SEND_MESSAGE, {.message = "first"});
    server.Advance(1min);
    team[1].Post(API_TEAM_SEND_MESSAGE, {.message = "<sprite=10>"});
    // Sender, type and emoji flag are the server's to decide; what the client fills in here is
    // ignored, as the checks on the third message show.
    team[1].Post(API_TEAM_SEND_MESSAGE, {.userID = team[0].userId,
                                         .message = "forged",
                                         .messageType = ChatMessageType::INFORMATION,
                                         .emojiOnly = true});
    for (const Text& bad : {Text{}, Text{"hi"}, Text{"żółw"}, Text{"a\nb"}, Text{std::string(201, 'a')}}) {
        EXPECT_EQ(team[0].Post(API_TEAM_SEND_MESSAGE, {.message = bad}).statusCode, StatusCode::INVALID_DATA);
    }

    const auto chat = team[0].Get(API_TEAM_MESSAGES).list;
    ASSERT_THAT(Column(chat, &ChatMessage::message), ElementsAre("first", "<sprite=10>", "forged"));
    EXPECT_THAT(Column(chat, &ChatMessage::mine), ElementsAre(true, false, false));
    EXPECT_THAT(Column(chat, &ChatMessage::emojiOnly), ElementsAre(false, true, false));
    EXPECT_THAT(Column(chat, &ChatMessage::timeText), ElementsAre("1 minute ago", "Now", "Now"));
    EXPECT_EQ(chat[2].messageType, ChatMessageType::MESSAGE);

    TestPlayer rival{server, 30};
    rival.CreateTeam("Rivals");
    EXPECT_THAT(rival.Get(API_TEAM_MESSAGES).list, IsEmpty());
}

TEST(Chat, AFloodGetsHttp429UntilTheMinuteIsOver)
{
    TestServer server{"limits.chat_messages_per_minute = 2"};
    auto team = TeamOf(server, 2);
    const auto say = [](TestPlayer& player) {
        return player.Send(API_TEAM_SEND_MESSAGE, R"({"message":"hey"})").status;
    };
    // A braced list is evaluated from left to right, so the third message is the one too many. The
    // limit is per player: the team mate still gets 200.
    EXPECT_THAT((std::array{say(team[0]), say(team[0]), say(team[0]), say(team[1])}), ElementsAre(200, 200, 429, 200));
    server.Advance(1min);
    EXPECT_EQ(say(team[0]), 200);
}

TEST(Help, ARequestTakesFiveGiftsOnePerGiverAndAClaimTakesThem)
{
    TestServer server;
    auto team = TeamOf(server, 7);
    TestPlayer& asker = team[0];
    const auto give = [&](int giver) { return team[giver].Post(API_TEAM_SEND_HELP, {.userID = asker.userId}); };
    const auto offeredTo = [&](int giver) { return team[giver].Get(API_TEAMS_MYTEAM_MEMBERS).users[0].requestingHelp; };
    team[1].SetNickname("Bob");
    EXPECT_FALSE(give(1).Succeeded());
    EXPECT_TRUE(asker.Get(API_TEAM_REQUEST_HELP).requestingHelp);
    EXPECT_EQ(asker.Get(API_TEAM_REQUEST_HELP).statusCode, StatusCode::REQUEST_IN_PROGRESS);

    EXPECT_EQ(give(1).receivedHelps, 1);
    EXPECT_TRUE(asker.Get(API_SERVER_SNAPSHOT).hasHelpRewards);
    // Claiming in the middle of a request neither reopens it to the same giver nor resets the
    // count, which goes on with 2.
    EXPECT_EQ(asker.Get(API_TEAM_CLAIMLIVES).rewards.at(0).helpFromNickname, "Bob");
    EXPECT_FALSE(give(1).Succeeded());
    EXPECT_FALSE(offeredTo(1));
    EXPECT_TRUE(offeredTo(2));

    EXPECT_THAT((std::array{give(2).receivedHelps, give(3).receivedHelps, give(4).receivedHelps}),
                ElementsAre(2, 3, 4));
    const auto fifth = give(5);
    EXPECT_TRUE(fifth.Succeeded());
    // The fifth gift closes the request, and the count is back at 0.
    EXPECT_EQ(fifth.receivedHelps, 0);
    EXPECT_EQ(give(6).statusCode, StatusCode::VALUE_IS_FULL);
    // Five gifts came in and the first was claimed before, which leaves four.
    EXPECT_EQ(asker.Get(API_TEAM_CLAIMLIVES).rewards.size(), 4u);
    EXPECT_FALSE(asker.Get(API_SERVER_SNAPSHOT).hasHelpRewards);
    EXPECT_THAT(team[1].Get(API_TEAM_CLAIMLIVES).rewards, IsEmpty());
    EXPECT_EQ(asker.Post(API_LOGIN).team->helps, 5);

    server.Advance(90min);
    const auto early = asker.Get(API_TEAM_REQUEST_HELP);
    EXPECT_EQ(early.statusCode, StatusCode::REQUEST_TOO_EARLY);
    // Four hours must pass between requests: 240 - 90 = 150 minutes.
    EXPECT_THAT(early.helpRequestAvailableIn.Str(), HasSubstr("2h 30m"));
    server.Advance(150min);
    EXPECT_TRUE(asker.Get(API_TEAM_REQUEST_HELP).Succeeded());
    EXPECT_EQ(give(1).receivedHelps, 1);

    server.Advance(8h);
    EXPECT_FALSE(asker.Get(API_SERVER_SNAPSHOT).user->requestingHelp);
}

/// The first player asks for lives and receives `count` of them, and the request lapses.
void ReceiveLives(TestServer& server, std::vector<TestPlayer>& team, int count)
{
    // Needs at least count + 1 players, as the asker at index 0 gives nothing. A new request must
    // be allowed at the start, which the Advance of the previous call sees to.
    TestPlayer& asker = team[0];
    EXPECT_TRUE(asker.Get(API_TEAM_REQUEST_HELP).Succeeded());
    for (int giver = 1; giver <= count; ++giver) {
        EXPECT_TRUE(team[giver].Post(API_TEAM_SEND_HELP, {.userID = asker.userId}).Succeeded());
    }
    server.Advance(9h); // Past both the cool-down and the life of a request.
}

std::vector<Text> ClaimLives(TestPlayer& player, std::string_view key)
{
    player.claimKey = key;
    return Column(player.Get(API_TEAM_CLAIMLIVES).rewards, &HelpReward::helpID);
}

TEST(Help, AClaimOfLivesTakesOnlyUntakenGiftsAndItsRepeatTheSameAgain)
{
    TestServer server;
    auto team = TeamOf(server, 6);
    TestPlayer& asker = team[0];
    ReceiveLives(server, team, 5);
    const auto first = ClaimLives(asker, "first");
    ASSERT_EQ(first.size(), 5u);
    EXPECT_EQ(ClaimLives(asker, "first"), first);
    // A key belongs to its player: a team mate who sends it gets none of the asker's gifts.
    EXPECT_THAT(ClaimLives(team[1], "first"), IsEmpty());
    EXPECT_THAT(ClaimLives(asker, "other"), IsEmpty());
    EXPECT_THAT(ClaimLives(asker, ""), IsEmpty());

    // A repeat takes nothing new, even after the next request has cleared older gifts away.
    ReceiveLives(server, team, 3);
    // Three new gifts are waiting, yet the old key returns its old five and leaves these for
    // "second".
    EXPECT_EQ(ClaimLives(asker, "first"), first);
    const auto second = ClaimLives(asker, "second");
    EXPECT_EQ(second.size(), 3u);
    EXPECT_THAT(second, Not(testing::Contains(testing::AnyOfArray(first))));
    ReceiveLives(server, team, 0);
    EXPECT_EQ(ClaimLives(asker, "first"), first);
    EXPECT_EQ(ClaimLives(asker, "second"), second);

    // An older game's claim, which names none, takes them once.
    ReceiveLives(server, team, 2);
    // The empty key was answered with nothing before, and that answer was not kept: it takes the
    // two new gifts now, and its repeat gets none.
    EXPECT_EQ(ClaimLives(asker, "").size(), 2u);
    EXPECT_THAT(ClaimLives(asker, ""), IsEmpty());

    // A claim takes a claim's worth of lives, the oldest first, and the next the rest.
    for (int request = 0; request < 5; ++request) {
        ReceiveLives(server, team, 5);
    }
    // Five requests of five gifts make 25. One claim is capped and the rest is 5, so the cap is
    // 20.
    const auto worth = ClaimLives(asker, "worth");
    EXPECT_EQ(std::ssize(worth), Backend::Limits::LIVES_PER_CLAIM);
    EXPECT_TRUE(asker.Get(API_SERVER_SNAPSHOT).hasHelpRewards);
    EXPECT_EQ(ClaimLives(asker, "rest").size(), 5u);
    EXPECT_FALSE(asker.Get(API_SERVER_SNAPSHOT).hasHelpRewards);
    // A capped claim repeats in full too, even after another claim has taken the rest.
    EXPECT_EQ(ClaimLives(asker, "worth"), worth);
}

} // namespace
} // namespace server_test
