/*
 * Shows a coin prize and pays it once, either plainly on Continue or doubled after a rewarded
 * video. Both ways end in Pay, which asks TakeClaim before it touches the balance. Initialize
 * needs the layout built, since it shows or hides the double button bound there.
 */
#include "events/rewards/DailyChallengeRewardDialog.h"

#include "menu/MenuManager.h"
#include "online/ads/AdManager.h"
#include "player/PlayerData.h"

#include <fmt/format.h>

void DailyChallengeRewardDialog::Initialize()
{
    // Only this overload marks the prize as the daily challenge's, so other prizes leave the
    // pending flag alone.
    isChallenge = true;
    Initialize("Challenge Completed!", CHALLENGE_COINS, false);
}

void DailyChallengeRewardDialog::Initialize(const std::string& title, int coins, bool doubleAvailableByAd)
{
    coinsToAdd = coins;
    doubleAdWrapper->SetActive(doubleAvailableByAd);
    // Fewer than 100 coins get the smaller picture; 100 itself gets the larger one.
    ShowPrize(title, coins < CHALLENGE_COINS ? "icons/coins_2" : "icons/coins_4", fmt::format("{} Coins", coins));
}

ui::Element DailyChallengeRewardDialog::Layout()
{
    return PrizeWindow({
        kit::Button("icons/video", "Double it!", Tone::Purple)
            .Name("Double")
            .Width(560)
            .OnClick(this, &DailyChallengeRewardDialog::DoubleByAdClicked)
            .Bind(doubleAdWrapper),
        kit::Button("Continue").Width(560).OnClick(this, &DailyChallengeRewardDialog::ContinueClicked),
    });
}

void DailyChallengeRewardDialog::OnAwake()
{
    AdManager::OnVideoReward.Subscribe(this, &DailyChallengeRewardDialog::OnVideoReward);
}

void DailyChallengeRewardDialog::ContinueClicked()
{
    Pay(coinsToAdd);
}

void DailyChallengeRewardDialog::DoubleByAdClicked()
{
    AdManager::Instance->ShowRewardedVideoFor(RewardedAdType::FREE_GOLD_DOUBLE);
}

void DailyChallengeRewardDialog::OnVideoReward()
{
    // One that waits in the queue has not asked for the video.
    if (IsActive() && AdManager::Instance->rewardedAdType == RewardedAdType::FREE_GOLD_DOUBLE) {
        // The whole doubled sum is paid here, not an extra on top of an earlier payment: 100 coins
        // become 200.
        Pay(2 * coinsToAdd);
    }
}

void DailyChallengeRewardDialog::Pay(int coins)
{
    // Continue and the video's reward can both arrive. When the claim is refused, nothing is paid
    // or queued.
    if (!TakeClaim()) {
        return;
    }
    if (isChallenge) {
        PlayerData::Instance->SetDailyChallengeRewardPending(false);
    }
    PlayerData::Instance->AddCoins(coins);
    MenuManager::QueueCoinsAnimation(coins);
    Hide();
}
