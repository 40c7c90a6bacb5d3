#pragma once

#include "engine/Core.h"
#include "online/shop/ShopProducts.h"
#include "services/store/Store.h"

/// A purchase whose goods the player now has.
struct GrantedPurchase {
    std::string productId;
    bool isFirstPurchase = false;
    /// What the piggy bank held, if that was the product.
    int piggyBankCoins = 0;
};

/// The game's side of the store: prices, purchases, and what a purchase grants. It lasts for the whole run.
class ShopManager : public Component, private services::StoreListener {
public:
    static inline Ref<ShopManager> Instance;
    /// The store's prices have replaced the default ones.
    static inline Event<> OnShopInitialized;
    /// Whether the store is busy with a purchase, for the panel that covers the screen meanwhile.
    static inline Event<bool> OnPurchaseInProgress;
    /// For the shop's screens, which close and thank the player.
    static inline Event<const GrantedPurchase&> OnPurchaseGranted;

    /// What a row of the shop shows. Offers and discounted packs have no such figures.
    static std::string GetTitle(ShopItemType type);
    static int GetCoinsCount(ShopItemType type);
    /// Of each booster and each user power.
    static int GetBoostersCount(ShopItemType type);
    /// Such as "2h"; empty for none.
    static std::string GetInfiniteLivesTime(ShopItemType type);
    static std::string GetTimedBoosterTime(ShopItemType type);

    std::string GetTextPrice(ShopItemType type) const;
    bool IsInitialized() const { return initialized; }
    /// A purchase that succeeds closes the shop's dialogs and opens the thank-you dialog; one that fails shows nothing.
    void BuyItem(ShopItemType type);
    void BuyProductID(std::string_view productId);
    /// Only Apple's devices have this.
    void RestorePurchases();

private:
    void OnCreated() override;
    void OnFirstFrame() override { InitializePurchasing(); }
    void Update() override;
    void InitializePurchasing();
    static void Deliver(const services::Purchase& purchase);
    static void PrintError(const std::string& error);

    void OnInitializeFailed(std::string_view reason) override;
    void ProcessPurchase(const services::Purchase& purchase) override;
    void OnPurchaseFailed(const services::Product& product, std::string_view reason) override;
    void OnInitialized() override;

    /// Purchases that wait for a scene to be delivered in.
    std::vector<services::Purchase> heldPurchases;
    bool initialized = false;
};
