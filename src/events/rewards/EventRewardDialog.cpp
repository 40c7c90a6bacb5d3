/*
 * Shows the picture and name of a server prize and closes on Continue. No balance is changed here;
 * the coins are kept only for the menu's animation.
 */
#include "events/rewards/EventRewardDialog.h"

#include "events/rewards/ServerPrize.h"
#include "menu/MenuManager.h"

void EventRewardDialog::Initialize(Backend::PendingRewardType rewardType)
{
    const ServerPrize& prize = ServerPrize::Of(rewardType);
    coins = prize.coins;
    ShowPrize("You Won!", prize.picture, prize.name);
}

ui::Element EventRewardDialog::Layout()
{
    return PrizeWindow({
        kit::Paragraph("Well played! Here is your event reward."),
        kit::Button("Continue").OnClick(this, &EventRewardDialog::ContinueClicked),
    });
}

void EventRewardDialog::ContinueClicked()
{
    // The claim is taken first, even for a prize without coins, and the dialog hides whatever the
    // outcome.
    if (TakeClaim() && coins > 0) {
        MenuManager::QueueCoinsAnimation(coins);
    }
    Hide();
}
