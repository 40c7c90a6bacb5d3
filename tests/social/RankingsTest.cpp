/*
 * Checks the rankings page and the dialogs for nickname and country that feed it, from what the
 * player sees down to layout on several screen shapes. Cases about ranks use a test server, those
 * about late replies or recycled rows use canned answers that can be held back, and pure layout
 * cases need neither. Layout is judged by comparing world rectangles or by asking a label whether
 * its text overflows.
 */
#include "SocialGame.h"
#include "core/assets/GlobalAssets.h"
#include "engine/text/Text.h"
#include "menu/settings/MenuSettingsDialog.h"
#include "online/facebook/FacebookAPI.h"
#include "online/packets/Countries.h"
#include "social/facebook/LeaderboardsContents_Facebook.h"
#include "social/profile/ChooseCountryDialog.h"
#include "social/profile/ChooseNicknameDialog.h"

using namespace Backend::ServerInfo;

namespace {

// Width by height, from the squat 3:4 of 1536 x 2048 to the tall 9:19.5 of 1080 x 2340.
constexpr platform::Size SCREEN_SHAPES[] = {{1080, 1920}, {1080, 1800}, {1536, 2048},
                                            {1080, 1620}, {1200, 1920}, {1080, 2340}};

/// An ellipsis would hide what does not fit.
bool ShowsWhole(const Text& label)
{
    return !label.ellipsis && !label.Overflows();
}

} // namespace

TEST(Rankings, ShowANewNicknameAndCountryAndOpenThePlayersCard)
{
    TestServer server;
    const TestPlayer best(server, 90);
    OnlineGame game(server, TeamPlayer());
    game.Tap("Settings");
    game.Tap("Nickname");
    // The spaces must not count: " Jo " is 4 characters as typed but 2 without them, below the
    // minimum of 3. " Joë " then passes with exactly 3 and is listed as "Joë".
    Enter(game, "NicknameField", " Jo ");
    game.Tap("Continue");
    game.Advance(0.3);
    EXPECT_TRUE(game.Shows("Nickname should contain 3-20 characters."));
    Enter(game, "NicknameField", " Joë ");
    game.Tap("Continue");
    game.Tap("MenuSettingsDialog/Country");
    game.Tap("Countries/Vietnam");
    game.UntilDialog<MenuSettingsDialog>();

    GoTo(game, "RankingsTab");
    // The other player, at level 90, stands ahead of level 20 in the world. In the Vietnamese list
    // our player comes first, yet the card opened from there must still tell the world rank, 2.
    EXPECT_EQ(game.Text("Joë/Position"), "2");
    EXPECT_EQ(game.Text("RankingsPage/Country"), "Vietnam");
    game.Tap("RankingsPage/Country");
    EXPECT_EQ(game.Text("Joë/Position"), "1");
    game.Tap("Joë");
    game.UntilShown("WorldRank");
    EXPECT_EQ(game.Text("WorldRank"), "2");
    EXPECT_EQ(game.Text("PlayerInfoDialog/Country"), "Vietnam");
    EXPECT_FALSE(game.IsShown("TeamInfo"));
}

TEST(Rankings, ListFriendsWithTheirPicturesAfterTheLogin)
{
    TestServer server;
    TestPlayer ada(server, 90);
    ada.LogInSocially("Ada");
    OnlineGame game(server, TeamPlayer());
    GoTo(game, "RankingsTab");
    game.Tap("RankingsPage/Friends");
    // Before the login a placeholder row stands in, showing the player's own level.
    EXPECT_EQ(game.Text("Placeholder/Level"), "20");
    game.Tap("FacebookLogin");
    EnterTestAccount(game, "Sam");
    game.UntilShown("Ada/Picture");
    game.Advance(0.2);

    const Sprite picture = Backend::FacebookAPI::GetProfilePictureCached(ada.userId);
    // Without this, two empty sprites would compare as equal below and the check would prove
    // nothing.
    ASSERT_TRUE(picture);
    EXPECT_EQ(game.Find("Ada/Picture").GetInChildren<Image>()->sprite, picture);
    EXPECT_FALSE(game.IsShown("FacebookLogin"));
    game.DismissDialogs();
    game.Tap("Ada");
    game.UntilShown("PlayerInfoDialog/WorldRank");

    Wire::FacebookCredentialsList friends{.profiles = {{.fbName = "Stranger"}, {.fbName = "Player"}}};
    // Only the last profile, "Player", gets a backend user; "Stranger" stays without one, which
    // marks a friend who does not play.
    friends.profiles.back().backendUser.emplace();
    friends.statusCode = Backend::StatusCode::SUCCESS;
    // The list is handed directly to the page's receiver, so no request is needed to try this mix
    // of friends.
    game.Find("RankingsPage").GetInChildren<LeaderboardsContents_Facebook>()->Receiver()(friends);
    game.Frames(2);
    EXPECT_TRUE(game.IsShown("RankingsPage/Player"));
    EXPECT_FALSE(game.IsShown("RankingsPage/Stranger")) << "a friend who does not play is left out";
}

