/*
 * Shows the lives and the wait for the next one, and sells a refill for coins. Two events,
 * subscribed on awake, keep the labels current; the health handler sets healthFull, which tells
 * the countdown handler whether it may write to the label they share. A refill pays and goes on to
 * a level dialog, or leads to the shop when coins are short. The ways out differ between a level
 * and the menu.
 */
#include "menu/shop/MoreLivesDialog.h"

#include "core/app/ApplicationManager.h"
#include "core/audio/AudioManager.h"
#include "core/dialogs/DialogManager.h"
#include "core/screen/TransformUtils.h"
#include "core/util/Log.h"
#include "level/dialogs/LevelFailedDialog.h"
#include "level/dialogs/LevelPrepareDialog.h"
#include "menu/MenuManager.h"
#include "menu/pager/MenuScroll.h"
#include "menu/shop/ShopDialogInGame.h"
#include "online/backend/API.h"
#include "player/PlayerData.h"
#include "player/time/TimeManager.h"

namespace {

void Toast(const std::string& message)
{
    ApplicationManager::AnimateTxt(message, TransformUtils::PercentToXY(50, 10));
}

} // namespace

ui::Element MoreLivesDialog::Layout()
{
    const ui::Element heart = ui::Stack({
        kit::Icon("fx/rays", 560).Tint(kit::ShadesOf(Tone::Red).light).At(0, 0).Bind(starMask),
        kit::Icon("icons/heart", 290),
        kit::Label("", 140).Name("LifeCount").Size(190, 170).At(0, 10).Bind(lifeCountText),
    });
    // The price on the button is the same constant that Refill takes away, so the two can't drift
    // apart.
    const ui::Element refill = kit::ButtonOf(
        {kit::ButtonLabel("Refill"), kit::Icon("icons/coin", 92), kit::ButtonLabel(std::to_string(REFILL_PRICE))});
    return kit::Window("More Lives",
                       {
                           heart.Height(330),
                           kit::Inset({kit::Heading("Next life in", 52),
                                       kit::Countdown().Name("NextLifeTime").Bind(nextLifeTimeText)}),
                           refill.Name("Refill").Width(600).OnClick(this, &MoreLivesDialog::RefillClicked),
                           kit::Button("icons/video", "Watch Video", Tone::Blue)
                               .Size(600, 150)
                               .OnClick(this, &MoreLivesDialog::WatchAdClicked),
                       })
        .Add(kit::CloseButton().OnClick(this, &MoreLivesDialog::ExitClicked))
        .Bind(window);
}

void MoreLivesDialog::OnAwake()
{
    TimeManager::OnNextHealthTimeTextChanged.Subscribe(this, &MoreLivesDialog::OnNextHealthTimeTextChanged);
    PlayerData::OnHealthChanged.Subscribe(this, &MoreLivesDialog::OnHealthChanged);
    // Both handlers run once by hand, so that the labels are filled before an event comes. Health
    // goes first, because it sets the flag that the countdown handler reads; with full lives the
    // label then keeps saying FULL.
    OnHealthChanged();
    OnNextHealthTimeTextChanged();
    // Linear easing keeps the speed even where one turn of seven seconds meets the next.
    Animate(starMask).Turn(-360, 7).Eased(Ease::Linear).Forever();
}

void MoreLivesDialog::InAnimationStarted()
{
    BaseDialog::InAnimationStarted();
    // OnDestroyed clears the flag, not OnHide, so it stays set while the dialog animates out.
    NoMoreLivesDialogActive = true;
}

void MoreLivesDialog::OnHide()
{
    // The window stops taking input as soon as closing begins, so that its buttons don't act again
    // during the out animation.
    window->interactable = false;
}

void MoreLivesDialog::OnHealthChanged()
{
    const int health = PlayerData::Instance->GetHealth();
    Logs::Debug("Health: {}", health);
    // Health above the maximum counts as full too. Once it drops below, the next countdown event
    // writes over FULL.
    healthFull = health >= PlayerData::RENEW_MAX_HEALTH;
    if (healthFull) {
        nextLifeTimeText->SetText("FULL");
    }
    lifeCountText->SetText(std::to_string(health));
}

void MoreLivesDialog::OnNextHealthTimeTextChanged()
{
    if (!healthFull) {
        nextLifeTimeText->SetText(*TimeManager::NextHealthInString);
    }
}

void MoreLivesDialog::RefillClicked()
{
    // A refill is sold only at zero lives: a player with 1 life and 500 coins gets the message and
    // pays nothing, while one with 0 lives and 40 coins is sent to the shop.
    if (PlayerData::Instance->GetHealth() > 0) {
        Toast("You have some lives already!");
    } else if (PlayerData::Instance->HasCoins(REFILL_PRICE)) {
        Refill();
    } else {
        GoShopping();
    }
}

void MoreLivesDialog::Refill()
{
    PlayerData& player = *PlayerData::Instance;
    player.RemoveCoins(REFILL_PRICE);
    player.SetHealth(PlayerData::RENEW_MAX_HEALTH);
    player.RestartHealthRenewal();
    AudioManager::Instance->Play(FxType::LIVES_REFILL_SUCCESS);
    // Sent after the coins, the lives and the renewal have all been changed, so that the sync
    // follows the finished refill.
    Backend::API::SendPlayerSyncValues();
    if (ApplicationManager::IsGameScene()) {
        LevelFailedDialog::Reopen();
    } else {
        DialogManager::Show<LevelPrepareDialog>();
    }
    ApplicationManager::LogRefill();
    Hide();
}

void MoreLivesDialog::GoShopping()
{
    Hide();
    if (ApplicationManager::IsGameScene()) {
        // The opener passed here makes the shop show this dialog again when it closes.
        DialogManager::Show<ShopDialogInGame>(ShopOpenedFrom::MORE_LIVES_DIALOG);
    } else {
        // In the menu the shop is a page behind the dialogs, so their background has to go before
        // the pager moves there.
        DialogManager::Instance->HideDialogBackground();
        MenuManager::Instance->menuScroll->MoveTo(MenuModuleType::SHOP);
    }
}

void MoreLivesDialog::WatchAdClicked()
{
    if (!ApplicationManager::HasInternetConnection()) {
        Toast("No internet connection. Please try again in a few minutes!");
    } else if (healthFull) {
        Toast("You already have 5 lives!");
    }
}

void MoreLivesDialog::ExitClicked()
{
    // In a level the failed dialog has to return, or the player would be left without a next step.
    // In the menu, closing is enough.
    if (ApplicationManager::IsGameScene()) {
        LevelFailedDialog::Reopen();
    }
    Hide();
}
