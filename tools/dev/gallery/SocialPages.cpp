/*
 * Builds the gallery's pages for rankings, lives, teams, chat and the player's dialogs, filled
 * with invented players, teams and messages. Page turns a Scene into a function that connects a
 * canned backend unless the scene is offline, joins a team if asked, taps its way to a screen and
 * then runs one last step. The invented data strains the layout with wide names, many scripts and
 * long texts. The friends' rankings go round all this and use a test server, because they need a
 * login.
 */
#include "engine/ui/ScrollView.h"
#include "gallery/Gallery.h"
#include "menu/MenuManager.h"
#include "online/packets/Countries.h"
#include "player/PlayerData.h"
#include "social/facebook/FacebookConnectingDialog.h"
#include "social/lives/MenuModule_Lives.h"
#include "social/profile/ChooseCountryDialog.h"
#include "social/profile/ChooseNicknameDialog.h"
#include "social/profile/PlayerInfoDialog.h"
#include "social/teams/TeamChestDialog.h"
#include "social/teams/TeamMembership.h"
#include "support/CannedBackend.h"
#include "support/Online.h"

#include <fmt/format.h>

namespace {

using namespace Backend::ServerInfo;
using Wire::ChatMessageType;

// W is about the widest Latin letter, so a row of them shows whether a long name still fits.
constexpr const char* LONGEST_NAME = "WWWWWWWWWWWWWWWWWWWW";
/// Names in the scripts that the game's own fonts lack too, and in those that read from right to left.
constexpr std::array NAMES{"محمد",  LONGEST_NAME, "נועה",  "Robin",  "山田花子", "Γιώργος", "Björn",
                           "Lucía", "Анна",       "प्रिया", "王小明", "สมชาย",    "김민준",  "Amélie"};
constexpr std::array TEAM_NAMES{"The Tumblers", LONGEST_NAME, "Block Party", "Rocket Club",
                                "Early Birds",  "Crushers",   "Team Teacup", "Night Owls",
                                "Barrel Roll",  "Los Gatos",  "Star Makers", "Easy Does It"};
// The place of the player's own entry in NAMES, here Robin. Players gives it the backend's own
// user ID and makes it the one member who cannot be kicked.
constexpr int OWN_INDEX = 3;
constexpr const char* LONGEST_COUNTRY = "Saint Vincent And The Grenadines";

std::vector<Wire::BackendUser> Players()
{
    std::vector<Wire::BackendUser> users;
    users.reserve(NAMES.size());
    // The figures fall as the index rises, so the list is in ranking order: levels run from 601
    // down to 68, and the trial stars go 1240, 640, 40 and then stay at 0. Entries 1 and 3 ask for
    // help, and 3 is the player. Countries lie 23 places apart, wrapped at 112, so entry 5 takes
    // (115 + 7) % 112 = 10.
    for (int i = 0; i < static_cast<int>(NAMES.size()); ++i) {
        // The index is padded with zeros to 36 characters, so no two of the other players share an
        // ID.
        users.push_back({.userID = i == OWN_INDEX ? CannedBackend::OWN_USER_ID : fmt::format("{:036}", i),
                         .nickname = NAMES[i],
                         .currentLevel = 601 - 41 * i,
                         .country = Backend::AVAILABLE_COUNTRIES[i == 1 ? 81 : (i * 23 + 7) % 112].name,
                         .position = i + 1,
                         .heavenTrialStarsTotal = std::max(1240 - 600 * i, 0),
                         .teamID = "team",
                         .requestingHelp = i % 2 == 1 && i < 5,
                         .receivedHelps = i,
                         .canBeKicked = i != OWN_INDEX,
                         .teamChestStars = std::max(14 - 3 * i, 0),
                         .sentHelps = 90 - 6 * i});
    }
    return users;
}

std::vector<Wire::Team> Teams()
{
    std::vector<Wire::Team> teams;
    teams.reserve(TEAM_NAMES.size());
    // Over the twelve teams the members fall from 50 to 17 and the scores from 28,450 to 2,963; a
    // fourteenth team would get a score below zero. The first team cannot be joined, and the
    // second has both the wide name and a description without a space to break at.
    for (int i = 0; i < static_cast<int>(TEAM_NAMES.size()); ++i) {
        teams.push_back({.teamID = std::to_string(i),
                         .teamName = TEAM_NAMES[i],
                         .memberCount = 50 - 3 * i,
                         .iconID = i * 9,
                         .score = 28'450 - 2'317 * i,
                         .position = i + 1,
                         .requiredLevel = 1,
                         .helps = 1'204,
                         .description = i == 1 ? std::string(100, 'W') : "A friendly team. We share lives every day!",
                         .canJoin = i > 0});
    }
    return teams;
}

std::vector<Wire::ChatMessage> Messages()
{
    // Runs from the oldest message to the newest. The entries cover a long text with no place to
    // break, emoji alone, a notice, requests for lives from another member and from the player,
    // and markup in both a text and a nickname. If the size tag were obeyed, the page would show
    // it at once.
    return {
        {.message = std::string(200, 'W'), .nickname = LONGEST_NAME, .timeText = "12 days ago"},

        {.message = "Welcome! Ask for lives whenever you need them <sprite=12>",
         .nickname = "Marisol",
         .timeText = "2h ago"},
        {.message = "Thanks! Level 27 is tough <sprite=3>", .timeText = "1h ago", .mine = true},
        {.message = "<sprite=10>", .nickname = LONGEST_NAME, .timeText = "40m ago", .emojiOnly = true},
        {.message = "Kenji has joined the team!", .messageType = ChatMessageType::INFORMATION},
        {.message = "Can you spare a life?",
         .nickname = "Björn",
         .timeText = "20m ago",
         .messageType = ChatMessageType::LIVES_REQUEST},
        {.message = "<size=900>x", .nickname = "<i>Kenji", .timeText = "5m ago"},
        {.message = "Can you spare a life?",
         .timeText = "1m ago",
         .messageType = ChatMessageType::LIVES_REQUEST,
         .mine = true},
        {.message = "<sprite=1>", .timeText = "Now", .mine = true, .emojiOnly = true},
    };
}

// OFFLINE connects nothing, EMPTY connects a backend that Populate has given no answers, and FULL
// connects one that it has.
enum class World { OFFLINE, EMPTY, FULL };
enum class Standing { ALONE, IN_TEAM };

void Populate(CannedBackend& backend, int team)
{
    for (const auto& endpoint :
         {API_HIGHSCORES_WORLD_TOP_50, API_HIGHSCORES_COUNTRY_TOP_50, API_TEAMS_MYTEAM_MEMBERS}) {
        backend.Answer(endpoint, {.users = Players()});
    }
    backend.Answer(API_TEAMS_TOP_100, {.teams = Teams()});
    backend.Answer(API_TEAMS_RANDOM_OPEN, {.teams = Teams()});
    backend.Answer(API_TEAMS_SEARCH, {.teams = Teams()});
    // One answer serves every request for team details, so a page that taps a row should set the
    // team to that row's index. An index outside the twelve teams throws.
    backend.Answer(API_TEAM_INFO, Teams().at(team));
    backend.Answer(API_TEAM_MESSAGES, {.list = Messages()});
    backend.Answer(API_TEAM_TEAM_CHEST_MEMBERS, {.users = Players(), .requiredStars = 100, .achievedStars = 64});
    backend.Answer(API_PLAYERINFO, {.totalStars = 1'652,
                                    .lastSeen = "12 minutes ago",
                                    .countryRank = 12,
                                    .worldRank = 104'233,
                                    .heavenTrialStarsTotal = 640});
}

struct Scene {
    World world = World::FULL;
    Standing standing = Standing::ALONE;
    /// The team that the player is in, and whose details any row opens.
    int team = 2;
    // Controls to tap, in this order, each given by name or by a path such as
    // RankingsPage/Country.
    std::vector<std::string> taps;
    /// Runs after the taps.
    std::function<void(Game&)> then;
};

GalleryPage Page(std::string name, Scene scene)
{
    // The scene is copied into the function, because the page runs after the argument is gone.
    return {std::move(name), [scene](Game& game) {
                if (scene.world != World::OFFLINE) {
                    CannedBackend backend(game);
                    // The answers are registered before the connection is made, so that a request
                    // sent while connecting already has its reply.
                    if (scene.world == World::FULL) {
                        Populate(backend, scene.team);
                    }
                    backend.Connect();
                }
                // The team is joined before the first tap, so the team tab opens as it does for a
                // member. This does not depend on the backend: the loading page of the team chest
                // joins a team while offline.
                if (scene.standing == Standing::IN_TEAM) {
                    TeamMembership::Joined(Teams().at(scene.team));
                }
                for (const std::string& control : scene.taps) {
                    game.Tap(control);
                    // Gives the screen time to change before the next control is looked for on it.
                    game.Advance(1.2);
                }
                if (scene.then) {
                    scene.then(game);
                    // Steps that end with a tap or an opened dialog, such as Search and
                    // OpenTeamChest, rely on this wait and have none of their own.
                    game.Advance(1.5);
                }
            }};
}

GalleryPage OfflinePage(std::string name, const std::string& tab, const Save& save)
{
    // Page leaves the save at its default, so it is set afterwards. With no backend connected, the
    // tab has the save to go by: a low level for the locked pages, a cached team for the loading
    // one.
    GalleryPage page = Page(std::move(name), {.world = World::OFFLINE, .taps = {tab}});
    page.save = save;
    return page;
}

void Search(Game& game)
{
    // The search must be open already. The backend returns its whole list whatever is typed, so
    // Early Birds turns up under "Team" too.
    game.Tap("SearchField");
    game.Type("Team");
    game.Tap("Find");
}

void WriteMessage(Game& game)
{
    // Types into the field that the page's last tap, on Write, has opened, so this has to follow
    // that tap.
    game.Type("Good luck everyone ");
    game.Tap("Emoji11");
}

/// The player finds the text again after the warning.
void SendWhileTheServerIsDown(Game& game)
{
    // The failure has to be set up before Enter sends the message. The short wait lets it arrive,
    // and the second tap on Write goes back to the field.
    game.Host().TestHttp().Fail("sendmessage");
    game.Type("Anyone up for a star clash?");
    game.PressKey(platform::Key::Enter);
    game.Advance(0.2);
    game.Tap("Write");
}

/// The list, opened at the player's country.
std::function<void(Game&)> ChooseFrom(const char* country)
{
    // Just the pointer is captured, so the name must outlive the page, as a literal and
    // LONGEST_COUNTRY do. The country changes first because the dialog opens its list at the
    // current one.
    return [country](Game& game) {
        PlayerData::Instance->ChangeCountry(country);
        game.Open<ChooseCountryDialog>();
        game.Advance(0.4);
    };
}

void RefuseNickname(Game& game)
{
    game.Open<ChooseNicknameDialog>();
    game.Tap("NicknameField");
    game.Type("ab");
    game.Tap("Continue");
}

/// A name in two scripts that the game's fonts lack, one of them read from right to left, and an emoji that the
/// chat has no picture for.
void TypeNicknameInOtherScripts(Game& game)
{
    game.Open<ChooseNicknameDialog>();
    game.Tap("NicknameField");
    game.Type("花子 سارة 🦊");
    game.Advance(0.4);
}

/// Scrolled part of the way down the rankings, for the rows that the first screenful leaves out.
template <int PERCENT>
void ScrollRankings(Game& game)
{
    // The rows have to be there before the largest offset means anything, hence the wait. At 50
    // percent, a largest offset of 900 gives 450. The percentage is a template parameter so that
    // ScrollRankings<50> is a plain function that fits a scene's last step.
    game.Advance(1);
    auto& list = *game.Find("RankingsPage").GetInChildren<ScrollView>();
    list.SetOffset(list.MaxOffset() * PERCENT / 100);
    game.Advance(0.4);
}

void ReceiveLives(Game&)
{
    Wire::HelpRewardList lives;
    // Ten givers come from the fourteen names; a count above fourteen would read past the end of
    // NAMES.
    for (int i = 0; i < 10; ++i) {
        lives.rewards.push_back({.helpID = std::to_string(i), .helpFromNickname = NAMES[i]});
    }
    PlayerData::Instance->AddHelpRewards(lives);
    // The tab is open by now and was filled without these rewards, so its entries are loaded
    // again.
    MenuManager::Instance->menuModule_Lives->LoadEntries();
}

/// The login needs the real server, which also draws the friends' pictures.
void ShowFriends(Game& game)
{
    // Lives until this function returns, so whatever needs the server has to happen before then.
    const TestServer server;
    // The six friends log in before the game connects, so the server knows them by the time the
    // rankings are opened.
    for (int i = 0; i < 6; ++i) {
        TestPlayer(server, 300 - 40 * i).LogInSocially(NAMES[i]);
    }
    Connect(game, server);
    LogInSocially(game, "Sam");
    game.Advance(4);
    // A dialog left open after the login would be in the way of the taps below.
    game.DismissDialogs();
    game.Tap("RankingsTab");
    game.Advance(1);
    game.Tap("RankingsPage/Friends");
    game.Advance(2);
}

// For dialogs that open without arguments. It has the signature of a page's function, so it serves
// both as a scene's last step and, for FacebookConnectingDialog, as a whole page.
template <class Dialog>
void Open(Game& game)
{
    game.Open<Dialog>();
    game.Advance(0.4);
}

void OpenTeamChest(Game& game)
{
    // The state is set before the dialog opens, so that it finds a running chest with 52 hours to
    // go.
    PlayerData::Instance->SetNextTeamChestTime({.hours = 52});
    PlayerData::Instance->SetTeamChestRunning(true);
    game.Open<TeamChestDialog>();
}

void TapUnanswered(Game& game, std::string_view control)
{
    // Replies are held from just before the tap and not released here, so the dialog stays in its
    // loading state. The scene's earlier taps came before the hold and are not affected.
    game.Host().TestHttp().Hold(true);
    game.Tap(control);
}

using enum World;
using enum Standing;

// Names in the taps have to match the data above: Block Party is team 2, the default, and محمد is
// the first player, who can be kicked. Pages with team 1 show the wide team name. The 44 members
// in the cached save are what Teams gives Block Party, 50 - 3 * 2.
const GalleryPages PAGES{
    Page("MenuModule_Leaderboards", {.taps = {"RankingsTab"}}),
    Page("MenuModule_Leaderboards-middle", {.taps = {"RankingsTab"}, .then = ScrollRankings<50>}),
    Page("MenuModule_Leaderboards-end", {.taps = {"RankingsTab"}, .then = ScrollRankings<100>}),
    Page("MenuModule_Leaderboards-loading", {.world = OFFLINE, .taps = {"RankingsTab"}}),
    Page("MenuModule_Leaderboards-empty", {.world = EMPTY, .taps = {"RankingsTab", "RankingsPage/Country"}}),
    Page("MenuModule_Leaderboards-teams", {.taps = {"RankingsTab", "RankingsPage/Teams"}}),
    Page("MenuModule_Leaderboards-login", {.taps = {"RankingsTab", "RankingsPage/Friends"}}),
    {"MenuModule_Leaderboards-friends", ShowFriends},

    OfflinePage("MenuModule_Lives-locked", "LivesTab", Save().AtLevel(19)),
    Page("MenuModule_Lives", {.taps = {"LivesTab"}, .then = ReceiveLives}),
    Page("MenuModule_Lives-empty", {.taps = {"LivesTab"}}),

    OfflinePage("MenuModule_Team-locked", "TeamTab", Save().AtLevel(19)),
    Page("MenuModule_Team", {.taps = {"TeamTab"}}),
    Page("MenuModule_Team-empty", {.world = EMPTY, .taps = {"TeamTab"}}),
    Page("MenuModule_Team-create", {.taps = {"TeamTab", "Create"}}),
    Page("MenuModule_Team-search", {.taps = {"TeamTab", "Search"}}),
    Page("MenuModule_Team-search-found", {.taps = {"TeamTab", "Search"}, .then = Search}),
    Page("MenuModule_Team-members", {.standing = IN_TEAM, .team = 1, .taps = {"TeamTab"}}),
    OfflinePage("MenuModule_Team-members-loading", "TeamTab",
                Save()
                    .AtLevel(27)
                    .With(PlayerKeys::IS_IN_TEAM_KEY, true)
                    .With(PlayerKeys::CACHED_TEAM_NAME_KEY, "Block Party")
                    .With(PlayerKeys::CACHED_TEAM_MEMBER_COUNT_KEY, 44)),
    Page("MenuModule_Team-chat", {.standing = IN_TEAM, .taps = {"TeamTab", "Chat"}}),
    Page("MenuModule_Team-chat-empty", {.world = EMPTY, .standing = IN_TEAM, .taps = {"TeamTab", "Chat"}}),
    Page("MenuModule_Team-chat-keyboard",
         {.standing = IN_TEAM, .taps = {"TeamTab", "Chat", "Write"}, .then = WriteMessage}),

    Page("MenuModule_Team-chat-offline",
         {.standing = IN_TEAM, .taps = {"TeamTab", "Chat", "Write"}, .then = SendWhileTheServerIsDown}),

    Page("TeamInfoDialog", {.taps = {"TeamTab", "TeamPage/Block Party"}}),
    Page("TeamInfoDialog-own", {.standing = IN_TEAM, .team = 1, .taps = {"TeamTab", "Info"}}),
    Page("TeamInfoDialog-loading", {.taps = {"TeamTab"}, .then = [](Game& game) { TapUnanswered(game, "Join"); }}),
    Page("TeamConfirmationDialog", {.standing = IN_TEAM, .team = 1, .taps = {"TeamTab", "Info", "Leave"}}),
    Page("TeamConfirmationDialog-kick", {.standing = IN_TEAM, .taps = {"TeamTab", "محمد/Kick"}}),
    Page("SelectBadgeDialog", {.taps = {"TeamTab", "Create", "Browse"}}),
    Page("TeamChestDialog", {.standing = IN_TEAM, .then = OpenTeamChest}),
    Page("TeamChestDialog-loading", {.world = OFFLINE, .standing = IN_TEAM, .then = OpenTeamChest}),

    Page("PlayerInfoDialog", {.then = [](Game& game) { game.Open<PlayerInfoDialog>(Players().at(1)); }}),
    Page("PlayerInfoDialog-loading",
         {.world = OFFLINE, .then = [](Game& game) { game.Open<PlayerInfoDialog>(Wire::BackendUser{}); }}),
    Page("ChooseNicknameDialog", {.then = Open<ChooseNicknameDialog>}),
    Page("ChooseNicknameDialog-refused", {.then = RefuseNickname}),
    Page("ChooseNicknameDialog-scripts", {.then = TypeNicknameInOtherScripts}),
    Page("ChooseCountryDialog", {.then = Open<ChooseCountryDialog>}),
    // Far below the first screenful of the list.
    Page("ChooseCountryDialog-end", {.then = ChooseFrom("Slovakia")}),
    Page("ChooseCountryDialog-longest", {.then = ChooseFrom(LONGEST_COUNTRY)}),
    Page("MenuModule_Leaderboards-country",
         {.taps = {"RankingsTab"}, .then = [](Game&) { PlayerData::Instance->ChangeCountry(LONGEST_COUNTRY); }}),
    {"FacebookConnectingDialog", Open<FacebookConnectingDialog>},
};

} // namespace
