/*
 * Runs the card of the player's own team: its cached name, size and flag, the info button and the
 * asking for lives. PlayerData holds the state of the request; both the reply to a click and each
 * server snapshot write it there and then call UpdateRequestLives, which redraws the button from
 * it. Whether the buttons or the offline notice show is decided from outside through
 * ToggleConnected.
 */
#include "social/teams/MyTeamScript.h"

#include "core/assets/GlobalAssets.h"
#include "core/audio/AudioManager.h"
#include "core/dialogs/DialogManager.h"
#include "core/effects/ParticlePresets.h"
#include "online/backend/API.h"
#include "player/PlayerData.h"
#include "social/common/SocialParts.h"
#include "social/common/Toast.h"
#include "social/teams/TeamInfoDialog.h"

namespace {

// Stored in place of the count of received lives. Zero can't serve, as it means a request that
// nobody has answered yet.
constexpr int NOT_REQUESTING = -1;
// With this many lives in store the player can't ask for more.
constexpr int MAX_STORED_LIVES = 10;

} // namespace

void MyTeamScript::LoadValues()
{
    const PlayerData& player = *PlayerData::Instance;
    teamName->SetText(player.CachedTeamName());
    members->SetText(SocialParts::Members(player.CachedTeamMemberCount()));
    teamFlag->sprite = GlobalAssets::GetTeamIcon(player.CachedTeamFlagID());
}

// Reads only PlayerData, so the stored count must be set before the call. A count of -1 gives a
// green "Ask Lives"; 0 or 2 gives a grey button with the lives received so far.
void MyTeamScript::UpdateRequestLives()
{
    const int received = PlayerData::Instance->RequestingLivesCount();
    const bool canAsk = received == NOT_REQUESTING;
    askLivesText->SetText(canAsk ? "Ask Lives" : "Lives: " + SocialParts::LivesReceived(received));
    kit::SetTone(requestLivesButton->GetNode(), canAsk ? Tone::Green : Tone::Grey);
}

void MyTeamScript::ToggleConnected(bool toggle)
{
    // The two wrappers share one place on the card, so exactly one of them may be active.
    connectedWrapper->SetActive(toggle);
    disconnectedWrapper->SetActive(!toggle);
}

void MyTeamScript::Build()
{
    using namespace SocialParts;
    const ui::Element identity = ui::Column({
        NameLabel(teamName, 58).Name("TeamName").Style(kit::Outlined(58)).Height(76),
        Subtitle(members).Name("Members").Style(kit::Outlined(38)).Height(52),
    });
    // The buttons start hidden and the offline notice visible, so the card reads "Connecting..."
    // until ToggleConnected(true) is called.
    const ui::Element buttons = ui::Row({
        kit::RoundButton("icons/info", Tone::Purple, 100).Name("Info").OnClick(this, &MyTeamScript::InfoClicked),
        kit::SmallButton("Ask Lives")
            .Size(280, 124)
            .Add(kit::Particles(ParticlePresets::Fountain(500, {GlobalAssets::UI_HEART_NORMAL}, 10)).Bind(askLivesPS))
            .OnClick(this, &MyTeamScript::RequestHelpClicked)
            .Bind(requestLivesButton)
            .Bind(askLivesText),
    });
    const ui::Element offline = ui::Row({kit::Icon("icons/cloud_offline", 100), kit::Label("Connecting...", 42)});
    const ui::Element card = kit::Card(
        {
            Flag(teamFlag, 150),
            identity.FillWidth(),
            ui::Stack({buttons.Gap(12).Hidden().Bind(connectedWrapper), offline.Gap(12).Bind(disconnectedWrapper)}),
        },
        Tone::Blue);
    ui::Mount(GetNode(), card.Name("MyTeamCard").FillWidth().Height(210));
}

void MyTeamScript::OnCreated()
{
    LoadValues();
    UpdateRequestLives();
    Backend::API::OnServerSnapshot.Subscribe(this, &MyTeamScript::OnServerSnapshot);
}

void MyTeamScript::InfoClicked()
{
    if (Toast::CheckOnline()) {
        DialogManager::Show<TeamInfoDialog>(PlayerData::Instance->CachedTeamID());
    }
}

void MyTeamScript::RequestHelpClicked()
{
    if (!Toast::CheckOnline()) {
        return;
    }
    // The checks run from here before anything is sent, and the first that fails gives the only
    // message.
    if (PlayerData::Instance->GetHelpRewardsCount() >= MAX_STORED_LIVES) {
        Toast::Show("Your already have 10 extra lives!");
        return;
    }
    if (PlayerData::Instance->GetHealth() >= PlayerData::RENEW_MAX_HEALTH) {
        Toast::Show(Toast::LIVES_FULL);
        return;
    }
    // Blocks a second request while one is under way. Both callbacks enable the button again; a
    // new way out must do so too, or the button stays dead.
    requestLivesButton->SetButtonEnabled(false);
    Backend::API::RequestHelp(WhileAlive(this, [this](const Wire::BackendUser& reply) { OnHelpRequested(reply); }),
                              WhileAlive(this, [this](Backend::StatusCode) {
                                  requestLivesButton->SetButtonEnabled(true);
                                  Toast::Show(Toast::TRY_AGAIN_LATER);
                              }));
}

// Handles replies that carry a status, including refusals. The error callback of RequestHelp deals
// with the rest.
void MyTeamScript::OnHelpRequested(const Wire::BackendUser& reply)
{
    requestLivesButton->SetButtonEnabled(true);
    if (reply.statusCode == Backend::StatusCode::REQUEST_TOO_EARLY) {
        // The wait is shown in the server's own words.
        Toast::Show(reply.helpRequestAvailableIn.Str());
    } else if (reply.statusCode == Backend::StatusCode::REQUEST_IN_PROGRESS) {
        // RequestHelpClicked doesn't look at the stored count, so a tap during a running request
        // is answered here.
        Toast::Show("You are already requesting lives!");
    } else if (reply.Succeeded()) {
        // Any count from 0 up marks the request as running, which turns the button grey in the
        // next step.
        PlayerData::Instance->SetRequestingLivesCount(reply.receivedHelps);
        UpdateRequestLives();
        askLivesPS->Play();
        AudioManager::Instance->Play(FxType::ASK_LIVES_CLICK);
    }
}

void MyTeamScript::OnServerSnapshot(const Wire::ServerSnapshot& serverSnapshot)
{
    const Wire::BackendUser& user = *serverSnapshot.user;
    // The received count matters only during a request. A user with 5 received lives and no
    // request is stored as -1, and the button offers to ask again.
    PlayerData::Instance->SetRequestingLivesCount(user.requestingHelp ? user.receivedHelps : NOT_REQUESTING);
    UpdateRequestLives();
}
