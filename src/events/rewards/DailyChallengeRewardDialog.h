#pragma once

#include "events/rewards/PrizeDialog.h"

/// Hands over coins, on Continue or doubled after a video.
class DailyChallengeRewardDialog : public PrizeDialog {
public:
    static constexpr int CHALLENGE_COINS = 100;

    DailyChallengeRewardDialog() : PrizeDialog(false) {}

    /// The coins of the daily challenge, which stay pending until they are paid.
    void Initialize();
    void Initialize(const std::string& title, int coins, bool doubleAvailableByAd);

private:
    ui::Element Layout() override;
    void OnAwake() override;
    void ContinueClicked();
    void DoubleByAdClicked();
    void OnVideoReward();
    void Pay(int coins);

    int coinsToAdd = CHALLENGE_COINS;
    bool isChallenge = false;
    Ref<Node> doubleAdWrapper;
};
