#pragma once

#include "core/types/ShopItemType.h"
#include "menu/shop/ShopDialog.h"

/// The special offer of the day.
class ShopExtraOfferDialog : public ShopDialog {
public:
    ShopExtraOfferDialog() : ShopDialog({.inTime = 0.2, .outTime = 0.1}) {}

    /// It is an offer day, and the player may still buy.
    static bool IsOnSale();
    /// The picture of today's offer.
    static Sprite OfferPicture();

    void Initialize(ShopOpenedFrom opener);
    bool HidesOnBackClicked() const override;

private:
    ui::Element Layout() override;
    void OnAwake() override;
    void InAnimationStarted() override;
    void InAnimationEnded() override;

    void OnSpecialOfferTimeTextChanged();
    void BuyClicked();

    Ref<Node> wrapper;
    Ref<Node> titleWrapper;
    Ref<Node> buyButton;
    Ref<Image> icon;
    Ref<Text> description;
    Ref<Text> priceText;
    Ref<Text> timeText;
    ShopItemType itemType = ShopItemType::EXTRA_OFFER_1;
};
