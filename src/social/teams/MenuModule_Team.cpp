/*
 * Builds the team page and decides which tab shows, when its lists are loaded and when the
 * attention marks light up. Header clicks, the first update and changes of team go through
 * OpenModule, which shows one tab and starts its load, while a login reloads contents without
 * switching tabs. Member replies end in OnMembersReceived, which updates the cached count, the
 * mark and the list. The subPages array, indexed by TeamModule, ties each header to its body.
 */
#include "social/teams/MenuModule_Team.h"

#include "events/MenuEventManager.h"
#include "level/LevelManager.h"
#include "menu/MenuManager.h"
#include "menu/bars/MenuBotPanel.h"
#include "online/backend/Utils.h"
#include "player/PlayerData.h"
#include "social/chat/LeaderboardsContents_ChatMessages.h"
#include "social/teams/CreateTeamScript.h"
#include "social/teams/LeaderboardsContents_TeamMembers.h"
#include "social/teams/LeaderboardsContents_Teams.h"
#include "social/teams/MyTeamScript.h"
#include "social/teams/TeamMembership.h"
#include "social/teams/TeamSearch.h"

using enum MenuModule_Team::TeamModule;
using namespace SocialParts;

namespace {

// A face starts hidden and stays so until OpenModule picks one of the two.
ui::Element Face(const ui::Elements& headers, const ui::Elements& bodies)
{
    return Page({ui::Row(headers).FillWidth().Gap(12), ui::Stack(bodies).Fill()}).Hidden();
}

ui::Element HeaderMark(Ref<Node>& mark)
{
    return AttentionMark().Pin(ui::Anchor::TopRight, {-24, -18}).Bind(mark);
}

} // namespace

void MenuModule_Team::OpenModule(TeamModule type, bool forceLoadContents)
{
    // Relies on the order of TeamModule: every value from IN_TEAM_MY_TEAM on belongs to the
    // members' face. A new tab for players without a team must be declared before it.
    inTeamWrapper->SetActive(type >= IN_TEAM_MY_TEAM);
    notInTeamWrapper->SetActive(type < IN_TEAM_MY_TEAM);
    for (const SubPage& page : subPages) {
        // Compares addresses, so exactly one page is chosen. For IN_TEAM_CHAT, value 4, that is
        // the fifth entry. The loop touches all pages, so each value needs both a Header and a
        // Body in the layout.
        const bool chosen = &page == &subPages.at(static_cast<std::size_t>(type));
        kit::SelectTab(*page.header, chosen);
        page.body->SetActive(chosen);
    }
    switch (type) {
    case NOT_IN_TEAM_RANDOM_TEAMS: LoadNotInTeamOpenTeams(forceLoadContents); break;
    case IN_TEAM_MY_TEAM: LoadInTeamMyTeam(forceLoadContents); break;
    case IN_TEAM_CHAT: inTeamChatContents->LoadMessages(forceLoadContents); break;
    default: break;
    }
}

void MenuModule_Team::LoadNotInTeamOpenTeams(bool force)
{
    // BeginLoad decides whether a request is due; without its consent the list stays as it is.
    if (notInTeamTeamsContents->BeginLoad(force)) {
        Backend::API::GetRandomOpenTeams({.requestInt = LevelManager::GetCurrentLevelNumber()},
                                         notInTeamTeamsContents->Receiver());
    }
}

void MenuModule_Team::LoadInTeamMyTeam(bool force)
{
    if (inTeamMyTeamContents->BeginLoad(force)) {
        Backend::API::GetMyTeamMembers(WhileAlive(this, [this](const auto& reply) { OnMembersReceived(reply); }));
    }
}

