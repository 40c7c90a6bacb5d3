/*
 * Builds a dialog for one discounted pack and fills it from a table. Layout creates the widgets
 * with empty texts and binds them to the members, and Initialize then writes the chosen row of
 * OFFERS into them, so it needs the layout to be built first. The same row sets itemType, which a
 * tap on the buy button passes to the shop. The five bound parts start at scale 0 and stay unseen
 * until InAnimationEnded pops them in one after another.
 */
#include "events/offers/LimitedOfferDialog.h"

#include "core/app/ApplicationManager.h"
#include "core/assets/GlobalAssets.h"
#include "core/audio/AudioManager.h"
#include "core/motion/Decorations.h"
#include "events/common/EventMotions.h"
#include "events/common/EventParts.h"
#include "online/analytics/MorvexFirebase.h"
#include "online/shop/ShopManager.h"
#include "player/PlayerData.h"

namespace {

using enum ShopItemType;

struct Offer {
    ShopItemType product;
    // Only its prize picture is used. The price and the purchase go by `product`.
    ShopItemType fullPricePack;
    const char* discount;
    // Five lines parted by line breaks, in the order of LINE_ICONS; another order would put texts
    // beside the wrong icons.
    const char* description;
};

// The player's offer ID is the index into this table, so moving a row changes which pack an ID
// stands for.
constexpr std::array<Offer, PlayerData::OFFER_COUNT> OFFERS{{
    {PACK3_DISCOUNT, PACK3, "20% OFF",
     "1000 Coins\n15 Boosters\n20 Powers\nUnlimited Lives for 2h\nBolt & Cookie for 4h"},
    {PACK4_DISCOUNT, PACK4, "25% OFF",
     "2000 Coins\n24 Boosters\n32 Powers\nUnlimited Lives for 5h\nBolt & Cookie for 10h"},
    {PACK5_DISCOUNT, PACK5, "30% OFF",
     "4000 Coins\n45 Boosters\n60 Powers\nUnlimited Lives for 12h\nBolt & Cookie for 24h"},
    {PACK6_DISCOUNT, PACK6, "40% OFF",
     "8000 Coins\n90 Boosters\n120 Powers\nUnlimited Lives for 30h\nBolt & Cookie for 46h"},
}};

/// One for each line of a description.
constexpr const char* LINE_ICONS[] = {"icons/coin", "icons/boosters", "icons/powers", "icons/heart_infinite",
                                      "icons/timed_boosters"};

ui::Element WhatsInside(Ref<Text>& descriptionText)
{
    static constexpr float LINE_HEIGHT = 72;
    TextStyle style = kit::Engraved(50);
    // The line height is a multiple of the font size: 72 / 50 = 1.44 makes a text line as tall as
    // an icon, which keeps the two columns level. Five lines take 360 of the label's 380.
    style.lineHeight = LINE_HEIGHT / style.size;
    const ui::Elements icons =
        ui::Repeat(std::size(LINE_ICONS), [](int line) { return kit::Icon(LINE_ICONS[line], LINE_HEIGHT); });
    const ui::Element lines = ui::Label("", style).Size(560, 380).Align(ui::Anchor::Left).Name("Description");
    return kit::Panel({ui::Row({ui::Column(icons), lines.Bind(descriptionText)}).Gap(24)})
        .Padding({60, 54, 40, 54})
        .CatchTaps()
        .Add(kit::Pill("What's inside?", Tone::Orange).Scale(1.15f).Pin(ui::Anchor::Top, {0, -6}));
}

} // namespace

void LimitedOfferDialog::Initialize()
{
    // An ID outside the table makes `at` throw instead of reading past the end.
    const Offer& offer = OFFERS.at(PlayerData::Instance->ShopLimitedOfferRewardID());
    itemType = offer.product;
    discountText->SetText(offer.discount);
    rewardImage->sprite = GlobalAssets::GetShopPrizesIcon(offer.fullPricePack);
    descriptionText->SetText(offer.description);
    priceText->SetText(ShopManager::Instance->GetTextPrice(itemType));
    MorvexFirebase::LogPresentOffer(NameOf(itemType));
}

bool LimitedOfferDialog::HidesOnBackClicked() const
{
    // In any other scene the back button leaves the dialog open, and the player closes it with its
    // close button.
    return ApplicationManager::IsMenuScene();
}

ui::Element LimitedOfferDialog::Layout()
{
    const ui::Element pack = EventMotions::Warping(ui::Picture().Size(560, 448).Bind(rewardImage), warpAnimation);
    const ui::Element sticker =
        kit::Sticker("").Padding(34, 22).Scale(1.35f).At(330, 110).Name("Discount").Bind(discountText);
    const ui::Element buy =
        kit::Button("").Name("Buy").Width(500).Bind(priceText).OnClick(this, &LimitedOfferDialog::BuyClicked);
    // The indices follow the entrance, not the place on screen: the title, parts[0], pops in
    // before the "Today only!" line above it, parts[1]. The close button is not among the parts,
    // so it doesn't wait for them.
    return ui::Column({
                          ui::Stack({kit::Label("Today only!", 64)}).Scale(0).Bind(parts[1]),
                          ui::Stack({kit::Title("Limited Offer").FontSize(128)}).Scale(0).Bind(parts[0]),
                          ui::Stack({EventParts::Glory(900), pack, sticker}).Scale(0).Bind(parts[2]),
                          ui::Stack({WhatsInside(descriptionText)}).Scale(0).Bind(parts[3]),
                          ui::Stack({EventMotions::Warping(buy, buttonWarpAnimation)}).Scale(0).Bind(parts[4]),
                          CloseButton().Pin(ui::Anchor::TopRight, {-90, -90}),
                      })
        .Width(1080)
        .Padding(0, 30)
        .Gap(16)
        .ShrinkToFit();
}

void LimitedOfferDialog::InAnimationStarted()
{
    BaseDialog::InAnimationStarted();
    AudioManager::Instance->Play(FxType::DISCOUNT_LONG);
}

void LimitedOfferDialog::InAnimationEnded()
{
    BaseDialog::InAnimationEnded();
    const Sequence entry = Timeline();
    for (int index = 0; const Ref<Node>& part : parts) {
        // The parts start 0.4 s apart and take 0.6 s each, so they overlap: the first starts at 0,
        // the fifth at 1.6, and the entry ends at 2.2 s.
        entry.At(0.4 * index++, EventMotions::PopIn(*this, *part, 0.6, Ease::OutCirc));
    }
    // The warping of the pack and the buy button waits until the last part has reached its size.
    entry.OnComplete([this] {
        warpAnimation->SetEnabled(true);
        buttonWarpAnimation->SetEnabled(true);
    });
}

void LimitedOfferDialog::BuyClicked()
{
    ShopManager::Instance->BuyItem(itemType);
}
