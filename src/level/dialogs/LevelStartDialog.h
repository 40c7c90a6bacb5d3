#pragma once

#include "core/dialogs/BaseDialog.h"
#include "core/types/RewardType.h"
#include "level/boosters/BuyBoosterDialog.h"

class BoosterSelector;

/// What the two dialogs that start an attempt share: the boosters, the timed powers' badges, the check for a life,
/// and the offer of free boosters for a video.
class LevelStartDialog : public BaseDialog {
protected:
    LevelStartDialog(const DialogSettings& settings, BoosterDialogOpenedFrom identity)
        : BaseDialog(settings), identity(identity)
    {}

    ui::Element Boosters();
    /// The main button, between the badges of the timed powers that are running.
    ui::Element PlayRow(std::string text);
    /// Hangs under a window, hidden until `ShowAdOffer`.
    ui::Element PlayWithAdButton();

    static bool IsAdOfferAllowed();
    void ShowAdOffer();
    virtual void PlayWithAdClicked();

    Ref<Node> playWithAdButton;

private:
    struct TimedPowerBadge {
        Ref<Node> root;
        Ref<Text> timeText;
    };

    virtual void StartLevel() = 0;

    static ui::Element Badge(RewardType power, TimedPowerBadge& badge);

    void OnAwake() override;
    void BoosterClicked(BoosterType type);
    void PlayClicked();
    void RefreshTimedPowers();
    void CycleAdPrizes();
    void OnVideoReward();
    /// Past the last level, outside the trial, it closes.
    bool HasLevelToPlay();
    /// Without a life it gives way to the dialog that sells them.
    bool RequireLife();

    BoosterDialogOpenedFrom identity;
    std::array<Ref<BoosterSelector>, BOOSTER_TYPE_COUNT> selectors;
    TimedPowerBadge cookieBadge;
    TimedPowerBadge boltBadge;
    Ref<Node> playWithAdItems;
    Ref<Image> playWithAdItemIcon1;
    Ref<Image> playWithAdItemIcon2;
};
