#include "menu/shop/ShopExtraOfferDialog.h"

#include "core/app/ApplicationManager.h"
#include "core/audio/AudioManager.h"
#include "core/effects/ParticlePresets.h"
#include "core/motion/Decorations.h"
#include "online/analytics/MorvexFirebase.h"
#include "online/shop/ShopManager.h"
#include "player/PlayerData.h"
#include "player/time/TimeManager.h"

namespace {

struct Offer {
    ShopItemType product;
    const char* picture;
    const char* description;
};

constexpr std::array<Offer, PlayerData::OFFER_COUNT> OFFERS{{
    {ShopItemType::EXTRA_OFFER_1, "pictures/offer_1", "5 Extra Lives\n2 Rockets\n2 Barrels\n2 Stars\n200 Coins"},
    {ShopItemType::EXTRA_OFFER_2, "pictures/offer_2", "6 Boomerangs\n6 Bowling Balls\n300 Coins"},
    {ShopItemType::EXTRA_OFFER_3, "pictures/offer_3", "Unlimited Lives for 2h\n5 Stars\n5 Wands\n150 Coins"},
    {ShopItemType::EXTRA_OFFER_4, "pictures/offer_4",
     "Unlimited Lives for 1h\n3 Wands\n3 Boomerangs\n3 Bowling Balls\n100 Coins"},
}};

const Offer& TodaysOffer()
{
    return OFFERS.at(PlayerData::Instance->ShopSpecialOfferRewardID());
}

} // namespace

bool ShopExtraOfferDialog::IsOnSale()
{
    const PlayerData& player = *PlayerData::Instance;
    return player.IsShopSpecialOfferTime() && !player.ShopSpecialOfferAlreadyPurchased() &&
           PlayerData::MeetsShopSpecialOfferRequirements();
}

Sprite ShopExtraOfferDialog::OfferPicture()
{
    return TodaysOffer().picture;
}

void ShopExtraOfferDialog::Initialize(ShopOpenedFrom opener)
{
    shopOpenedFrom = opener;
    itemType = TodaysOffer().product;
    priceText->SetText(ShopManager::Instance->GetTextPrice(itemType));
    icon->sprite = OfferPicture();
    description->SetText(TodaysOffer().description);
    Rearrange();
    MorvexFirebase::LogPresentOffer(NameOf(itemType));
}

bool ShopExtraOfferDialog::HidesOnBackClicked() const
{
    return ApplicationManager::IsMenuScene();
}

ui::Element ShopExtraOfferDialog::Layout()
{
    const ui::Element showcase = ui::Stack({
        kit::Rays(700),
        ui::Picture().Size(560, 448).At(0, 0).Scale(0).Bind(icon).Bind(wrapper),
        kit::Particles(ParticlePresets::Sparkles({620, 400})),
    });
    const ui::Element buy =
        kit::Button("Buy").Width(520).Bind(priceText).OnClick(this, &ShopExtraOfferDialog::BuyClicked);
    return kit::Window(kit::Ribbon("Special Offer!", Tone::Red).Scale(0).Bind(titleWrapper),
                       {
                           showcase.Size(560, 410),
                           kit::Inset({kit::Heading("", 54).Name("Description").Bind(description)}),
                           kit::Countdown().Name("TimeLeft").Bind(timeText),
                           ui::Stack({buy}).Scale(0).Bind(buyButton),
                       },
                       Tone::Yellow)
        .Add(CloseButton());
}

void ShopExtraOfferDialog::OnAwake()
{
    TimeManager::OnShopSpecialOfferTimeTextChanged.Subscribe(this,
                                                             &ShopExtraOfferDialog::OnSpecialOfferTimeTextChanged);
    OnSpecialOfferTimeTextChanged();
}

void ShopExtraOfferDialog::InAnimationStarted()
{
    ShopDialog::InAnimationStarted();
    AudioManager::Instance->Play(FxType::EXTRA_OFFER_SHOW);
}

void ShopExtraOfferDialog::InAnimationEnded()
{
    ShopDialog::InAnimationEnded();
    Unveil(*wrapper);
    Animate(titleWrapper).Scale(1.0f, 0.5).Eased(Ease::OutSine).Delayed(0.2);
    Animate(buyButton).Scale(1.0f, 0.7).Eased(Ease::OutSine).Delayed(0.3).OnComplete([this] {
        buyButton->Add<FloatingWarpAnimation>();
    });
}

void ShopExtraOfferDialog::OnSpecialOfferTimeTextChanged()
{
    timeText->SetText(*TimeManager::NextShopSpecialOfferString);
}

void ShopExtraOfferDialog::BuyClicked()
{
    ShopManager::Instance->BuyItem(itemType);
}
