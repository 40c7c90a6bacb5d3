#pragma once

#include "menu/shop/ShopDialog.h"

class ShopList;

/// The shop inside a level: a few rows at first, and the rest on request.
class ShopDialogInGame : public ShopDialog {
public:
    ShopDialogInGame()
        : ShopDialog({.animation = DialogAnimationType::MOVE_FROM_RIGHT_TO_RIGHT, .inTime = 0.8, .outTime = 0.8})
    {}

    void Initialize(ShopOpenedFrom opener) { shopOpenedFrom = opener; }

private:
    ui::Element Layout() override;
    void OnAwake() override;
    void InAnimationStarted() override;
    void InAnimationEnded() override;
    void OutAnimationStarted() override;

    void ScaleSpecialOfferButton(float scale, double seconds);
    void MoreOffersClicked();
    void ExtraOfferClicked();

    Ref<ShopList> list;
    Ref<Node> moreOffersButton;
    Ref<Node> shopkeeper;
    Ref<Node> specialOfferButton;
};