ui::Element MenuModule_Team::Layout()
{
    // Read once, when the page is laid out. OnFirstUpdate goes by this stored value, so it opens
    // no tab behind the locked picture.
    unlocked = PlayerData::MeetsTeamsLevelRequirements();
    // Both faces are built even for a locked page, because OnCreated and the event handlers use
    // the controls bound inside them.
    const ui::Element faces = ui::Stack({NotInTeamFace().Bind(notInTeamWrapper), InTeamFace().Bind(inTeamWrapper)});
    const ui::Element locked =
        Locked("pictures/header_team", "Teams", "Chat with your team mates, share lives and win chests together.");
    (unlocked ? locked : faces).Hidden();
    return ui::Stack({faces.Fill(), locked}).Name("TeamPage");
}

ui::Element MenuModule_Team::Header(TeamModule type, std::string title)
{
    // Fills the header half of the SubPage; Body fills the other half under the same index.
    return kit::Tab(std::move(title))
        .OnClick(this, [this, type] { HeaderClicked(type); })
        .Bind(subPages.at(static_cast<std::size_t>(type)).header);
}

ui::Element MenuModule_Team::Body(TeamModule type, const ui::Elements& parts)
{
    return ui::Column(parts).Fill().Gap(14).Bind(subPages.at(static_cast<std::size_t>(type)).body);
}

ui::Element MenuModule_Team::NotInTeamFace()
{
    return Face(
        {
            Header(NOT_IN_TEAM_RANDOM_TEAMS, "Teams"),
            Header(NOT_IN_TEAM_CREATE_TEAM, "Create"),
            Header(NOT_IN_TEAM_SEARCH, "Search"),
        },
        {
            Body(NOT_IN_TEAM_RANDOM_TEAMS,
                 {
                     Banner("pictures/banner_team"),
                     PagePanel(notInTeamTeamsContents, "No team has room just now.\nWhy not create your own?"),
                 }),
            Body(NOT_IN_TEAM_CREATE_TEAM, {ui::Stack().Fill().Margin({0, 0, 0, PAGE_FOOT}).With<CreateTeamScript>()}),
            Body(NOT_IN_TEAM_SEARCH, {ui::Stack().Fill().With<TeamSearch>()}),
        });
}

ui::Element MenuModule_Team::InTeamFace()
{
    return Face(
        {
            Header(IN_TEAM_MY_TEAM, "My Team").Add(HeaderMark(importantMarkMyTeamHeader)),
            Header(IN_TEAM_CHAT, "Chat").Add(HeaderMark(importantMarkChatHeader)),
            Header(IN_TEAM_SEARCH, "Search"),
        },
        {
            Body(IN_TEAM_MY_TEAM,
                 {ui::Stack().FillWidth().With<MyTeamScript>().Bind(myTeamScript), PagePanel(inTeamMyTeamContents)}),
            Body(IN_TEAM_CHAT, {PagePanel(inTeamChatContents)}),
            Body(IN_TEAM_SEARCH, {ui::Stack().Fill().With<TeamSearch>()}),
        });
}

void MenuModule_Team::OnCreated()
{
    Node& tab = *MenuManager::Instance->menuBotPanel->Tab(MenuModuleType::TEAM).wrapper;
    ui::Mount(tab, AttentionMark().At(58, 50).Bind(importantMarkTeamButton));
    // The chat reports each load here, so its mark can light while another tab is open.
    inTeamChatContents->onLoaded.Subscribe(this, [this](bool unread) { SetMark(*importantMarkChatHeader, unread); });
    Backend::API::OnBackendLogin.Subscribe(this, &MenuModule_Team::OnBackendConnected);
    PlayerData::OnTeamStateChanged.Subscribe(this, &MenuModule_Team::OnTeamStateChanged);
}

void MenuModule_Team::OnFirstUpdate()
{
    if (!unlocked) {
        return;
    }
    if (PlayerData::Instance->IsInTeam()) {
        // OpenModule loads only the tab it opens, so the chat is loaded separately to learn of
        // unread messages.
        inTeamChatContents->LoadMessages(false);
        // The load is forced only with a connection. Without one, OnBackendConnected forces it
        // after the login.
        OpenModule(IN_TEAM_MY_TEAM, Backend::API::IsConnectedToServer());
        myTeamScript->ToggleConnected(Backend::API::HasInternetConnectionAndServerOnline());
    } else {
        OpenModule(NOT_IN_TEAM_RANDOM_TEAMS, Backend::API::IsConnectedToServer());
    }
}

