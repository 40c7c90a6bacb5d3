/*
 * Follows gifts of lives from the request to the player's health, against a test server or canned
 * answers. A gift takes two steps: a claim moves it from the server into the player data as a help
 * reward, and a tap on Claim in the lives page turns it into health. The cases on InTeamWithBob
 * begin with 2 lives and 250 coins, and their expected totals build on those numbers.
 */
#include "SocialGame.h"
#include "menu/MenuManager.h"
#include "online/backend/API.h"
#include "social/lives/MenuModule_Lives.h"

#include <fmt/format.h>

using namespace Backend::ServerInfo;

namespace {

/// The menu's regular snapshot, which claims any lives that are waiting.
void TakeSnapshot(Game& game)
{
    Backend::API::RequestServerState();
    game.Advance(0.5);
}

} // namespace

TEST_F(InTeamWithBob, ALifeIsAskedForGivenAndCollected)
{
    game.Tap("AskLives");
    game.Advance(0.2);
    EXPECT_EQ(game.Text("AskLives"), "Lives: 0/5");
    ASSERT_TRUE(bob.Post(API_TEAM_SEND_HELP, {.userID = OwnAccount(server).userId}).Succeeded());

    // Bob gave the life on the server without the game taking part, so a fresh login is what
    // brings it in.
    ComeBack(game);
    game.Until([] { return PlayerData::Instance->GetHelpRewardsCount() == 1; });
    GoTo(game, "TeamTab");
    EXPECT_EQ(game.Text("TeamPage/Robin/Lives"), "1/5");
    EXPECT_FALSE(game.IsShown("TeamPage/Robin/Give"));

    GoTo(game, "LivesTab");
    EXPECT_EQ(game.Text("Sender"), "Bob");
    game.Tap("Claim");
    EXPECT_EQ(PlayerData::Instance->GetHealth(), 3);
    EXPECT_EQ(PlayerData::Instance->GetHelpRewardsCount(), 0);
    EXPECT_TRUE(game.IsShown("NoLives"));
}

TEST_F(InTeamWithBob, LivesWhoseAnswerIsLostAreClaimedAgainAndAddedOnce)
{
    const auto give = [this](TestPlayer& giver) {
        ASSERT_TRUE(giver.Post(API_TEAM_SEND_HELP, {.userID = OwnAccount(server).userId}).Succeeded());
    };
    game.Tap("AskLives");
    game.Advance(0.2);
    give(bob);
    // The claim takes effect on the server but its answer never reaches the game: afterwards the
    // server reports no waiting rewards and the game holds none. Only a repeated claim can still
    // deliver the gift.
    LoseAnswers(game, API_TEAM_CLAIMLIVES.path);
    TakeSnapshot(game);
    EXPECT_EQ(PlayerData::Instance->GetHelpRewardsCount(), 0);
    EXPECT_FALSE(OwnAccount(server).Get(API_SERVER_SNAPSHOT).hasHelpRewards);

    UntilConnected(game);
    TakeSnapshot(game);
    EXPECT_EQ(PlayerData::Instance->GetHelpRewardsCount(), 1);
    GoTo(game, "LivesTab");
    game.Tap("Claim");
    EXPECT_EQ(PlayerData::Instance->GetHealth(), 3);

    // The next claim hands Bob's gift over again with Carol's.
    TestPlayer carol{server, 30};
    carol.SetNickname("Carol");
    carol.JoinTeam(PlayerKeys::CACHED_TEAM_ID_KEY.Get());
    give(carol);
    TakeSnapshot(game);
    // Bob's gift has been collected already, so it must be recognised when it comes again; Carol's
    // alone is stored.
    const auto stored = PlayerData::Instance->GetHelpRewards().rewards;
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].helpFromNickname, "Carol");
    ComeBack(game);
    EXPECT_EQ(PlayerData::Instance->GetHelpRewardsCount(), 1);
}

