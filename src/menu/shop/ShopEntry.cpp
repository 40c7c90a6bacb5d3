#include "menu/shop/ShopEntry.h"

#include "core/assets/GlobalAssets.h"
#include "core/effects/ParticlePresets.h"
#include "core/kit/Toned.h"
#include "online/shop/ShopManager.h"
#include "player/PlayerData.h"

#include <fmt/core.h>

namespace {

using enum ShopItemType;

struct Discount {
    ShopItemType row;
    ShopItemType product;
    const char* badge;
};

/// By the limited offer's id.
constexpr std::array<Discount, PlayerData::OFFER_COUNT> DISCOUNTS{{
    {PACK3, PACK3_DISCOUNT, "-20%"},
    {PACK4, PACK4_DISCOUNT, "-25%"},
    {PACK5, PACK5_DISCOUNT, "-30%"},
    {PACK6, PACK6_DISCOUNT, "-40%"},
}};

struct PackLook {
    Tone tone;
    float pictureScale;
    const char* saleText = nullptr;
};

constexpr PackLook PACK_LOOKS[] = {
    {Tone::Blue, 1.0f, "Sale"}, {Tone::Purple, 1.1f}, {Tone::Orange, 1.1f, "Most Popular"},
    {Tone::Blue, 1.2f},         {Tone::Purple, 1.3f}, {Tone::Yellow, 1.4f, "Best Value"},
};

const Discount* DiscountOf(ShopItemType row)
{
    const PlayerData& player = *PlayerData::Instance;
    const Discount& discount = DISCOUNTS.at(player.ShopLimitedOfferRewardID());
    return player.ShopLimitedOfferActive() && discount.row == row ? &discount : nullptr;
}

ui::Element Item(const char* icon, const std::string& amount)
{
    return ui::Column({kit::Icon(icon, 116), kit::Label(amount, 48).Size(124, 56).Margin({0, -16, 0, 0})});
}

} // namespace

void ShopEntry::FetchPrice()
{
    priceText->SetText(ShopManager::Instance->GetTextPrice(ProductOnSale()));
}

ShopItemType ShopEntry::ProductOnSale() const
{
    const Discount* discount = DiscountOf(itemType);
    return discount ? discount->product : itemType;
}

ui::Element ShopEntry::BuyButton()
{
    return kit::SmallButton("Buy").FontSize(56).Size(350, 132).Bind(priceText).OnClick(this, &ShopEntry::BuyClicked);
}

void ShopEntry::Build()
{
    ui::Mount(GetNode(), Layout().FillWidth());
}

void ShopEntry::OnCreated()
{
    ShopManager::OnShopInitialized.Subscribe(this, &ShopEntry::FetchPrice);
    PlayerData::OnLimitedOfferStateChanged.Subscribe(this, &ShopEntry::FetchPrice);
    FetchPrice();
}

void ShopEntry::BuyClicked()
{
    ShopManager::Instance->BuyItem(ProductOnSale());
}

ui::Element ShopEntry_Coins::Layout()
{
    const int size = static_cast<int>(itemType) - static_cast<int>(COINS1) + 1;
    const ui::Element pile = kit::Icon(fmt::format("icons/coins_{}", size), 196).Margin({20, -34, 14, -20});
    const ui::Element amount = kit::Title(std::to_string(ShopManager::GetCoinsCount(itemType))).FontSize(92);
    return kit::ListRow({pile.Add(kit::Particles(ParticlePresets::Glints(150))), amount, ui::Spring(), BuyButton()})
        .Height(184);
}

ui::Element ShopEntry_Pack::Layout()
{
    const PackLook& look = PACK_LOOKS[static_cast<int>(itemType)];
    const ui::Element prizes = ui::Stack({
        kit::Rays(400, look.tone),
        ui::Picture(GlobalAssets::GetShopPrizesIcon(itemType)).Width(280 * look.pictureScale).At(0, 8),
        kit::Particles(ParticlePresets::Sparkles(280)),
    });
    const ui::Element title = ui::Label(ShopManager::GetTitle(itemType), kit::Outlined(72, look.tone));
    const ui::Element card = ui::Column({
        kit::ListRow({prizes.Size(380, 280), Contents().Fill()}).Height(330),
        ui::Row({title, ui::Spring(), BuyButton()}).FillWidth().Padding({26, 0, 8, 0}),
    });
    if (look.saleText) {
        card.Add(kit::Pill(look.saleText, Tone::Red)
                     .FontSize(44)
                     .Height(76)
                     .Padding({30, 0, 30, 8})
                     .Rotate(6)
                     .Dock(ui::Anchor::TopLeft, {-10, 18}));
    }
    const ui::Element discount = kit::Sticker("").Name("Discount").Bind(shopDiscountLabel).Bind(discountText);
    return kit::Toned(card, "card", look.tone)
        .Padding({18, 18, 18, 28})
        .Gap(2)
        .Add(discount.Pin(ui::Anchor::BottomRight, {-436, 110}));
}

ui::Element ShopEntry_Pack::Contents() const
{
    // Boosters and powers come in the same number.
    const std::string each = fmt::format("x{}", ShopManager::GetBoostersCount(itemType));
    const ui::Element items = ui::Row({Item("icons/boosters", each), Item("icons/powers", each)});
    if (const std::string lives = ShopManager::GetInfiniteLivesTime(itemType); !lives.empty()) {
        items.Add(Item("icons/heart_infinite", lives));
    }
    items.Add(Item("icons/timed_boosters", ShopManager::GetTimedBoosterTime(itemType)));
    const ui::Element coins = kit::Title(fmt::format("x{}", ShopManager::GetCoinsCount(itemType))).FontSize(92);
    return ui::Column({ui::Row({kit::Icon("icons/coin", 104), coins}).Gap(8), items.Gap(4)}).Gap(4);
}

void ShopEntry_Pack::FetchPrice()
{
    ShopEntry::FetchPrice();
    CheckDiscount();
}

void ShopEntry_Pack::CheckDiscount()
{
    const Discount* discount = DiscountOf(itemType);
    shopDiscountLabel->SetActive(discount != nullptr);
    discountText->SetText(discount ? discount->badge : "");
}
