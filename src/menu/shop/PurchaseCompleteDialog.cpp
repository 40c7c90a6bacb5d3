/*
 * Thanks the player for a purchase with a title, a picture and fireworks. The layout starts the
 * animated parts at scale zero, Initialize fills in what was bought, and the end of the in
 * animation brings the parts in one after another. Name and picture come from the product's kind
 * and, for some kinds, from its place within a run of product types.
 */
#include "menu/shop/PurchaseCompleteDialog.h"

#include "core/assets/GlobalAssets.h"
#include "core/audio/AudioManager.h"
#include "core/effects/Firework.h"
#include "menu/MenuManager.h"
#include "online/shop/ShopProducts.h"

#include <fmt/core.h>

namespace {

struct Presentation {
    std::string name;
    Sprite picture;
};

int PlaceAfter(ShopItemType first, const ShopProduct& product)
{
    // Counts from zero, and holds only while the types of a group are numbered in sequence: COINS3
    // is 2 places after COINS1.
    return static_cast<int>(product.type) - static_cast<int>(first);
}

std::optional<Presentation> PresentationOf(const ShopProduct& product)
{
    using enum ShopItemType;
    switch (product.kind) {
    case ShopProductKind::PACK: return {{std::string(product.title), GlobalAssets::GetShopPrizesIcon(product.type)}};
    case ShopProductKind::DISCOUNTED_PACK:
        // A discounted pack borrows the look of the full-price pack at the same distance: one
        // place after PACK3_DISCOUNT leads to one place after PACK3. Both runs must keep the same
        // order, and each discounted pack needs a counterpart that FindProduct can find.
        return PresentationOf(
            *FindProduct(ShopItemType{static_cast<int>(PACK3) + PlaceAfter(PACK3_DISCOUNT, product)}));
    case ShopProductKind::COINS:
        // The picture names count from 1 and the places from 0, so COINS1 gets icons/coins_1.
        return {{fmt::format("Coins Pack ({})", product.goods.coins),
                 fmt::format("icons/coins_{}", PlaceAfter(COINS1, product) + 1)}};
    case ShopProductKind::EXTRA_OFFER:
        return {{"Extra Pack", fmt::format("pictures/offer_{}", PlaceAfter(EXTRA_OFFER_1, product) + 1)}};
    default: return std::nullopt;
    }
}

} // namespace

void PurchaseCompleteDialog::Initialize(std::string_view productName, ShopOpenedFrom opener)
{
    // Stored before the lookup, so that the opener comes back on closing even if the product isn't
    // found.
    shopOpenedFrom = opener;
    const ShopProduct* product = FindProduct(productName);
    // Without a presentation the title stays empty, the mascot from the layout remains as the
    // picture, and no coins are queued.
    if (const auto presentation = product ? PresentationOf(*product) : std::nullopt) {
        itemTitle->SetText(presentation->name);
        icon->sprite = presentation->picture;
        MenuManager::QueueCoinsAnimation(product->goods.coins);
    }
}

ui::Element PurchaseCompleteDialog::Layout()
{
    const ui::Element picture = ui::Picture("pictures/mascot_happy").Size(560, 448).Scale(0).Bind(icon);
    const ui::Element message = ui::Column({
        kit::Ribbon("Purchase Complete!").Width(980).Scale(0).Bind(staticTitle),
        ui::Stack({kit::Rays(1000), picture}),
        kit::Title("").Name("ItemTitle").FontSize(100).Size(960, 140).Scale(0).Bind(itemTitle),
        kit::Label("Thanks for playing!", 64).Scale(0).Bind(thanksForPlaying),
        ui::Space(20),
        kit::Button("Continue").OnClick(this, &PurchaseCompleteDialog::Hide),
    });
    return ui::Stack({message.Gap(24), ui::Stack().With<FireworkDisplay>().Bind(fireworks)}).Fill();
}

void PurchaseCompleteDialog::InAnimationEnded()
{
    ShopDialog::InAnimationEnded();
    AudioManager::Instance->Play(FxType::PURCHASE_COMPLETE);
    // Unveil grows the picture while Raise moves it, so the two can run at the same time.
    Unveil(icon->GetNode());
    Raise(icon->GetNode(), 150);
    Animate(staticTitle).Scale(1.0f, 0.6).Eased(Ease::OutElastic).Delayed(0.2);
    Animate(itemTitle).Scale(1.0f, 0.9).Eased(Ease::OutElastic).Delayed(0.4);
    Raise(*thanksForPlaying, 100).Delayed(1);
    // The text starts to rise after 1 second but to grow after 1.2, so the first part of its climb
    // is unseen.
    Animate(thanksForPlaying).Scale(1.0f, 1).Delayed(1.2);
    fireworks->Launch(0.8, Ease::OutQuad);
}

Tween PurchaseCompleteDialog::Raise(Node& node, float distance)
{
    // The node drops at once, even if the caller delays the returned tween. From a height of 50
    // and a distance of 150 it starts at -100 and climbs back to 50.
    const Vec2 place = node.LocalPosition();
    node.SetLocalPosition(place - Vec2(0, distance));
    return Animate(node).LocalMove(place, 1);
}
