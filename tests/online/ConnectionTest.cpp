/*
 * Checks how the client gets and keeps its session: registration, login, device sync and the
 * handling of replies it must not accept. Some tests talk to a TestServer, whose log and stored
 * values show what arrived. Others use a ScriptedGame with replies set by path, which allows
 * answers to be held back or malformed. Both kinds read the outcome from PlayerData::Instance or
 * the saved preferences. Whether a full sync replaces local progress depends on its level, which
 * must not be behind the player's own.
 */
#include "core/dialogs/MessageDialog.h"
#include "core/input/Controls.h"
#include "events/rewards/OpenChestDialog.h"
#include "level/LevelManager.h"
#include "menu/MenuManager.h"
#include "online/ScriptedBackend.h"
#include "online/ValuesOnServer.h"

#include <gmock/gmock.h>

namespace API = Backend::API;
namespace ServerInfo = Backend::ServerInfo;

namespace {

// Coins, name and user differ from the local ones, so a test can tell which side won. Against the
// scripted player's level 12, a reply with level 12 is taken over, while 11 leaves the progress
// alone.
Wire::FullSyncResponse Progress(int level)
{
    return {.user = Wire::BackendUser{.userID = "restored", .nickname = "Robin", .country = "Poland"},
            .playerSyncValues = Wire::PlayerSyncValues{.playerLevel = level, .playerLives = 3, .playerCoins = 900},
            .accessToken = Wire::AccessToken{.token = "new-token"}};
}

/// The server refuses the token and knows the device, which leads to a device sync with this reply.
void ScriptDeviceSync(ScriptedGame& game, const std::string& reply)
{
    game.Http().On("/v2/login", [](const platform::HttpRequest& request) -> platform::HttpResponse {
        // Only the old token is refused. Once the sync has delivered "new-token" the login
        // succeeds, and without that the client would be sent round again.
        const bool accepted = request.headers.at("accessToken") != ScriptedGame::TOKEN;
        return {200, Answer(Wire::LoginResponse{}, accepted ? StatusCode::SUCCESS : StatusCode::INVALID_TOKEN)};
    });
    game.Http().Reply("/register", Answer(Wire::AccessToken{.syncUUID = "key"}, StatusCode::FULL_SYNC_DEVICE));
    game.Http().Reply("/fulldevicesync", reply);
}

/// Loses everything but the device's id.
void Reinstall(Game& game)
{
    const auto data = game.Host().files->DataFolder();
    std::filesystem::remove_all(data);
    game.KillAndRestart();
    // Seeing the terms again proves that nothing of the old save was found.
    game.UntilShown("TermsOfUse");
}

} // namespace

TEST(Connection, RegistersOnlyAfterTheTermsAndLogsInFromThenOn)
{
    TestServer server;
    Game game{Save::Fresh(), ConnectedTo(server)};
    // Neither coming back from the background nor waiting may send or report anything before the
    // terms are accepted.
    game.Suspend(5);
    game.Advance(25);
    EXPECT_THAT(server.LogLines(), testing::IsEmpty());
    EXPECT_THAT(Reported("attribution", "connect"), testing::IsEmpty());

    game.Tap("IAgree");
    UntilConnected(game);
    // Longer than the minute between snapshots measured below, yet a session that began with a
    // registration asks for none.
    game.Advance(65);
    EXPECT_EQ(server.CountRequests("/register 200 SUCCESS"), 1);
    EXPECT_EQ(server.CountRequests("/sendsyncvalues 200 SUCCESS"), 1);
    EXPECT_EQ(server.CountRequests("/serversnapshot"), 0);
    // The values are given by position, so a field added to or moved within PlayerSyncValues
    // shifts them. The last one is read from the running player instead of being fixed.
    const Wire::PlayerSyncValues firstStart{{}, 1, 5, 0, 3, 3,     3,
                                            4,  4, 4, 4, 0, false, PlayerData::Instance->HeavenTrialStageNumber()};
    EXPECT_EQ(Backend::ToJson(ValuesOnServer(server)), Backend::ToJson(firstStart));
    const int registrations = server.CountRequests("/register");

    game.Restart();
    UntilConnected(game);
    EXPECT_EQ(server.CountRequests("/register"), registrations);
    EXPECT_EQ(server.CountRequests("/v2/login 200 SUCCESS"), 1);
    // The server's counts run on over the restart. The login asks for one snapshot at once, and
    // the next follows within a minute.
    EXPECT_EQ(server.CountRequests("/serversnapshot"), 1);
    game.Advance(60);
    EXPECT_EQ(server.CountRequests("/serversnapshot"), 2);
    EXPECT_EQ(Reported("push", "external_user_id").size(), 1U);
}

TEST(Connection, ARegistrationNamesTheCountryOnTheRankingsPage)
{
    Game game;
    // The page is open before the account exists, so the country has to appear on it without a new
    // visit.
    game.Tap("RankingsTab");
    const Wire::AccessToken account{.token = "token", .user = Wire::BackendUser{.userID = "me", .country = "Poland"}};
    game.Host().TestHttp().Reply("/API/", Answer(Wire::DataPacket{}));
    game.Host().TestHttp().Reply("/register", Answer(account));
    UntilConnected(game);
    game.Advance(1);
    EXPECT_TRUE(game.Shows("Poland"));
}

