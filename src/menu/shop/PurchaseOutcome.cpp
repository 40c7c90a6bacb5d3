/*
 * Clears away the dialogs that led to a granted purchase and then shows the thank-you. In a level,
 * the shop's opener is passed on to the thank-you dialog, which brings it back later. In the menu,
 * an open offer is hidden and the parts that the purchase affects are refreshed. A piggy bank has
 * a dialog of its own.
 */
#include "menu/shop/PurchaseOutcome.h"

#include "core/app/ApplicationManager.h"
#include "core/dialogs/DialogManager.h"
#include "events/MenuEventManager.h"
#include "events/MenuEventsPanel.h"
#include "events/offers/LimitedOfferDialog.h"
#include "events/piggy/OpenPiggyBankDialog.h"
#include "events/piggy/PiggyBankDialog.h"
#include "menu/MenuManager.h"
#include "menu/shop/MenuModule_Shop.h"
#include "menu/shop/PurchaseCompleteDialog.h"
#include "menu/shop/ShopDialogInGame.h"
#include "menu/shop/ShopExtraOfferDialog.h"
#include "online/shop/ShopManager.h"

namespace {

template <class Dialog>
Dialog* Current()
{
    // Gives null both when no dialog is open and when the open one is of another type.
    return dynamic_cast<Dialog*>(DialogManager::Instance->CurrentDialog());
}

bool IsOfKind(const GrantedPurchase& purchase, ShopProductKind kind)
{
    // A product id that isn't found is of no kind, so callers need no check of their own.
    const ShopProduct* product = FindProduct(purchase.productId);
    return product && product->kind == kind;
}

/// Returns the dialog that the thank-you is to bring back.
ShopOpenedFrom CloseShopInGame()
{
    ShopDialog* shop = Current<ShopExtraOfferDialog>();
    if (!shop) {
        shop = Current<ShopDialogInGame>();
    }
    if (!shop) {
        return ShopOpenedFrom::NONE;
    }
    // Read before hiding, because HideDialog(true) resets it to NONE. If the shop was opened from
    // the out-of-moves dialog, that dialog stays away now and returns after the thank-you.
    const ShopOpenedFrom opener = shop->GetShopOpenedFrom();
    shop->HideDialog(true);
    return opener;
}

void UpdateMenu(const GrantedPurchase& purchase)
{
    if (Current<ShopExtraOfferDialog>() || Current<LimitedOfferDialog>() || Current<PiggyBankDialog>()) {
        Current<BaseDialog>()->Hide();
    }
    MenuModule_Shop& shop = *MenuManager::Instance->menuModule_Shop;
    // Only a first purchase can turn the player into a paying one, so the row order needs no other
    // look.
    if (purchase.isFirstPurchase) {
        shop.CheckMenuShopScrollViewSwitch();
    }
    // Buying the offer may end its sale, so the banner checks again.
    if (IsOfKind(purchase, ShopProductKind::EXTRA_OFFER)) {
        shop.UpdateSpecialOfferButton();
    }
    if (IsOfKind(purchase, ShopProductKind::PIGGY_BANK)) {
        MenuEventManager::Instance->UpdatePiggyBankButton();
        if (MenuEventsPanel::Instance) {
            MenuEventsPanel::Instance->OnPiggyBankStateChanged();
        }
    }
}

void ShowOpenedPiggyBank(int coins)
{
    DialogManager::Show<OpenPiggyBankDialog>();
    // In place of any coins waiting to fly.
    if (MenuManager* menu = MenuManager::Instance) {
        menu->coinsAnimationCount = 0;
        MenuManager::QueueCoinsAnimation(coins);
    }
}

} // namespace

void ShowPurchaseOutcome(const GrantedPurchase& purchase)
{
    // Stays NONE in the menu, where the thank-you has no dialog to bring back.
    ShopOpenedFrom opener = ShopOpenedFrom::NONE;
    if (ApplicationManager::IsGameScene()) {
        opener = CloseShopInGame();
    } else {
        UpdateMenu(purchase);
    }
    if (IsOfKind(purchase, ShopProductKind::PIGGY_BANK)) {
        ShowOpenedPiggyBank(purchase.piggyBankCoins);
    } else {
        DialogManager::Show<PurchaseCompleteDialog>(purchase.productId, opener);
    }
}
