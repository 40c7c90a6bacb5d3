#pragma once

#include "events/common/PopButton.h"
#include "events/rewards/RewardDialog.h"

class RewardUI;

/// What the boxes, chests and gifts have in common: something wrapped is opened, its rewards fly out, and only Claim
/// closes the dialog.
class OpeningDialog : public RewardDialog {
protected:
    static constexpr double BUTTON_TIME = 0.3;
    static constexpr double OPEN_BUTTON_TIME = 0.35;
    static constexpr double SHRINK_TIME = 0.2;
    /// From Claim to the start of the exit.
    static constexpr double FAREWELL_TIME = 1;

    explicit OpeningDialog(DialogAnimationType animation = DialogAnimationType::INSTANT_AND_SCALE)
        : RewardDialog({.animation = animation, .inTime = 0.3, .outTime = 0.1})
    {}

    /// The whole screen: these parts, between the title and the buttons.
    ui::Element Stage(const ui::Elements& parts);
    /// Lowers the title from above the screen, to that height in percent.
    void DropTitle(float percent);
    void OfferClaim() { claimButton->Offer(BUTTON_TIME); }

    /// A curve through the world that a card flies along.
    struct Flight {
        Vec2 control;
        Vec2 target;
        float seconds;
    };
    /// The card's growth is the caller's.
    Routine RevealUIItem1(Ref<RewardUI> card, Flight flight);
    /// Stills the card, and returns the tween that shrinks it away.
    Tween Dismiss(RewardUI& card);
    static void Poof(RewardUI& card);

    /// Each runs at most once.
    virtual void Open() {}
    virtual void Claim() = 0;
    virtual void OnCardLanded() {}

    Ref<Text> titleText;
    Ref<PopButton> openButton;

private:
    void OpenButtonClicked();
    void ClaimButtonClicked();

    Ref<Node> title;
    Ref<FloatingWarpAnimation> titleWarp;
    Ref<PopButton> claimButton;
    bool opened = false;
};
