#include "social/leaderboards/MenuModule_Leaderboards.h"

#include "core/util/Log.h"
#include "player/PlayerData.h"
#include "social/facebook/FBInvitePanel.h"
#include "social/facebook/LeaderboardsContents_Facebook.h"
#include "social/leaderboards/LeaderboardsContents_Backend.h"
#include "social/teams/LeaderboardsContents_Teams.h"

namespace {

using enum LeaderboardsType;

/// After a first login the server needs a moment to gather the player's friends.
constexpr double SECOND_LOGIN_DELAY = 3;

ui::Element Switch(const std::string& text)
{
    return kit::SmallButton(text, Tone::Grey).Size(290, 104);
}

} // namespace

void MenuModule_Leaderboards::ShowPanel(LeaderboardsType type)
{
    const bool players = type == HIGHSCORES_WORLD || type == HIGHSCORES_COUNTRY;
    middleWrapperPlayers->SetActive(players);
    middleWrapperTeams->SetActive(type == TEAMS);
    middleWrapperFriends->SetActive(type == FRIENDS);
    // The tabs follow only the page's own lists, and the switch only the two player lists, so that
    // coming back to the players finds the switch where it was left.
    if (players || type == TEAMS || type == FRIENDS) {
        kit::SelectTab(*playersHeaderButton, players);
        kit::SelectTab(*teamsHeaderButton, type == TEAMS);
        kit::SelectTab(*friendsHeaderButton, type == FRIENDS);
    }
    if (players) {
        kit::SetTone(*worldMiddleButton, type == HIGHSCORES_WORLD ? Tone::Blue : Tone::Grey);
        kit::SetTone(*countryMiddleButton, type == HIGHSCORES_COUNTRY ? Tone::Orange : Tone::Grey);
    }
    highscoresWorldContents->SetActive(type == HIGHSCORES_WORLD);
    highscoresCountryContents->SetActive(type == HIGHSCORES_COUNTRY);
    teamsContents->SetActive(type == TEAMS);
    friendsContents->SetActive(type == FRIENDS);

    switch (type) {
    case HIGHSCORES_WORLD: LoadWorldHighscores(false); break;
    case HIGHSCORES_COUNTRY: LoadCountryHighscores(false); break;
    // The lock must not leave a player who is logged in looking at the invitation to log in.
    case FRIENDS: LoadFacebookFriends(friendsContents->ShowsPlaceholder()); break;
    case TEAMS: LoadTeamHighscores(false); break;
    default: break;
    }
}

void MenuModule_Leaderboards::LoadWorldHighscores(bool force)
{
    if (highscoresWorldContents->BeginLoad(force)) {
        Backend::API::GetWorldHighscores(highscoresWorldContents->Receiver());
    }
}

void MenuModule_Leaderboards::LoadCountryHighscores(bool force)
{
    if (highscoresCountryContents->BeginLoad(force)) {
        Backend::API::GetCountryHighscores(highscoresCountryContents->Receiver());
    }
}

void MenuModule_Leaderboards::LoadTeamHighscores(bool force)
{
    if (teamsContents->BeginLoad(force)) {
        Backend::API::GetTeamsHighscores(teamsContents->Receiver());
    }
}

void MenuModule_Leaderboards::LoadFacebookFriends(bool force)
{
    if (Backend::FacebookAPI::IsLoggedIn() && friendsContents->BeginLoad(force)) {
        ShowLoggedIn(true);
        Backend::FacebookAPI::GetFriends(friendsContents->Receiver());
    }
}

ui::Element MenuModule_Leaderboards::Layout()
{
    const ui::Element headers = ui::Row({
        Opening(HIGHSCORES_WORLD, kit::Tab("Players")).Bind(playersHeaderButton),
        Opening(TEAMS, kit::Tab("Teams")).Bind(teamsHeaderButton),
        Opening(FRIENDS, kit::Tab("Friends")).Bind(friendsHeaderButton),
    });
    const ui::Element panels = ui::Stack({
        PagePanel(highscoresWorldContents),
        PagePanel(highscoresCountryContents),
        PagePanel(teamsContents, "There are no teams yet.\nWhy not found the first?", true),
        PagePanel(friendsContents),
    });
    return SocialParts::Page({headers.FillWidth().Gap(12), Middle(), panels.Fill()}).Name("RankingsPage");
}

