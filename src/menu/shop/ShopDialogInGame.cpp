/*
 * Runs the shop as a dialog over a level, with a short list at first and the full one on request.
 * On awake it sets up the offer, picks the row order and the number of rows, and then decides
 * whether the shopkeeper has room. The offer button pops up after the dialog has slid in and
 * shrinks as it leaves. Going on to the offer dialog hands over the opener, so that the visit
 * still ends where it began.
 */
#include "menu/shop/ShopDialogInGame.h"

#include "core/audio/AudioManager.h"
#include "core/dialogs/DialogManager.h"
#include "core/motion/Decorations.h"
#include "core/util/PlatformUtils.h"
#include "menu/shop/ShopExtraOfferDialog.h"
#include "menu/shop/ShopList.h"
#include "online/analytics/MorvexFirebase.h"
#include "player/PlayerData.h"
#include "player/time/TimeManager.h"

namespace {

/// Three where they fit. Two of a paying player's first three are tall.
int RowsAtFirst(bool paying)
{
    const AspectRatio shape = PlatformUtils::GetAspectRatio();
    // The whole condition is tested before the choice. On a 2:3 screen a paying player starts with
    // 1 row and others with 3; on 3:4 everyone starts with 1.
    return shape == AspectRatio::RATIO_3_4 || (paying && shape == AspectRatio::RATIO_2_3) ? 1 : 3;
}

/// Fills the room under the short list.
ui::Element Shopkeeper()
{
    const ui::Element bird = kit::Icon("pictures/mascot_waving", 300).With<FloatingWarpAnimation>();
    return ui::Row({kit::Icon("icons/coins_4", 210), bird, kit::Icon("icons/coins_6", 210)})
        .Align(ui::Anchor::Bottom)
        .Behind(kit::Rays(900, Tone::Night));
}

} // namespace

ui::Element ShopDialogInGame::Layout()
{
    const ui::Element more = kit::Button("More Offers", Tone::Orange).Height(150).Bind(moreOffersButton);
    const ui::Element offer = ui::Stack({
        kit::Icon("kit/medallion", 170).Add(kit::Icon("icons/event_special_offer", 124)),
        kit::Pill("Offer!", Tone::Red).At(0, -76),
    });
    return ui::Stack({
                         kit::Backdrop().CatchTaps(),
                         Shopkeeper().Dock(ui::Anchor::Bottom, {0, 20}).Bind(shopkeeper),
                         ShopList::Describe(list, ui::Stack().Collapsed(),
                                            more.OnClick(this, &ShopDialogInGame::MoreOffersClicked))
                             .Margin({0, 180, 0, 0}),
                         ShopList::Awning(),
                         kit::Ribbon("Shop").Width(640).Dock(ui::Anchor::Top, {0, -28}),
                         kit::Pressable(offer)
                             .Name("SpecialOffer")
                             .Pin(ui::Anchor::TopLeft, {112, -104})
                             .Bind(specialOfferButton)
                             .OnClick(this, &ShopDialogInGame::ExtraOfferClicked),
                         CloseButton().Pin(ui::Anchor::TopRight, {-100, -104}),
                     })
        .Fill();
}

void ShopDialogInGame::OnAwake()
{
    // Has to come before the question whether the offer is on sale.
    TimeManager::Instance->InitializeShopSpecialOffer();
    specialOfferButton->SetActive(ShopExtraOfferDialog::IsOnSale());
    // Starts at nothing, so that the button can grow when the dialog has arrived.
    specialOfferButton->SetScale(0);

    const bool paying = PlayerData::Instance->IsPayingUser();
    if (paying) {
        // The row order is chosen before the rows are shown, and both come before the overlap test
        // below, which depends on where the list puts its button.
        list->UsePayingLayout();
    }
    list->ShowRows(RowsAtFirst(paying));
    // On a screen where the picture would run into the More Offers button, the picture gives way.
    shopkeeper->SetActive(!shopkeeper->WorldRect().Overlaps(moreOffersButton->WorldRect()));
}

void ShopDialogInGame::InAnimationStarted()
{
    ShopDialog::InAnimationStarted();
    MorvexFirebase::LogViewItem("shop_game");
}

void ShopDialogInGame::InAnimationEnded()
{
    ShopDialog::InAnimationEnded();
    ScaleSpecialOfferButton(1, 0.8);
}

void ShopDialogInGame::OutAnimationStarted()
{
    ShopDialog::OutAnimationStarted();
    // Takes 0.3 seconds of the 0.8 that the dialog needs to leave, so the button is gone well
    // before the end.
    ScaleSpecialOfferButton(0, 0.3);
}

void ShopDialogInGame::ScaleSpecialOfferButton(float scale, double seconds)
{
    // With no offer on sale the button is inactive, and the sound is skipped along with the
    // motion.
    if (specialOfferButton->IsActiveSelf()) {
        AudioManager::Instance->Play(FxType::UI_POP_2);
        // Closing early can catch the button still growing. The old tween is stopped so that two
        // don't pull the scale in different directions.
        KillTweens(specialOfferButton);
        Animate(specialOfferButton).Scale(scale, seconds).Eased(Ease::OutBack);
    }
}

void ShopDialogInGame::MoreOffersClicked()
{
    moreOffersButton->SetActive(false);
    // The full list needs the room that the shopkeeper was filling.
    shopkeeper->SetActive(false);
    list->ShowRows(ShopList::ROW_COUNT);
}

void ShopDialogInGame::ExtraOfferClicked()
{
    // The opener is passed on before HideDialog(true) clears it. A visit that began at the
    // more-lives dialog returns there from the offer, and this shop doesn't bring it back as well.
    DialogManager::Show<ShopExtraOfferDialog>(shopOpenedFrom);
    MorvexFirebase::LogOfferClicked();
    HideDialog(true);
}
