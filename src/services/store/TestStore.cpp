#include "services/store/TestStore.h"

#include "engine/Engine.h"
#include "platform/Host.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <random>
#include <sstream>

namespace services {

namespace {

/// A transaction id and a product id on each line.
std::filesystem::path LedgerPath()
{
    return platform::Current().files->StateFolder() / "test_store_ledger.txt";
}

/// Not from the game's generators, which repeat with their seed.
std::string NewTransactionId()
{
    std::random_device device;
    return fmt::format("test-{:08x}{:08x}", device(), device());
}

Purchase MakePurchase(const Product& product, const std::string& transactionId)
{
    using Json = nlohmann::json;
    const Json order{{"orderId", transactionId}, {"productId", product.id}};
    const Json payload{{"json", order.dump(-1, ' ', false, Json::error_handler_t::replace)}, {"signature", "unsigned"}};
    return {product, transactionId, Json{{"Store", "TestStore"}, {"Payload", payload.dump()}}.dump()};
}

} // namespace

void TestStore::Initialize(const std::vector<std::string>& productIds, StoreListener& newListener)
{
    listener = &newListener;
    std::erase_if(products, [&](const Product& product) { return std::ranges::count(productIds, product.id) == 0; });
    LoadLedger();
    Engine::Post([this] {
        listener->OnInitialized();
        DeliverOwed();
    });
}

const Product* TestStore::Find(std::string_view productId) const
{
    const auto found = std::ranges::find(products, productId, &Product::id);
    return found == products.end() ? nullptr : &*found;
}

void TestStore::StartPurchase(const Product& product)
{
    if (std::exchange(purchasing, true)) {
        return;
    }
    presenter.ConfirmPurchase(product, [this, product](bool bought) {
        purchasing = false;
        if (bought) {
            Sell(product);
        } else {
            listener->OnPurchaseFailed(product, "UserCancelled");
        }
    });
}

void TestStore::Sell(const Product& product)
{
    const Purchase purchase = MakePurchase(product, NewTransactionId());
    owed.push_back(purchase);
    if (!SaveLedger()) {
        owed.pop_back();
        listener->OnPurchaseFailed(product, "PurchasingUnavailable");
        return;
    }
    listener->ProcessPurchase(purchase);
}

void TestStore::Complete(const Purchase& purchase)
{
    std::erase_if(owed, [&](const Purchase& other) { return other.transactionId == purchase.transactionId; });
    SaveLedger();
}

void TestStore::RestoreTransactions(std::function<void(bool)> onFinished)
{
    Engine::Post([this, onFinished] {
        onFinished(true);
        DeliverOwed();
    });
}

void TestStore::DeliverOwed()
{
    // A copy, because the listener may complete each at once.
    for (const Purchase& purchase : std::vector(owed)) {
        listener->ProcessPurchase(purchase);
    }
}

void TestStore::LoadLedger()
{
    std::istringstream ledger(platform::ReadFile(LedgerPath()).value_or(""));
    for (std::string transactionId, productId; ledger >> transactionId >> productId;) {
        if (const Product* product = Find(productId)) {
            owed.push_back(MakePurchase(*product, transactionId));
        }
    }
}

bool TestStore::SaveLedger() const
{
    std::string ledger;
    for (const Purchase& purchase : owed) {
        ledger += fmt::format("{} {}\n", purchase.transactionId, purchase.product.id);
    }
    return platform::Current().files->Write(LedgerPath(), ledger);
}

} // namespace services
