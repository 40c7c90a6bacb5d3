/*
 * Answers the shop's questions about products and takes a purchase as far as the store.
 * InitializePurchasing registers this object as the store's listener, and OnInitialized then sets
 * the flag on which buying, restoring and the store's prices depend. BuyProductID announces a
 * purchase in progress, and OnPurchaseFailed ends that state. A purchase that succeeds arrives in
 * ProcessPurchase, which is defined in ShopManagerGrants.cpp along with the delivery.
 */
#include "online/shop/ShopManager.h"

#include "core/app/ApplicationManager.h"
#include "core/util/Log.h"
#include "core/util/PlatformUtils.h"
#include "core/util/RegisterInstance.h"
#include "services/Providers.h"

namespace {

services::Store& Store()
{
    return *services::Current().store;
}

ShopGoods ListedGoods(ShopItemType type)
{
    const ShopProduct* product = FindProduct(type);
    // An unknown type, an offer or a discounted pack yields empty goods, so the getters built on
    // this return 0 or an empty text and need no tests of their own.
    const bool listed =
        product && product->kind != ShopProductKind::EXTRA_OFFER && product->kind != ShopProductKind::DISCOUNTED_PACK;
    return listed ? product->goods : ShopGoods{};
}

std::string HoursText(int hours)
{
    // For example, 2 gives "2h" and 0 gives an empty text.
    return hours > 0 ? fmt::format("{}h", hours) : "";
}

} // namespace

std::string ShopManager::GetTitle(ShopItemType type)
{
    const ShopProduct* product = FindProduct(type);
    return std::string(product ? product->title : "Pack");
}

int ShopManager::GetCoinsCount(ShopItemType type)
{
    return ListedGoods(type).coins;
}

int ShopManager::GetBoostersCount(ShopItemType type)
{
    // The first count speaks for all, so the figure is right only for products that give the same
    // number of each.
    return ListedGoods(type).boosters.front();
}

std::string ShopManager::GetInfiniteLivesTime(ShopItemType type)
{
    return HoursText(ListedGoods(type).infiniteLivesHours);
}

std::string ShopManager::GetTimedBoosterTime(ShopItemType type)
{
    return HoursText(ListedGoods(type).timedPowersHours);
}

std::string ShopManager::GetTextPrice(ShopItemType type) const
{
    const ShopProduct* product = FindProduct(type);
    if (!product) {
        return "";
    }
    // Until the store is ready, or when it does not know the product, the catalogue's default
    // price is shown.
    const services::Product* offered = initialized ? Store().Find(product->id) : nullptr;
    return offered ? offered->priceText : std::string(product->defaultPrice);
}

void ShopManager::BuyItem(ShopItemType type)
{
    const ShopProduct* product = FindProduct(type);
    BuyProductID((product ? product : FindProduct(ShopItemType::PACK1))->id);
}

void ShopManager::BuyProductID(std::string_view productId)
{
    // Both refusals return before OnPurchaseInProgress is raised, so they need not lower it again.
    if (!initialized) {
        PrintError("Purchase failed. Please try again later.");
        Logs::Debug("BuyProductID FAIL. Not initialized.");
        return;
    }
    const services::Product* product = Store().Find(productId);
    if (!product || !product->available) {
        PrintError("This product is not available right now. Please try again later.");
        Logs::Debug("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        return;
    }
    Logs::Debug("Purchasing product asychronously: '{}'", productId);
    // Raised before the store is called. If the store answered within StartPurchase, raising it
    // afterwards would leave the state set with nothing to end it.
    OnPurchaseInProgress.Raise(true);
    Store().StartPurchase(*product);
}

void ShopManager::RestorePurchases()
{
    if (!initialized) {
        Logs::Debug("RestorePurchases FAIL. Not initialized.");
        PrintError("Shop not ready yet. Please wait...");
    } else if (PlatformUtils::isApple()) {
        Logs::Debug("RestorePurchases started ...");
        PrintError("Restoring purchases...");
        // The callback only logs. Goods are granted solely for purchases that come in through
        // ProcessPurchase.
        Store().RestoreTransactions([](bool result) {
            Logs::Debug("RestorePurchases continuing: {}. If no further messages, no purchases available to restore.",
                        result);
        });
    } else {
        Logs::Debug("RestorePurchases FAIL. Not supported on this platform. Current = {}",
                    PlatformUtils::isAndroid() ? "Android" : "Windows");
    }
}

void ShopManager::OnCreated()
{
    // There may be just one manager, because it holds the waiting purchases and is the store's
    // listener.
    RegisterInstance(this, SecondInstance::IS_DESTROYED);
}

void ShopManager::InitializePurchasing()
{
    std::vector<std::string> productIds;
    for (const ShopProduct& product : ShopProducts()) {
        productIds.emplace_back(product.id);
    }
    // Passes itself as the listener, so it has to live for as long as the store may call back.
    Store().Initialize(productIds, *this);
}

void ShopManager::PrintError(const std::string& error)
{
    ApplicationManager::AnimateTxt(error);
}

void ShopManager::OnInitialized()
{
    Logs::Debug("Shop OnInitialized: PASS");
    // Set before the event, so a handler that asks for a price already gets the store's.
    initialized = true;
    OnShopInitialized.Raise();
}

void ShopManager::OnInitializeFailed(std::string_view reason)
{
    // The flag stays false: default prices remain on show, and BuyProductID goes on refusing.
    Logs::Debug("OnInitializeFailed InitializationFailureReason:{}", reason);
}

void ShopManager::OnPurchaseFailed(const services::Product& product, std::string_view reason)
{
    Logs::Debug("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", product.id, reason);
    // Ends the state that BuyProductID began, so the screen is not left covered.
    OnPurchaseInProgress.Raise(false);
}
