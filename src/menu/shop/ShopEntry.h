#pragma once

#include "core/kit/Kit.h"
#include "core/types/ShopItemType.h"

/// A row of the shop: one product, with its price on the button that buys it.
class ShopEntry : public Component {
public:
    explicit ShopEntry(ShopItemType itemType) : itemType(itemType) {}

protected:
    virtual ui::Element Layout() = 0;
    virtual void FetchPrice();
    /// The row's own product, or its twin while the limited offer discounts it.
    ShopItemType ProductOnSale() const;
    ui::Element BuyButton();

    const ShopItemType itemType;

private:
    void Build() final;
    void OnCreated() final;
    void BuyClicked();

    Ref<Text> priceText;
};

class ShopEntry_Coins : public ShopEntry {
public:
    using ShopEntry::ShopEntry;

private:
    ui::Element Layout() override;
};

class ShopEntry_Pack : public ShopEntry {
public:
    using ShopEntry::ShopEntry;

private:
    ui::Element Layout() override;
    ui::Element Contents() const;
    void FetchPrice() override;
    void CheckDiscount();

    Ref<Node> shopDiscountLabel;
    Ref<Text> discountText;
};