TEST(Rankings, TheWorldAndCountrySwitchKeepsItsSideWhileTeamsOrFriendsAreShown)
{
    Game game{TeamPlayer()};
    GoTo(game, "RankingsTab");
    // Held beforehand, as they are hidden with the player lists.
    const Image& world = *game.Find("RankingsPage/World").GetInChildren<Image>();
    const Image& country = *game.Find("RankingsPage/Country").GetInChildren<Image>();
    // The page opens on the world's side, so the country button shows the unlit sprite until it is
    // tapped.
    const Sprite grey = country.sprite;
    game.Tap("RankingsPage/Country");
    const Sprite lit = country.sprite;
    ASSERT_NE(lit, grey);

    for (const char* tab : {"RankingsPage/Teams", "RankingsPage/Friends"}) {
        game.Tap(tab);
        EXPECT_EQ(country.sprite, lit) << tab;
        EXPECT_EQ(world.sprite, grey) << tab;
    }
}

TEST(Rankings, AreAskedForAtMostOnceAMinuteAndAnEmptyOneStopsTheSpinner)
{
    TestServer server;
    OnlineGame game(server, TeamPlayer());
    GoTo(game, "RankingsTab");
    // Counted once the page is open, so the checks compare with this number and do not depend on
    // how many requests the opening itself took.
    const int before = server.CountRequests("teamstop100");
    game.Tap("RankingsPage/Teams");
    game.Advance(1);
    // The tap falls within the minute after the page was opened, so it must send nothing new, and
    // the empty list already known has to show as no results.
    EXPECT_EQ(server.CountRequests("teamstop100"), before);
    EXPECT_FALSE(game.IsShown("RankingsPage/Spinner"));
    EXPECT_TRUE(game.IsShown("RankingsPage/NoResults"));

    TestPlayer(server, 30).CreateTeam();
    // A new team alone changes nothing on the page: the minute has to pass and the tab has to be
    // tapped again, which then costs exactly one request.
    game.Advance(60);
    game.DismissDialogs();
    game.Tap("RankingsPage/Teams");
    game.UntilShown("RankingsPage/The Tumblers");
    EXPECT_EQ(server.CountRequests("teamstop100"), before + 1);
}

TEST_F(InTeamWithBob, ThePagesStayUsableOfflineAndRecover)
{
    // The server stops before the restart, so the game has no connection from its first frame and
    // the team's name can only come from what the game kept itself.
    server.Stop();
    game.Restart();
    game.UntilMenu();
    GoTo(game, "RankingsTab");
    EXPECT_TRUE(game.IsShown("RankingsPage/Spinner"));
    GoTo(game, "TeamTab");
    EXPECT_EQ(game.Text("MyTeamCard/TeamName"), "The Tumblers");
    game.Tap("Chat");
    game.Tap("Search");
    game.Tap("Find");
    game.Advance(0.3);
    EXPECT_TRUE(game.Shows("There is no internet connection. Please try again"));
    game.Tap("MyTeam");

    // Nothing is tapped between the server's return and Bob's row, so the open page has to recover
    // on its own.
    server.Start();
    game.UntilShown("TeamPage/Bob");
    EXPECT_TRUE(game.IsShown("AskLives"));
    GoTo(game, "RankingsTab");
    EXPECT_TRUE(game.IsShown("RankingsPage/Bob"));
}

TEST_F(Canned, ANicknameAndACountryThatAreAcceptedLateStillApply)
{
    backend.Answer(API_CHANGE_NICKNAME, {.ok = true, .nickname = "Joe"});
    backend.Answer(API_CHANGE_COUNTRY, {.ok = true, .country = "Peru"});
    // Both replies wait until their dialogs have been closed with Escape, so they must take effect
    // without the dialog that asked.
    backend.Hold(true);
    game.Open<ChooseNicknameDialog>().HideSettingsAfter();
    Enter(game, "NicknameField", "Joe");
    game.Tap("Continue");
    game.PressKey(platform::Key::Escape);
    game.UntilNoDialog();
    game.Open<ChooseCountryDialog>();
    game.Tap("Countries/Peru");
    game.PressKey(platform::Key::Escape);
    // This dialog was opened without HideSettingsAfter, so closing it leads to the settings, while
    // the nickname dialog above leaves no dialog open.
    game.UntilDialog<MenuSettingsDialog>();

    backend.Hold(false);
    game.Frames(3);
    EXPECT_EQ(PlayerData::Instance->GetCachedNickname(), "Joe");
    EXPECT_EQ(PlayerData::Instance->GetCachedCountry(), "Peru");
}

