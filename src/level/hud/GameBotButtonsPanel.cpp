/*
 * Turns the end of a touch into a press on a power button or the pause button. Each frame `Update`
 * filters the releases, finds the collider under the pointer and hands its node to `OnHit`, which
 * decides by the node's component or identity.
 */
#include "level/hud/GameBotButtonsPanel.h"

#include "core/audio/AudioManager.h"
#include "core/dialogs/DialogManager.h"
#include "core/input/Controls.h"
#include "core/motion/Motions.h"
#include "engine/input/Collider.h"
#include "level/GameManager.h"
#include "level/dialogs/GamePauseDialog.h"
#include "level/hud/Hud.h"
#include "level/powers/UserPowerButton.h"
#include "level/powers/UserPowerDialog.h"
#include "level/powers/UserPowerManager.h"

namespace {

constexpr double SHORTEST_CLICK_INTERVAL = 0.2;

} // namespace

void GameBotButtonsPanel::Build()
{
    ui::Mount(GetNode(), Hud::BottomTile(435, 140, Tone::Orange)
                             .Name("Pause")
                             .Bind(pauseButton)
                             .Add(kit::Icon("icons/pause", 80).At(0, 8)));
}

bool GameBotButtonsPanel::ClickPossible()
{
    // A power's dialog does not block clicks, so another power can be picked while it is open. Any
    // other active dialog does, and so does a board in motion.
    const bool dialogInTheWay =
        DialogManager::Instance->AreThereActiveDialogs() && !UserPowerDialog::UserPowerDialogActive();
    return !dialogInTheWay && GameManager::Instance->IsBoardAtRest();
}

void GameBotButtonsPanel::Update()
{
    const Controls& controls = *Controls::Instance;
    if (!controls.touchUp || !ClickPossible() || Time::Now() - previousClickTime < SHORTEST_CLICK_INTERVAL) {
        return;
    }
    // Set before the raycast, so a release that hits nothing also starts the 0.2 second pause.
    previousClickTime = Time::Now();
    if (const Collider* hit = controls.Raycast(controls.TouchWorldPosition())) {
        OnHit(hit->GetNode());
    }
}

void GameBotButtonsPanel::OnHit(Node& hit)
{
    if (auto* power = hit.Get<UserPowerButton>()) {
        // Power buttons come before the dialog check below, which keeps pause from opening over a
        // power's dialog that `ClickPossible` let through.
        UserPowerManager::Instance->UserPowerButtonClicked(*power);
    } else if (&hit == pauseButton && !DialogManager::Instance->AreThereActiveDialogs()) {
        AudioManager::Instance->Play(FxType::UI_BUTTON_CLICK);
        DialogManager::Show<GamePauseDialog>();
    }
    Motions::PulseLightly(*this, hit);
}
