/*
 * Offers entry to the trial and sends the join request when the button is clicked. The answer is
 * handled in two parts: activating the trial for the player, which does not depend on the dialog,
 * and closing the dialog, which does. OnAnswered does the closing and shows the update dialog if
 * the status asks for it.
 */
#include "events/competitions/JoinHeavenTrialDialog.h"

#include "core/dialogs/DialogManager.h"
#include "core/dialogs/DownloadUpdateDialog.h"
#include "core/effects/ParticlePresets.h"
#include "engine/scene/Camera.h"
#include "level/LevelManager.h"
#include "online/backend/API.h"
#include "player/PlayerData.h"

ui::Element JoinHeavenTrialDialog::Layout()
{
    const ui::Element offer = kit::Panel({
        kit::Icon("icons/event_heaven_trial", 250).Pin(ui::Anchor::Top, {0, 10}),
        kit::Heading("You have beaten every level!"),
        kit::Paragraph("Take on the best players, collect crowns and win prizes."),
        ui::Space(10),
        kit::Button("Join").Width(480).OnClick(this, &JoinHeavenTrialDialog::JoinClicked),
    });
    return ui::Stack({
                         ui::Picture("backgrounds/bg_heaventrial").Cover().Fill().Margin({-12, -24, -12, -24}),
                         kit::Particles(ParticlePresets::Motes(Camera::CanvasSize())),
                         kit::Title("Heaven Trial").FontSize(140).Pin({0.5f, 0.87f}),
                         offer.Width(920).Padding({60, 130, 60, 76}).Dock(ui::Anchor::Bottom, {0, 90}),
                     })
        .Fill();
}

void JoinHeavenTrialDialog::JoinClicked()
{
    using namespace Backend::DataStructures;
    JoinHeavenTrialRequest request;
    request.levelNumber = LevelManager::GetCurrentLevelNumber();
    // OnAnswered works on the dialog itself, so its callback is tied to the dialog's lifetime.
    auto answer = WhileAlive(this, [this](std::optional<Backend::StatusCode> status) { OnAnswered(status); });
    // The server has the player in a group from now on, even if this dialog has gone meanwhile.
    const auto join = [answer](const JoinHeavenTrialResponse& response) mutable {
        // Uses only the player singleton and the response, not this, so it can run after the
        // dialog has been destroyed.
        if (response.Succeeded()) {
            PlayerData::Instance->ActivateHeavenTrial(response, 1);
        }
        // Passed on after success and failure alike, because the dialog closes in both cases.
        answer(response.statusCode);
    };
    Backend::API::JoinHeavenTrial(request, join, answer);
}

void JoinHeavenTrialDialog::OnAnswered(std::optional<Backend::StatusCode> status)
{
    Hide();
    // An empty status compares unequal to any code, so without one the dialog just closes.
    if (status == Backend::StatusCode::LEVEL_TOO_LOW) {
        DialogManager::Show<DownloadUpdateDialog>();
    }
}
