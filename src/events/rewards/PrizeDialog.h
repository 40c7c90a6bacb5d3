/*
 * Declares the base for windows that show a prize without an opening step, with buttons and prize
 * supplied by the subclass.
 */
#pragma once

#include "events/rewards/RewardDialog.h"

/// A window that shows one prize, with nothing to open.
class PrizeDialog : public RewardDialog {
protected:
    // Each subclass decides whether going back closes the window. EventRewardDialog, whose prize
    // is already granted, passes true.
    explicit PrizeDialog(bool hidesOnBack) : RewardDialog({.inTime = 0.5, .outTime = 0.1, .hidesOnBack = hidesOnBack})
    {}

    ui::Element PrizeWindow(const ui::Elements& buttons);
    void ShowPrize(std::string_view heading, const Sprite& picture, std::string_view name);

private:
    void InAnimationStarted() override;
    void InAnimationEnded() override;

    Ref<Text> titleText;
    Ref<Text> nameText;
    Ref<Image> prizeImage;
    Ref<Node> sparks;
};
