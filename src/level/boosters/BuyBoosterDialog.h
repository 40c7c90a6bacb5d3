#pragma once

#include "core/dialogs/BaseDialog.h"
#include "core/types/BoosterType.h"
#include "core/types/UserPowerType.h"

/// The boosters in the order of `BoosterType`, then the powers in the order of `UserPowerType`.
enum class BuyBoosterDialogType { ROCKET, BARREL, STAR, WAND, BOOMERANG, BOWLINGBALL, SHUFFLE };
enum class BoosterDialogOpenedFrom { USER_POWER_CLICK, LEVEL_PREPARED_DIALOG, LEVEL_FAILED_DIALOG };

/// Sells three of a booster or power for coins, and then brings back the dialog that opened it.
class BuyBoosterDialog : public BaseDialog {
public:
    BuyBoosterDialog() : BaseDialog({.inTime = 0.3, .outTime = 0.1}) {}

    static BuyBoosterDialogType TypeOf(BoosterType booster);
    static BuyBoosterDialogType TypeOf(UserPowerType power);

    void Initialize(BoosterDialogOpenedFrom opener, BuyBoosterDialogType type);

private:
    ui::Element Layout() override;
    void InAnimationStarted() override;
    void BuyClicked();
    void ExitClicked();
    void Deliver() const;
    void OpenShop() const;
    void ReopenOpener() const;

    BoosterDialogOpenedFrom openedFrom = BoosterDialogOpenedFrom::USER_POWER_CLICK;
    BuyBoosterDialogType dialogType = BuyBoosterDialogType::ROCKET;
    Ref<Text> title;
    Ref<Text> description;
    Ref<Text> priceText;
    Ref<Image> picture;
};