TEST_F(Canned, ARecycledRowNeverShowsAStrangersPicture)
{
    Wire::BackendUserList members;
    // All 40 rows get a plain member first, then the front one is replaced by Ada, the only one
    // with a picture.
    members.users.resize(40, {.userID = "plain"});
    members.users.front() = {.userID = "pictured", .nickname = "Ada", .hasProfilePicture = true};
    backend.Answer(API_TEAMS_MYTEAM_MEMBERS, members);
    JoinTeam();
    game.Wheel({}, -100);
    game.Advance(0.5);
    // The picture arrives while Ada is scrolled out of view and her row may serve another member.
    // The visible rows must keep the default, and only her own row shows the star after scrolling
    // back.
    Backend::FacebookAPI::CacheProfilePicture("pictured", "icons/star");
    game.Frames(2);
    for (const Node* picture : game.FindAll("TeamPage/Picture")) {
        EXPECT_EQ(picture->GetInChildren<Image>()->sprite.Name(), GlobalAssets::defaultFBProfilePicture);
    }
    game.Wheel({}, 100);
    game.Advance(0.5);
    EXPECT_EQ(game.Find("Ada/Picture").GetInChildren<Image>()->sprite.Name(), "icons/star");
}

TEST(Nickname, ARefusalFloatsClearOfTheTitleAndTheFieldOnEveryShape)
{
    for (const platform::Size size : SCREEN_SHAPES) {
        Game game{Save(), {.size = size}};
        game.Open<ChooseNicknameDialog>();
        // The save has no nickname, so an empty field is sent and refused.
        game.Tap("Continue");
        // The parents are measured, as they are the whole ribbon and the whole toast and not just
        // the text on them.
        const Rect ribbon = game.Find("ChooseNicknameDialog/Title").Parent()->WorldRect();
        const Rect field = game.Find("NicknameField").WorldRect();
        const Node& toast = *game.Find("Toast/Message").Parent();
        // The toast floats, so one look is not enough: its place is compared every 0.2 seconds. It
        // must still be shown each time, since a toast that has gone would say nothing about
        // overlap.
        for (double shown = 0; shown < 2.4; shown += 0.2) {
            game.Advance(0.2);
            ASSERT_TRUE(game.IsShown("Toast/Message")) << shown;
            EXPECT_FALSE(toast.WorldRect().Overlaps(ribbon)) << size.width << "x" << size.height << " at " << shown;
            EXPECT_FALSE(toast.WorldRect().Overlaps(field)) << size.width << "x" << size.height << " at " << shown;
        }
    }
}

TEST(CountryDialog, OpensWithTheCurrentCountryInView)
{
    for (const char* country : {"Slovenia", "Thailand", "Algeria"}) {
        Game game{TeamPlayer().With(PlayerKeys::PLAYER_CACHED_COUNTRY_KEY, country)};
        game.Open<ChooseCountryDialog>();
        game.Advance(0.5);
        const Rect view = game.Find("Countries").WorldRect();
        const Rect row = game.Find(std::string("Countries/") + country).WorldRect();
        // The rectangles are upright, so with both opposite corners inside the view the whole row
        // is inside.
        EXPECT_TRUE(view.Contains(row.min) && view.Contains(row.max)) << country;
        EXPECT_TRUE(game.IsShown(std::string("Countries/") + country + "/Current")) << country;
    }
}

TEST(CountryDialog, EveryCountryFitsOnTheRankingsSwitchAndInTheListOnEveryShape)
{
    for (const platform::Size size : SCREEN_SHAPES) {
        Game game{TeamPlayer(), {.size = size}};
        GoTo(game, "RankingsTab");
        const Text& button = *game.Find("RankingsPage/Country").GetInChildren<Text>();
        game.Open<ChooseCountryDialog>();
        game.Advance(0.5);
        // One row is filled with each name in turn, so that long names can be measured without
        // scrolling to them.
        auto& row = *game.Find("Countries").GetInChildren<ChooseCountryUIEntry>();
        for (const Backend::Country& country : Backend::AVAILABLE_COUNTRIES) {
            const std::string name{country.name};
            PlayerData::Instance->ChangeCountry(name);
            row.Fill(name);
            // A frame has to pass before the labels are measured. The check that follows makes
            // sure the switch already carries the new name, or the previous country's fit would be
            // judged instead.
            game.Frames(1);
            ASSERT_EQ(button.GetText(), name);
            EXPECT_TRUE(ShowsWhole(button)) << name << " on the switch at " << size.width << "x" << size.height;
            EXPECT_TRUE(ShowsWhole(*game.Find("Countries/" + name).GetInChildren<Text>()))
                << name << " in the list at " << size.width << "x" << size.height;
        }
    }
}
