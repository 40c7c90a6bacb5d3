#pragma once

#include "menu/pager/MenuModule.h"
#include "player/TeamState.h"
#include "social/common/Wire.h"

#include <array>

class LeaderboardsContents_Teams;
class LeaderboardsContents_TeamMembers;
class MyTeamScript;
class LeaderboardsContents_ChatMessages;

/// The team page. It has one face for finding or founding a team and one for its members, each with three tabs.
class MenuModule_Team : public MenuModule {
public:
    enum class TeamModule {
        NOT_IN_TEAM_RANDOM_TEAMS,
        NOT_IN_TEAM_CREATE_TEAM,
        NOT_IN_TEAM_SEARCH,
        IN_TEAM_MY_TEAM,
        IN_TEAM_CHAT,
        IN_TEAM_SEARCH,
    };

    MenuModule_Team() : MenuModule(MenuModuleType::TEAM) {}

    /// Also turns the page to the face that the tab belongs to.
    void OpenModule(TeamModule type, bool forceLoadContents);
    /// Unless forced, each asks the backend at most once a minute.
    void LoadNotInTeamOpenTeams(bool force);
    void LoadInTeamMyTeam(bool force);

private:
    struct SubPage {
        Ref<Node> header;
        Ref<Node> body;
    };

    ui::Element Layout() override;
    ui::Element Header(TeamModule type, std::string title);
    ui::Element Body(TeamModule type, const ui::Elements& parts);
    ui::Element NotInTeamFace();
    ui::Element InTeamFace();
    void OnCreated() override;
    void OnFirstUpdate() override;

    void HeaderClicked(TeamModule type);
    void OnBackendConnected();
    void OnTeamStateChanged(TeamState state);
    void OnMembersReceived(Wire::BackendUserList reply);
    /// The mark on the menu's tab shows while either header's does.
    void SetMark(Node& headerMark, bool shown);

    bool unlocked = false;
    std::array<SubPage, 6> subPages;
    Ref<Node> notInTeamWrapper;
    Ref<Node> inTeamWrapper;
    Ref<LeaderboardsContents_Teams> notInTeamTeamsContents;
    Ref<LeaderboardsContents_TeamMembers> inTeamMyTeamContents;
    Ref<MyTeamScript> myTeamScript;
    Ref<LeaderboardsContents_ChatMessages> inTeamChatContents;
    Ref<Node> importantMarkTeamButton;
    Ref<Node> importantMarkMyTeamHeader;
    Ref<Node> importantMarkChatHeader;
};
