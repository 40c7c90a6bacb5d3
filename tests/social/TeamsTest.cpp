/*
 * Plays the life of a team from the menu: the level lock, founding, searching, joining, kicking
 * and leaving. Tests that need several players run on a test server, either with one game after
 * another or with test players who act behind the game's back. Tests that need a reply to be late
 * or a refusal use canned answers and hold them. What the page shows is compared with what
 * PlayerData has cached, since both must change together.
 */
#include "SocialGame.h"
#include "core/dialogs/MessageDialog.h"
#include "online/packets/Countries.h"
#include "social/teams/TeamConfirmationDialog.h"
#include "social/teams/TeamInfoDialog.h"

using namespace Backend::ServerInfo;
using Backend::StatusCode;

TEST(Teams, AreLockedAtLevel19AlongWithTheLives)
{
    TestServer server;
    OnlineGame game(server, TeamPlayer().AtLevel(19));
    GoTo(game, "TeamTab");
    EXPECT_TRUE(game.IsShown("TeamPage/Locked"));
    EXPECT_FALSE(game.IsShown("Create"));
    GoTo(game, "LivesTab");
    EXPECT_TRUE(game.IsShown("LivesPage/Locked"));
    // The locked page must not even ask for the open teams.
    EXPECT_EQ(server.CountRequests("/team/randomopen"), 0);
}

TEST(Teams, OnePlayerFoundsOneForCoinsAndAnotherFindsAndJoinsIt)
{
    TestServer server;
    std::string founderToken;
    {
        OnlineGame founder(server, TeamPlayer());
        GoTo(founder, "TeamTab");
        founder.Tap("Create");
        Enter(founder, "TeamName", "Żółwie 7");
        Enter(founder, "Description", "Slow <i>but</i> sure?");
        founder.Tap("CreateTeam");
        EXPECT_TRUE(founder.Shows("You can use only letters, numbers, spaces and special characters"));
        Enter(founder, "Description", "Slow <size=400> but sure?");
        founder.Tap("Browse");
        founder.Tap("Austria");
        founder.Tap("CreateTeam");
        founder.UntilShown("MyTeamCard");
        // The joiner, set up in the same way, still has 250 at the end, so founding cost 100 and
        // joining nothing.
        EXPECT_EQ(PlayerData::Instance->GetCoins(), 150);
        EXPECT_EQ(founder.Text("MyTeamCard/Members"), "Members: 1/50");
        // The token lets the last game log in as the founder again and see the second member.
        founderToken = PlayerData::Instance->GetAccessToken();
    }
    {
        OnlineGame joiner(server, TeamPlayer());
        GoTo(joiner, "TeamTab");
        joiner.Tap("Search");
        Enter(joiner, "SearchField", "Hares");
        joiner.Tap("Find");
        joiner.UntilShown("TeamPage/NoResults");
        // The spaces around the word must not spoil the search, and a part of the name is enough.
        // This search is sent with the Enter key, the one before with the button.
        Enter(joiner, "SearchField", " Żółwie ");
        joiner.PressKey(platform::Key::Enter);
        joiner.Tap("Żółwie 7/Join");
        joiner.UntilShown("TeamInfoDialog/Description");
        EXPECT_EQ(joiner.Text("TeamInfoDialog/Description"), "Slow <size=400> but sure?");
        // The description is a player's text, so its tag must appear as typed and must not change
        // the size.
        EXPECT_EQ(joiner.Find("TeamInfoDialog/Description").Get<Text>()->markup, Markup::None);
        joiner.Tap("TeamInfoDialog/Join");
        joiner.UntilNoDialog();
        EXPECT_EQ(joiner.Text("MyTeamCard/Members"), "Members: 2/50");
        EXPECT_EQ(Backend::TEAM_BADGES[PlayerData::Instance->CachedTeamFlagID()].name, "Austria");
        EXPECT_EQ(PlayerData::Instance->GetCoins(), 250);
    }
    OnlineGame founder(server, TeamPlayer(founderToken));
    GoTo(founder, "TeamTab");
    EXPECT_EQ(founder.Text("MyTeamCard/Members"), "Members: 2/50");
}

