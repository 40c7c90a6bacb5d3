#pragma once

#include "menu/shop/ShopDialog.h"

#include <array>

class FireworkDisplay;

/// The thank-you after a purchase.
class PurchaseCompleteDialog : public ShopDialog {
public:
    PurchaseCompleteDialog() : ShopDialog({.inTime = 0.3, .outTime = 0.1, .hidesOnBack = true}) {}

    /// Takes the product's id. In the menu, its coins fly to the top bar afterwards.
    void Initialize(std::string_view productName, ShopOpenedFrom opener);

private:
    ui::Element Layout() override;
    void InAnimationEnded() override;
    /// Brings a node up to its place from that far below.
    Tween Raise(Node& node, float distance);

    Ref<Image> icon;
    Ref<Text> itemTitle;
    Ref<Node> staticTitle;
    Ref<Node> thanksForPlaying;
    Ref<FireworkDisplay> fireworks;
};