ui::Element MenuModule_Leaderboards::Middle()
{
    // A country's name may take two lines, and shrinks rather than losing its end.
    const ui::Element switches = ui::Row({
        Opening(HIGHSCORES_WORLD, Switch("World")).Bind(worldMiddleButton),
        ui::Spring(),
        Opening(HIGHSCORES_COUNTRY, Switch("Country").Wrap()).Bind(countryMiddleButton).Bind(countryLeaderboardsTitle),
    });
    const ui::Element teamsTitle = kit::Plate({kit::Title("Top Teams").FontSize(52)}).Padding(30, 6);
    const ui::Element wrappers = ui::Stack({
        switches.FillWidth().Bind(middleWrapperPlayers),
        ui::Row({teamsTitle, ui::Spring()}).FillWidth().Bind(middleWrapperTeams),
        ui::Stack({FBInvitePanel::Element().Bind(invitePanel)}).FillWidth().Bind(middleWrapperFriends),
    });
    return SocialParts::Banner("pictures/banner_rankings")
        .Add(wrappers.Fill().Padding(24, 20).Align(ui::Anchor::Bottom));
}

ui::Element MenuModule_Leaderboards::Opening(LeaderboardsType type, const ui::Element& button)
{
    return button.OnClick(this, [this, type] { ShowPanel(type); });
}

void MenuModule_Leaderboards::OnCreated()
{
    Backend::FacebookAPI::OnFacebookLoginStateChanged.Subscribe(this,
                                                                &MenuModule_Leaderboards::OnFacebookLoginStateChanged);
    Backend::API::OnBackendLogin.Subscribe(this, &MenuModule_Leaderboards::OnBackendConnected);
    PlayerData::OnNicknameChanged.Subscribe(this, [this] {
        Logs::Debug("onNicknameChanged");
        OnProfileChanged();
    });
    PlayerData::OnCountryChanged.Subscribe(this, [this] {
        Logs::Debug("onCountryChanged: {}", PlayerData::Instance->GetCachedCountry());
        OnProfileChanged();
    });
    if (Backend::API::IsConnectedToServer()) {
        OnBackendConnected();
    }
    ShowLoggedIn(false);
    countryLeaderboardsTitle->SetText(SocialParts::OwnCountry());
}

void MenuModule_Leaderboards::OnFirstUpdate()
{
    ShowPanel(HIGHSCORES_WORLD);
}

void MenuModule_Leaderboards::OnBackendConnected()
{
    countryLeaderboardsTitle->SetText(SocialParts::OwnCountry());
    LoadWorldHighscores(true);
    LoadCountryHighscores(true);
    LoadTeamHighscores(true);
}

void MenuModule_Leaderboards::OnProfileChanged()
{
    countryLeaderboardsTitle->SetText(SocialParts::OwnCountry());
    LoadWorldHighscores(true);
    LoadCountryHighscores(true);
    LoadFacebookFriends(true);
}

void MenuModule_Leaderboards::OnFacebookLoginStateChanged(Backend::FacebookLoginState state,
                                                          const Wire::FacebookCredentialsResponse* response,
                                                          const std::string& /*message*/)
{
    if (state == Backend::FacebookLoginState::LOGOUT) {
        ShowLoggedIn(false);
    } else if (state == Backend::FacebookLoginState::SERVER_SUCCESS) {
        ShowLoggedIn(true);
        if (response && response->firstLogin) {
            Timeline().At(SECOND_LOGIN_DELAY, Backend::FacebookAPI::ServerLogin);
        } else {
            LoadFacebookFriends(true);
        }
    }
}

void MenuModule_Leaderboards::ShowLoggedIn(bool loggedIn)
{
    invitePanel->SetActive(loggedIn);
    if (loggedIn) {
        friendsContents->SetLoading(true);
    } else {
        friendsContents->ShowPlaceholder();
    }
}