TEST_F(InTeamWithBob, MoreThanTenLivesWhoseAnswerIsLostAreAllClaimedAgainAndAddedOnce)
{
    std::vector<TestPlayer> mates;
    // Bob is the first giver, so counting starts at 1: with a limit of 5, four mates and Bob can
    // fill a request.
    for (int more = 1; more < Backend::Limits::LIVES_PER_REQUEST; ++more) {
        mates.emplace_back(server, 30).JoinTeam(PlayerKeys::CACHED_TEAM_ID_KEY.Get());
    }
    TestPlayer own = OwnAccount(server);
    // Asks as the game's own account but without the game, which learns nothing of it until a
    // snapshot. Giver 0 is Bob and giver n is mates[n - 1], so receive(5) uses Bob and mates 0 to
    // 3.
    const auto receive = [&](int lives) {
        ASSERT_TRUE(own.Get(API_TEAM_REQUEST_HELP).Succeeded());
        for (int giver = 0; giver < lives; ++giver) {
            TestPlayer& mate = giver == 0 ? bob : mates[giver - 1];
            ASSERT_TRUE(mate.Post(API_TEAM_SEND_HELP, {.userID = own.userId}).Succeeded());
        }
        server.Advance(std::chrono::hours{9}); // Past the cool-down.
    };
    for (const int lives : {5, 5, 2}) {
        receive(lives);
    }
    LoseAnswers(game, API_TEAM_CLAIMLIVES.path);
    TakeSnapshot(game);
    EXPECT_EQ(PlayerData::Instance->GetHelpRewardsCount(), 0);

    UntilConnected(game);
    TakeSnapshot(game);
    EXPECT_EQ(PlayerData::Instance->GetHelpRewardsCount(), 12);
    // The claim that one more life brings hands the twelve over again.
    receive(1);
    TakeSnapshot(game);
    // Twelve stored and one new make 13; adding the repeated ones again would give 25.
    EXPECT_EQ(PlayerData::Instance->GetHelpRewardsCount(), 13);
}

TEST_F(InTeamWithBob, GivingHimALifeEarnsACoinWhenItLands)
{
    ASSERT_TRUE(bob.Get(API_TEAM_REQUEST_HELP).Succeeded());
    ComeBack(game);
    GoTo(game, "TeamTab");
    EXPECT_TRUE(game.IsShown("MyTeam/Attention"));
    game.Tap("Bob/Give");
    // After one second Bob's row shows the gift while the coins still stand at 250, so the coin
    // must arrive within the next 1.5 seconds.
    game.Advance(1);
    EXPECT_EQ(game.Text("Bob/Lives"), "1/5");
    EXPECT_FALSE(game.IsShown("Bob/Give"));
    EXPECT_EQ(PlayerData::Instance->GetCoins(), 250);
    game.Advance(1.5);
    EXPECT_EQ(PlayerData::Instance->GetCoins(), 251);
    EXPECT_EQ(bob.Get(API_TEAM_CLAIMLIVES).rewards.size(), 1u);
}

TEST_F(Canned, TheReplyToAGiftFindsItsMemberAfterTheListHasScrolled)
{
    Wire::BackendUserList members;
    for (int i = 0; i < 40; ++i) {
        members.users.push_back(
            {.userID = std::to_string(i), .nickname = fmt::format("Member {}", i), .requestingHelp = true});
    }
    backend.Answer(API_TEAMS_MYTEAM_MEMBERS, members);
    backend.Answer(API_TEAM_SEND_HELP, {.receivedHelps = 1});
    JoinTeam();
    // Holding the reply back lets the list scroll first, so the tapped row may show somebody else
    // when it arrives.
    backend.Hold(true);
    game.Tap("Member 0/Give");
    game.Wheel({}, -100);
    game.Advance(0.5);
    backend.Hold(false);
    game.Advance(0.2);
    // All members ask for help, so a visible row without a Give button would mean that the reply
    // had changed the wrong member.
    EXPECT_EQ(game.FindAll("TeamPage/Give").size(), game.FindAll("TeamPage/Picture").size());

    game.Wheel({}, 100);
    game.Advance(0.5);
    EXPECT_FALSE(game.IsShown("Member 0/Give"));
    EXPECT_TRUE(game.IsShown("Member 1/Give"));
}

TEST(ExtraLives, AreCollectedUntilLivesAreFullAndTheBadgeCountsTheRest)
{
    Game game(TeamPlayer().WithLives(4));
    PlayerData::Instance->AddHelpRewards({.rewards = {{.helpID = "a"}, {.helpID = "b"}, {.helpID = "c"}}});
    // The gifts went straight into the player data, so the page is told to build its entries from
    // them.
    MenuManager::Instance->menuModule_Lives->LoadEntries();
    GoTo(game, "LivesTab");
    EXPECT_EQ(MenuManager::Instance->extraLivesCount->GetText(), "3");

    game.Tap("Claim");
    EXPECT_EQ(MenuManager::Instance->extraLivesCount->GetText(), "2");
    EXPECT_EQ(game.Text("LifeCount"), "4");
    game.Advance(1.1);
    EXPECT_EQ(game.Text("LifeCount"), "5");

    // With 5 lives the tap must use nothing up: b and c both stay.
    game.Tap("Claim");
    game.Advance(0.6);
    EXPECT_TRUE(game.Shows("Your lives are full!"));
    EXPECT_EQ(game.FindAll("Claim").size(), 2u);
    EXPECT_EQ(PlayerData::Instance->GetHelpRewards().rewards.front().helpID.Str(), "b");
}
