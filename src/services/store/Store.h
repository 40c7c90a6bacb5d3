#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace services {

/// A consumable, as a store offers it.
struct Product {
    std::string id;
    /// In the player's currency, ready to show.
    std::string priceText;
    double price = 0;
    /// ISO 4217.
    std::string currency;
    bool available = true;
};

struct Purchase {
    Product product;
    /// Unique to this purchase, and the same each time that it is delivered.
    std::string transactionId;
    std::string receipt;
};

/// Called on the main thread, and never from within a call to the store.
class StoreListener {
public:
    virtual void OnInitializeFailed(std::string_view reason) = 0;
    /// The purchase comes again at every start until it is passed to `Store::Complete`.
    virtual void ProcessPurchase(const Purchase& purchase) = 0;
    virtual void OnPurchaseFailed(const Product& product, std::string_view reason) = 0;
    virtual void OnInitialized() = 0;

protected:
    ~StoreListener() = default;
};

/// The device's purchase service.
class Store {
public:
    virtual ~Store() = default;

    /// Declares the game's consumables. The listener must last for the rest of the run.
    virtual void Initialize(const std::vector<std::string>& productIds, StoreListener& listener) = 0;
    /// Null for a product that the store does not know.
    virtual const Product* Find(std::string_view productId) const = 0;
    virtual void StartPurchase(const Product& product) = 0;
    /// Says that the goods are safely with the player.
    virtual void Complete(const Purchase& purchase) = 0;
    /// Delivers again whatever is owed.
    virtual void RestoreTransactions(std::function<void(bool succeeded)> onFinished) = 0;
};

} // namespace services