void MenuModule_Team::HeaderClicked(TeamModule type)
{
    // Only the chat is reloaded on every click. Going back and forth between the other tabs keeps
    // to the limit on requests.
    OpenModule(type, type == IN_TEAM_CHAT);
    if (type == IN_TEAM_MY_TEAM) {
        // Opening the tab counts as having seen the requests. A later reply that still finds some
        // lights the mark again.
        SetMark(*importantMarkMyTeamHeader, false);
    } else if (type == IN_TEAM_CHAT) {
        inTeamChatContents->ScrollToBottom();
        SetMark(*importantMarkChatHeader, false);
    }
}

void MenuModule_Team::OnBackendConnected()
{
    // Refreshes data whichever tab is open, and leaves the player's choice of tab alone.
    if (PlayerData::Instance->IsInTeam()) {
        myTeamScript->LoadValues();
        myTeamScript->ToggleConnected(true);
        LoadInTeamMyTeam(true);
        inTeamChatContents->LoadMessages(true);
    } else if (PlayerData::MeetsTeamsLevelRequirements()) {
        LoadNotInTeamOpenTeams(true);
    }
}

void MenuModule_Team::OnTeamStateChanged(TeamState state)
{
    // Nothing of the former team may show in the next one.
    inTeamMyTeamContents->Clear();
    // The clearing comes before OpenModule, whose forced load then fills the emptied lists for the
    // new team.
    inTeamChatContents->Clear();
    SetMark(*importantMarkMyTeamHeader, false);
    SetMark(*importantMarkChatHeader, false);

    if (state == TeamState::JOINED) {
        // Forced, since the last request may be less than a minute old and yet concern the former
        // team.
        OpenModule(IN_TEAM_MY_TEAM, true);
        myTeamScript->LoadValues();
        myTeamScript->ToggleConnected(true);
        myTeamScript->UpdateRequestLives();
    } else {
        // Any state other than JOINED lands here: without a team there is no team chest to run or
        // to show a button for.
        TeamMembership::EndTeamChest();
        MenuEventManager::Instance->HideTeamChestButton();
        OpenModule(NOT_IN_TEAM_RANDOM_TEAMS, true);
    }
}

void MenuModule_Team::OnMembersReceived(Wire::BackendUserList reply)
{
    // The player may have left while the request was under way; a late reply must not refill the
    // list that OnTeamStateChanged cleared.
    if (!reply.Succeeded() || !PlayerData::Instance->IsInTeam()) {
        return;
    }
    // An empty reply leaves the cached count alone but still empties the list below.
    if (!reply.users.empty()) {
        // The cached count is as old as the login, and the card should agree with the list below it.
        PlayerData::Instance->SetCachedTeamMemberCount(static_cast<int>(reply.users.size()));
        myTeamScript->LoadValues();
    }
    // Must precede Fill, as the rows use the local user's mark to hide the Give button.
    Backend::Utils::MarkLocalUser(reply.users);
    SetMark(*importantMarkMyTeamHeader, Backend::Utils::GetUsersRequestingHelpCount(reply.users) > 0);
    inTeamMyTeamContents->Fill(std::move(reply.users));
}

void MenuModule_Team::SetMark(Node& headerMark, bool shown)
{
    // The header changes first, because the menu's mark is worked out from both. Clearing My Team
    // while the chat is unread thus keeps the menu's mark lit.
    headerMark.SetActive(shown);
    importantMarkTeamButton->SetActive(importantMarkMyTeamHeader->IsActiveSelf() ||
                                       importantMarkChatHeader->IsActiveSelf());
}