TEST(Teams, TheFormRefusesWhatTheServerWould)
{
    // One coin short of the price, so that the last case, with both fields valid, fails on the
    // coins alone.
    Game game(TeamPlayer().AtLevel(75).WithCoins(99));
    GoTo(game, "TeamTab");
    game.Tap("Create");
    const struct {
        const char* name;
        const char* description;
        const char* complaint;
    } cases[] = {
        {"", "", "Team Name may not be empty"},
        {"Twenty one characters", "Fine", "Team Name must be 3 to 20 characters long"},
        {"Fine", "", "Team Description may not be empty"},
        {"Fine", "Fine", "You need 100 coins to create a Team"},
    };
    for (const auto& [name, description, complaint] : cases) {
        Enter(game, "TeamName", name);
        Enter(game, "Description", description);
        game.Tap("CreateTeam");
        game.Advance(0.3);
        EXPECT_TRUE(game.Shows(complaint)) << complaint;
    }

    game.Tap("LevelRight");
    game.Tap("LevelRight");
    EXPECT_EQ(game.Text("RequiredLevel"), "51");
    game.Tap("LevelLeft");
    game.Tap("LevelLeft");
    EXPECT_EQ(game.Text("RequiredLevel"), "1");
}

TEST_F(InTeamWithBob, TheLeaderKicksHim)
{
    EXPECT_EQ(game.Text("MyTeamCard/Members"), "Members: 2/50");
    EXPECT_FALSE(game.IsShown("TeamPage/Robin/Kick"));
    game.Tap("Bob/Kick");
    game.Tap("TeamConfirmationDialog/Confirm");
    game.UntilGone("TeamPage/Bob");
    EXPECT_EQ(game.Text("MyTeamCard/Members"), "Members: 1/50");
}

TEST(Teams, AKickedPlayerIsToldAtTheNextLogin)
{
    TestServer server;
    TestPlayer leader(server, 30);
    const std::string team = leader.CreateTeam();
    OnlineGame game(server, TeamPlayer());
    // This acts on the game's own account directly at the server, so the game learns of the team,
    // and later of the kick, only by coming back.
    TestPlayer own = OwnAccount(server);
    own.JoinTeam(team);
    ComeBack(game);
    ASSERT_TRUE(leader.Post(API_TEAM_KICK, {.userID = own.userId}).Succeeded());

    ComeBack(game);
    game.UntilDialog<MessageDialog>();
    EXPECT_TRUE(game.Shows("You have been kicked out of your team. Sorry!"));
    GoTo(game, "TeamTab");
    EXPECT_TRUE(game.IsShown("TeamPage/The Tumblers/Join"));
}

TEST_F(Canned, LeavingHoldsWhenTheDialogIsClosedBeforeTheReply)
{
    backend.Answer(API_TEAM_INFO, {.teamID = "own", .canJoin = true});
    JoinTeam();
    PlayerData::Instance->SetTeamChestRunning(true);
    game.Tap("Info");
    game.UntilShown("Leave");
    EXPECT_FALSE(game.IsShown("TeamInfoDialog/Join"));
    game.Tap("Leave");
    // Holding the replies keeps the request open while Escape closes the dialogs. The player must
    // still be in the team then, because leaving counts from the reply, not from the tap.
    backend.Hold(true);
    game.Tap("Confirm");
    game.PressKey(platform::Key::Escape);
    game.UntilNoDialog();
    ASSERT_TRUE(PlayerData::Instance->IsInTeam());

    backend.Hold(false);
    game.UntilShown("Create");
    EXPECT_FALSE(PlayerData::Instance->IsInTeam());
    EXPECT_EQ(PlayerData::Instance->CachedTeamID(), "");
    EXPECT_FALSE(PlayerData::Instance->IsTeamChestRunning());
}

TEST_F(Canned, AFullTeamBringsItsDetailsBackAndALateJoinStillCounts)
{
    backend.Answer(API_TEAM_INFO, {.memberCount = 49, .canJoin = true});
    // The status is set by hand because Answer turns a missing one into success. The refusal must
    // also correct the count, from the 49 that the details gave to 50.
    Wire::Team full;
    full.statusCode = StatusCode::TEAM_IS_FULL;
    backend.Answer(API_TEAM_JOIN, full);
    game.Open<TeamInfoDialog>("theirs");
    game.Tap("TeamInfoDialog/Join");
    game.Advance(0.3);
    EXPECT_TRUE(game.Shows("This team is full."));
    EXPECT_EQ(game.Text("TeamInfoDialog/Members"), "Members: 50/50");

    backend.Answer(API_TEAM_JOIN, {.teamID = "theirs"});
    backend.Hold(true);
    game.Tap("TeamInfoDialog/Join");
    game.DismissDialogs();
    // These frames pass with the dialog gone and the request still open, so the reply that joins
    // the team finds no dialog to return to.
    game.Frames(2);
    backend.Hold(false);
    game.UntilShown("MyTeamCard");
    EXPECT_EQ(PlayerData::Instance->CachedTeamID(), "theirs");
}
