#pragma once

#include "events/rewards/RewardDialog.h"

class DailyBonusUIItem;
class PopButton;

/// The daily bonus as a pick of one card, which is paid at once. The menu hands out `OpenBoxDialog` instead.
class DailyBonusDialog : public RewardDialog {
public:
    DailyBonusDialog() : RewardDialog({.animation = DialogAnimationType::FADE, .inTime = 0.3, .outTime = 0.3}) {}

private:
    ui::Element Layout() override;
    void InAnimationStarted() override;
    void CardClicked(DailyBonusUIItem& card);
    void ClearTheTable(const DailyBonusUIItem& chosen);
    void ClaimButtonClicked();

    std::vector<Ref<DailyBonusUIItem>> cards;
    Ref<Node> table;
    Ref<Node> titleTexts;
    Ref<Text> descriptionText;
    Ref<PopButton> claimButton;
};
