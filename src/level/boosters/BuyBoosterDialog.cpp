/*
 * Shows one offer and trades coins for a pack of it. Initialize picks the offer and remembers who
 * opened the dialog, and the buttons later act on those two values. A purchase goes through
 * payment, delivery and the return to the opener, while a lack of coins leads to the shop instead.
 * Boosters and powers share one enum, whose number serves as the row in the offer table and is
 * split up again on delivery.
 */
#include "level/boosters/BuyBoosterDialog.h"

#include "core/app/ApplicationManager.h"
#include "core/assets/GlobalAssets.h"
#include "core/audio/AudioManager.h"
#include "core/dialogs/DialogManager.h"
#include "core/kit/Kit.h"
#include "core/motion/Decorations.h"
#include "engine/draw/Image.h"
#include "level/boosters/CoinParts.h"
#include "level/dialogs/LevelFailedDialog.h"
#include "level/dialogs/LevelPrepareDialog.h"
#include "level/powers/UserPowerManager.h"
#include "menu/MenuManager.h"
#include "menu/pager/MenuScroll.h"
#include "menu/shop/ShopDialogInGame.h"
#include "player/PlayerData.h"

namespace {

// Used both for the label on the picture and for the delivery, so what is shown and what is given
// stay equal.
constexpr int ITEMS_PER_PACK = 3;

struct Offer {
    RewardType item;
    const char* title;
    const char* description;
    int price;
};

/// In the order of `BuyBoosterDialogType`.
constexpr Offer OFFERS[] = {
    {RewardType::ROCKET, "Rocket", "Destroys everything in a one row or column!", 100},
    {RewardType::BARREL, "Barrel", "Creates a blast on all surrounding tiles!", 150},
    {RewardType::STAR, "Star", "Removes all blocks with the same color!", 200},
    {RewardType::WAND, "Magic Wand", "Destroys one item on the board!", 200},
    {RewardType::BOOMERANG, "Boomerang", "Destroys all items in one row!", 400},
    {RewardType::BOWLING_BALL, "Bowling Ball", "Destroys all items in one column!", 400},
    {RewardType::SHUFFLE, "Shuffle", "Changes position of all cubes!", 100},
};

const Offer& OfferOf(BuyBoosterDialogType type)
{
    return OFFERS[static_cast<int>(type)];
}

} // namespace

BuyBoosterDialogType BuyBoosterDialog::TypeOf(BoosterType booster)
{
    return static_cast<BuyBoosterDialogType>(booster);
}

// Powers come after the boosters, so their number is shifted by the booster count: with three
// boosters, power 1 becomes 4, BOOMERANG. Deliver takes the same shift off again.
BuyBoosterDialogType BuyBoosterDialog::TypeOf(UserPowerType power)
{
    return static_cast<BuyBoosterDialogType>(BOOSTER_TYPE_COUNT + static_cast<int>(power));
}

// Texts and picture start empty and are only bound here, because the offer is not known until
// Initialize.
ui::Element BuyBoosterDialog::Layout()
{
    return kit::Window(kit::Ribbon("").Bind(title),
                       {
                           ui::Stack({
                                         kit::Rays(600).At(0, 0),
                                         kit::Icon({}, 290).With<FloatingWarpAnimation>().Bind(picture),
                                         kit::Title(fmt::format("x{}", ITEMS_PER_PACK)).At(170, -115),
                                     })
                               .Height(380),
                           kit::Paragraph("", 52).Height(130).Bind(description),
                           CoinParts::PriceButton("Buy", priceText).OnClick(this, &BuyBoosterDialog::BuyClicked),
                       })
        .Add(kit::CloseButton().OnClick(this, &BuyBoosterDialog::ExitClicked))
        .Add(CoinParts::Balance());
}

// Writes to the nodes that Layout binds, so the layout must be built before this is called.
void BuyBoosterDialog::Initialize(BoosterDialogOpenedFrom opener, BuyBoosterDialogType type)
{
    openedFrom = opener;
    dialogType = type;
    const Offer& offer = OfferOf(type);
    title->SetText(offer.title);
    description->SetText(offer.description);
    priceText->SetText(std::to_string(offer.price));
    picture->sprite = GlobalAssets::GetRewardIcon(offer.item);
}

void BuyBoosterDialog::InAnimationStarted()
{
    BaseDialog::InAnimationStarted();
    AudioManager::Instance->Play(FxType::INGAME_SHOP_1);
}

void BuyBoosterDialog::BuyClicked()
{
    const int price = OfferOf(dialogType).price;
    Hide();
    AudioManager::Instance->Play(FxType::INGAME_SHOP_1);
    // The coins are checked before anything is charged or delivered. On this path the opener is
    // not brought back here, and the purchase is not tried again.
    if (!PlayerData::Instance->HasCoins(price)) {
        OpenShop();
        return;
    }
    AudioManager::Instance->Play(FxType::LIVES_REFILL_SUCCESS);
    PlayerData::Instance->RemoveCoins(price);
    Deliver();
    ReopenOpener();
}

void BuyBoosterDialog::ExitClicked()
{
    Hide();
    ReopenOpener();
}

void BuyBoosterDialog::Deliver() const
{
    const int index = static_cast<int>(dialogType);
    if (index < BOOSTER_TYPE_COUNT) {
        PlayerData::Instance->AddBooster(static_cast<BoosterType>(index), ITEMS_PER_PACK);
    } else {
        PlayerData::Instance->AddUserPower(static_cast<UserPowerType>(index - BOOSTER_TYPE_COUNT), ITEMS_PER_PACK);
    }
    // The stock changes with or without a power manager; where there is one, it has to reload the
    // counts to match.
    if (UserPowerManager::Instance) {
        UserPowerManager::Instance->ReloadBoostersCounts();
    }
}

void BuyBoosterDialog::OpenShop() const
{
    // In the menu the shop is a page and not a dialog. Nothing is shown in place of this window,
    // so the dialog background is hidden here.
    if (ApplicationManager::IsMenuScene()) {
        MenuManager::Instance->menuScroll->MoveTo(MenuModuleType::SHOP);
        DialogManager::Instance->HideDialogBackground();
        return;
    }
    // Only a lost level is passed on to the shop; the other openers reach it as NONE.
    const bool afterLoss = openedFrom == BoosterDialogOpenedFrom::LEVEL_FAILED_DIALOG;
    DialogManager::Show<ShopDialogInGame>(afterLoss ? ShopOpenedFrom::LEVEL_FAILED_DIALOG : ShopOpenedFrom::NONE);
}

void BuyBoosterDialog::ReopenOpener() const
{
    switch (openedFrom) {
    case BoosterDialogOpenedFrom::LEVEL_PREPARED_DIALOG: DialogManager::Show<LevelPrepareDialog>(); break;
    case BoosterDialogOpenedFrom::LEVEL_FAILED_DIALOG: LevelFailedDialog::Reopen(); break;
    // A click on a power leaves no dialog to bring back.
    case BoosterDialogOpenedFrom::USER_POWER_CLICK: break;
    }
}
