#pragma once

#include "services/store/Store.h"

namespace services {

/// The screen of `TestStore`.
class StorePresenter {
public:
    virtual void ConfirmPurchase(const Product& product, std::function<void(bool bought)> onAnswer) = 0;

protected:
    ~StorePresenter() = default;
};

/// A store that charges nothing. Like a real one it remembers what it owes outside the game's data, so an unfinished
/// purchase survives a crash and a reinstall.
class TestStore final : public Store {
public:
    TestStore(StorePresenter& presenter, std::vector<Product> catalogue)
        : presenter(presenter), products(std::move(catalogue))
    {}

    void Initialize(const std::vector<std::string>& productIds, StoreListener& newListener) override;
    const Product* Find(std::string_view productId) const override;
    void StartPurchase(const Product& product) override;
    void Complete(const Purchase& purchase) override;
    void RestoreTransactions(std::function<void(bool)> onFinished) override;

private:
    void Sell(const Product& product);
    void DeliverOwed();
    void LoadLedger();
    bool SaveLedger() const;

    StorePresenter& presenter;
    StoreListener* listener = nullptr;
    std::vector<Product> products;
    std::vector<Purchase> owed;
    bool purchasing = false;
};

} // namespace services
