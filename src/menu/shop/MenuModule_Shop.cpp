/*
 * Shows the shop as a menu page, with a special offer banner that comes and goes. The layout
 * starts with the banner collapsed and its picture empty, and the first frame fills both in once
 * the offer has been set up. The update methods are public so that they can run again after a
 * purchase changes the offer or makes the player a paying one.
 */
#include "menu/shop/MenuModule_Shop.h"

#include "core/dialogs/DialogManager.h"
#include "core/motion/Decorations.h"
#include "menu/shop/ShopExtraOfferDialog.h"
#include "menu/shop/ShopList.h"
#include "online/analytics/MorvexFirebase.h"
#include "player/PlayerData.h"
#include "player/time/TimeManager.h"

void MenuModule_Shop::UpdateSpecialOfferButton()
{
    specialOfferButton->SetActive(ShopExtraOfferDialog::IsOnSale());
    offerPicture->sprite = ShopExtraOfferDialog::OfferPicture();
    // Comes last, so that the list is fitted with the banner already shown or hidden.
    list->Fit();
}

void MenuModule_Shop::CheckMenuShopScrollViewSwitch()
{
    // This goes one way: for other players the list stays as it was built.
    if (PlayerData::Instance->IsPayingUser()) {
        list->UsePayingLayout();
    }
}

void MenuModule_Shop::SpecialOfferButtonClicked()
{
    // The shop is a page here, not a dialog, so the offer has no opener to bring back when it
    // closes.
    DialogManager::Show<ShopExtraOfferDialog>(ShopOpenedFrom::NONE);
    MorvexFirebase::LogOfferClicked();
}

ui::Element MenuModule_Shop::Layout()
{
    return ui::Stack({
        ShopList::Describe(list, SpecialOfferBanner().Collapsed(), ui::Space(0)),
        ShopList::Awning().Dock(ui::Anchor::Top, {0, TOP_BAR_HEIGHT}),
    });
}

ui::Element MenuModule_Shop::SpecialOfferBanner()
{
    const ui::Element picture = ui::Picture().Size(320, 256).Bind(offerPicture).With<FloatingWarpAnimation>();
    return kit::Pressable(
               kit::Card(
                   {
                       ui::Stack({kit::Rays(340), picture.At(0, 0)}).Size(320, 170),
                       ui::Column({kit::Title("Special Offer!").FontSize(84), kit::Label("Today only", 50)}).Fill(),
                       kit::Icon("icons/arrow_right", 80),
                   },
                   Tone::Red))
        .Name("SpecialOffer")
        .FillWidth()
        .Bind(specialOfferButton)
        .OnClick(this, &MenuModule_Shop::SpecialOfferButtonClicked);
}

void MenuModule_Shop::OnFirstFrame()
{
    // The offer has to be set up before the banner asks whether it is on sale.
    TimeManager::Instance->InitializeShopSpecialOffer();
    UpdateSpecialOfferButton();
    CheckMenuShopScrollViewSwitch();
}
