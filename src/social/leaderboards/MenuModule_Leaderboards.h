/*
 * Declares the rankings page, which holds four lists, one for each LeaderboardsType. The lists are
 * refreshed through the Load methods, while the private On handlers take in changes of the
 * connection, the profile and the Facebook login. The page keeps references to its lists, buttons
 * and wrappers.
 */
#pragma once

#include "menu/pager/MenuModule.h"
#include "online/facebook/FacebookAPI.h"

class LeaderboardsContents_Backend;
class LeaderboardsContents_Facebook;
class LeaderboardsContents_Teams;

enum class LeaderboardsType { HIGHSCORES_WORLD, HIGHSCORES_COUNTRY, FRIENDS, TEAMS };

/// The rankings page: the best players of the world and of the player's country, the best teams, and the friends.
class MenuModule_Leaderboards : public MenuModule {
public:
    MenuModule_Leaderboards() : MenuModule(MenuModuleType::LEADERBOARDS) {}

    void ShowPanel(LeaderboardsType type);

    /// Unless forced, each asks the backend at most once a minute.
    void LoadWorldHighscores(bool force);
    void LoadCountryHighscores(bool force);
    void LoadTeamHighscores(bool force);
    void LoadFacebookFriends(bool force);

private:
    ui::Element Layout() override;
    ui::Element Middle();
    ui::Element Opening(LeaderboardsType type, const ui::Element& button);
    void OnCreated() override;
    void OnFirstUpdate() override;

    void OnBackendConnected();
    void OnProfileChanged();
    // The response comes as a pointer, so test it for null before reading it.
    void OnFacebookLoginStateChanged(Backend::FacebookLoginState state,
                                     const Backend::DataStructures::FacebookCredentialsResponse* response,
                                     const std::string& message);
    void ShowLoggedIn(bool loggedIn);

    // The world and country lists share one class and differ in the data they are given; teams and
    // friends have classes of their own.
    Ref<LeaderboardsContents_Backend> highscoresWorldContents;
    Ref<LeaderboardsContents_Backend> highscoresCountryContents;
    Ref<LeaderboardsContents_Teams> teamsContents;
    Ref<LeaderboardsContents_Facebook> friendsContents;
    // Four types but three headers: both highscore types belong under players, where the two
    // middle buttons tell them apart.
    Ref<Node> playersHeaderButton;
    Ref<Node> teamsHeaderButton;
    Ref<Node> friendsHeaderButton;
    Ref<Node> worldMiddleButton;
    Ref<Node> countryMiddleButton;
    Ref<Node> middleWrapperPlayers;
    Ref<Node> middleWrapperTeams;
    Ref<Node> middleWrapperFriends;
    Ref<Node> invitePanel;
    Ref<Text> countryLeaderboardsTitle;
};
