#pragma once

#include "core/dialogs/BaseDialog.h"
#include "core/types/ShopItemType.h"

class FloatingWarpAnimation;

/// Sells today's discounted pack. The store hides it after a purchase.
class LimitedOfferDialog : public BaseDialog {
public:
    LimitedOfferDialog() : BaseDialog({.inTime = 0.2, .outTime = 0.1}) {}

    void Initialize();
    bool HidesOnBackClicked() const override;

private:
    ui::Element Layout() override;
    void InAnimationStarted() override;
    void InAnimationEnded() override;
    void BuyClicked();

    ShopItemType itemType = ShopItemType::PACK3_DISCOUNT;
    /// In the order in which they pop in.
    std::array<Ref<Node>, 5> parts;
    Ref<FloatingWarpAnimation> warpAnimation;
    Ref<FloatingWarpAnimation> buttonWarpAnimation;
    Ref<Image> rewardImage;
    Ref<Text> priceText;
    Ref<Text> descriptionText;
    Ref<Text> discountText;
};