TEST(Connection, WaitsForTheAnswerToARegistrationHoweverLongItTakes)
{
    ScriptedGame game;
    PlayerData::Instance->DeleteAccessToken();
    // The answer never comes, and a retry within the 25 seconds would raise the count to 2.
    game.Http().Hold(true);
    game.Reconnect();
    game.Advance(25);
    EXPECT_EQ(game.Sent("/register"), 1U);
}

TEST(Connection, ComesBackWithTheServer)
{
    TestServer server;
    OnlineGame game{server};
    server.Stop();
    // Gives the client a request that fails, through which it can notice that the server is gone.
    API::RequestServerState();
    game.Advance(25);
    EXPECT_FALSE(API::IsConnectedToServer());

    server.Start();
    // Leaves room for an attempt up to ten seconds away and hardly more.
    game.Until(API::IsConnectedToServer, 10.1);
}

TEST(Connection, LoginBringsTheTeamUpToDate)
{
    TestServer server;
    TestPlayer leader{server, 30};
    const std::string team = leader.CreateTeam();
    OnlineGame game{server, Save().AtLevel(25)};
    // The account joins without the running game, which learns of it only at its next login.
    OwnAccount(server).JoinTeam(team);
    game.Restart();
    UntilConnected(game);
    EXPECT_TRUE(PlayerData::Instance->IsInTeam());
    EXPECT_EQ(PlayerData::Instance->CachedTeamID(), team);

    leader.Post(ServerInfo::API_TEAM_KICK, {.userID = PlayerData::Instance->GetCachedUserID()});
    game.DismissDialogs();
    // Going offline makes the client log in again, and that login brings the news of the kick.
    API::SetServerOffline();
    game.UntilDialog<MessageDialog>();
    EXPECT_TRUE(game.Shows("You have been kicked out of your team. Sorry!"));
    EXPECT_FALSE(PlayerData::Instance->IsInTeam());
}

TEST(Connection, ValuesThatChangeWhileAPushIsOnItsWayFollowIt)
{
    TestServer server;
    OnlineGame game{server, Save().AtLevel(30).WithCoins(0).With(PlayerKeys::STAR_CHEST_CURRENT_STARS, 25)};
    // The chest pushes its stars, and its prizes right after.
    game.Tap("StarChest");
    game.UntilDialog<OpenChestDialog>();
    game.Tap("Open");
    game.Until([&game] { return game.CanTap("Claim"); });
    game.Tap("Claim");
    game.UntilNoDialog();
    game.Advance(1);
    const auto stored = ValuesOnServer(server);
    // Opening the chest takes 20 of the 25 stars. The prizes change the coins while the push of
    // the stars may still be under way, and if that second change were dropped the server would
    // keep 0 coins.
    EXPECT_EQ(stored.starChestStars, 5);
    EXPECT_GT(stored.playerCoins, 0);
    EXPECT_EQ(stored.playerCoins, PlayerData::Instance->GetCoins());
}

TEST(FullSync, RestoresAReinstallAndCostsNoLife)
{
    TestServer server;
    OnlineGame game{server, Save().AtLevel(25).WithCoins(700).WithLives(4).WithPower(UserPowerType::SHUFFLE, 7)};
    // Both are kept from before the reinstall, to compare with what the sync brings back.
    const std::string userID = PlayerData::Instance->GetCachedUserID();
    const std::string team = OwnAccount(server).CreateTeam();

    Reinstall(game);
    game.Advance(15);
    game.Tap("IAgree");
    game.UntilMenu();
    UntilConnected(game);
    // A second start shows that the restored values were saved and not just held in memory, and
    // that 4 lives are still 4.
    game.KillAndRestart();
    game.UntilMenu();

    const PlayerData& player = *PlayerData::Instance;
    EXPECT_EQ(LevelManager::GetCurrentLevelNumber(), 25);
    EXPECT_EQ(player.GetCoins(), 700);
    EXPECT_EQ(player.GetHealth(), 4);
    EXPECT_EQ(player.GetUserPowerCount(UserPowerType::SHUFFLE), 7);
    EXPECT_EQ(player.GetCachedUserID(), userID);
    EXPECT_EQ(player.CachedTeamID(), team);
    EXPECT_TRUE(player.IsInTeam());
}

TEST(FullSync, OverwritesAnEqualLevel)
{
    ScriptedGame game;
    // Level 12 equals the local one, which is enough for the reply to win.
    Wire::FullSyncResponse inTrial = Progress(12);
    inTrial.playerSyncValues->heavenTrialStageNumber = 3;
    inTrial.joinHeavenTrialResponse = Wire::JoinHeavenTrialResponse{.levelsString = "101,205,330,412,590"};
    ScriptDeviceSync(game, Answer(inTrial));
    game.Reconnect();
    const PlayerData& player = *PlayerData::Instance;
    EXPECT_EQ(player.GetCoins(), 900);
    EXPECT_EQ(player.GetCachedNickname(), "Robin");
    EXPECT_TRUE(player.IsInHeavenTrial());
    EXPECT_EQ(player.HeavenTrialStageNumber(), 3);
    // Stages count from one, so stage 3 picks the third number of the list, 330.
    EXPECT_EQ(player.GetHeavenTrialLevelNumber(), 330);
}

TEST(FullSync, ThatIsBehindKeepsTheProgressAndDoesNotRepeat)
{
    ScriptedGame game;
    ScriptDeviceSync(game, Answer(Progress(11)));
    game.Reconnect();
    // Time enough for a repeat to show. The reply's user and token are kept although its progress
    // is not: the coins stay at 300 instead of becoming 900.
    game.Advance(35);
    EXPECT_EQ(game.Sent("/fulldevicesync"), 1U);
    EXPECT_TRUE(API::IsConnectedToServer());
    EXPECT_EQ(PlayerData::Instance->GetCachedUserID(), "restored");
    EXPECT_EQ(PlayerData::Instance->GetCoins(), 300);
    EXPECT_EQ(LevelManager::GetCurrentLevelNumber(), 12);
}

TEST(FullSync, RunsAloneHoweverLongItTakes)
{
    ScriptedGame game;
    // Being offline, the client would have reason to connect as well. The one request counted is
    // of any kind, so neither the second Sync nor a login may run beside the first.
    API::SetServerOffline();
    game.Http().Hold(true);
    API::Sync({}, false);
    API::Sync({}, true);
    game.Advance(25);
    EXPECT_EQ(game.Http().Requests().size(), 1U);
}

TEST(FullSync, ThatFailsLeavesAMenuThatWorks)
{
    ScriptedGame game;
    // Sets the state of a level just finished, with input locked. A failed sync has to undo both,
    // or the menu would not react to taps.
    Controls::Instance->inputLocked = true;
    MenuManager::Instance->SetLevelFinishedSequenceActive(true);
    API::Sync({}, false);
    game.UntilMenu();
    game.UntilDialog<MessageDialog>();
    EXPECT_TRUE(game.Shows("We couldn't sync your devices."));
    EXPECT_FALSE(Controls::Instance->inputLocked);
    EXPECT_FALSE(MenuManager::Instance->IsLevelFinishedSequenceActive());
    game.DismissDialogs();

    // The second round fails from inside a level, where leaving could count as a loss. The full
    // lives at the end show that it does not.
    game.DraftLevel({"bbgg", "rryy"});
    game.StartLevel();
    API::Sync({}, false);
    game.UntilMenu();
    game.UntilDialog<MessageDialog>();
    EXPECT_FALSE(game.IsShown("SyncPanel"));
    game.Restart();
    game.UntilMenu();
    EXPECT_EQ(PlayerData::Instance->GetHealth(), PlayerData::RENEW_MAX_HEALTH);
}

TEST(BadReplies, ChangeNoSavedValue)
{
    // Covers text that does not parse, JSON of the wrong shape, a reply cut short, success without
    // a user or token, and levels 0 and 602, which are not accepted.
    std::vector<std::string> replies{
        "",
        "null",
        "\xff\xfe<html>",
        "[]",
        "{}",
        Answer(Progress(40)).substr(0, 200),
        Answer(Wire::FullSyncResponse{}),
        Answer(Wire::AccessToken{.token = "no-user"}),
        Answer(Wire::AccessToken{.token = "", .user = Wire::BackendUser{.userID = "no-token"}}),
        Answer(Wire::AccessToken{}, StatusCode::FULL_SYNC_DEVICE),
        Answer(Progress(0)),
        Answer(Progress(602)),
    };
    // Level 40 is ahead of the local 12 and would be taken over, so the empty token alone has to
    // stop it.
    Wire::FullSyncResponse tokenless = Progress(40);
    tokenless.accessToken->token = "";
    replies.push_back(Answer(tokenless));

    ScriptedGame game;
    // Taken once for all rounds, so a change made by one reply also fails the rounds after it.
    const platform::PreferenceMap before = game.Host().preferences->All();
    for (const std::string& reply : replies) {
        SCOPED_TRACE(reply);
        // The path "/" gives this reply to every request, so the snapshot and the sync both meet
        // it.
        game.Http().Reply("/", reply);
        API::RequestServerSnapshot();
        API::Sync({}, false);
        game.Frames(1);
        // An unknown user sends the client to register, where the bad reply still waits.
        // Forgetting the earlier requests makes the count of 1 belong to this round.
        game.Http().Reply("/v2/login", Answer(Wire::LoginResponse{}, StatusCode::USER_NOT_FOUND));
        game.Http().ForgetRequests();
        game.Reconnect();
        EXPECT_EQ(game.Sent("/register"), 1U);
        game.UntilMenu();
        game.DismissDialogs();
        EXPECT_EQ(game.Host().preferences->All(), before);
    }
}
