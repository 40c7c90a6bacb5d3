/*
 * Delivers the purchases that the store reports. ProcessPurchase hands one to Deliver at once, or
 * holds it until Update finds a scene ready. Deliver grants the goods, records the transaction and
 * saves, and only after a successful save is the store told that the purchase is complete. The
 * store may therefore report a purchase again, and the recorded ids keep it from being granted
 * twice.
 */
#include "core/app/ApplicationManager.h"
#include "core/app/Loading.h"
#include "core/audio/AudioManager.h"
#include "core/dialogs/DialogManager.h"
#include "core/util/Log.h"
#include "level/powers/UserPowerManager.h"
#include "online/analytics/MorvexTenjin.h"
#include "online/facebook/FacebookAPI.h"
#include "online/shop/ShopManager.h"
#include "platform/Host.h"
#include "player/PlayerData.h"
#include "services/Providers.h"

using PlayerKeys::GRANTED_TRANSACTIONS;

namespace {

// Breaking the bank raises its level up to this one and then leaves it there.
constexpr int LAST_PIGGY_BANK_LEVEL = 3;

// Counted in characters, not in ids. It keeps the stored list from growing with each purchase.
constexpr std::size_t GRANTED_TRANSACTIONS_LENGTH = 1024;

bool WasGranted(const services::Purchase& purchase)
{
    // The spaces on both sides make it match whole ids: "12" is not found in " 123 ".
    return GRANTED_TRANSACTIONS.Get().find(' ' + purchase.transactionId + ' ') != std::string::npos;
}

void RememberGrant(const services::Purchase& purchase)
{
    const std::string older = GRANTED_TRANSACTIONS.Get().substr(0, GRANTED_TRANSACTIONS_LENGTH);
    // The newest id goes first, so the cut above drops the oldest. The id brings just its leading
    // space and is closed by the first space of the older list: 9 before " 7 " gives " 9 7 ". An
    // id cut in half has no closing space and no longer matches.
    GRANTED_TRANSACTIONS.Set(' ' + purchase.transactionId + older);
}

/// Before this there are no dialogs, and the first-start values or a sync may yet overwrite the goods.
bool IsSceneReady()
{
    return DialogManager::Instance->HasCanvas() && !Loading::Instance->IsShown() && !Backend::API::MayBeRestored();
}

template <class Type>
void AddEach(PlayerData& player, void (PlayerData::*add)(Type, int), std::span<const int> counts)
{
    for (std::size_t index = 0; index < counts.size(); ++index) {
        // The index is cast to the enum, so the counts must stand in the order of its values.
        // Counts of 0 are skipped.
        if (counts[index] > 0) {
            (player.*add)(static_cast<Type>(index), counts[index]);
        }
    }
}

void GrantGoods(PlayerData& player, const ShopGoods& goods)
{
    if (goods.infiniteLivesHours > 0) {
        player.StartInfiniteLives({.hours = goods.infiniteLivesHours});
    }
    if (goods.timedPowersHours > 0) {
        // One figure covers both powers, so they start together and for the same time.
        player.StartCookiePower({.hours = goods.timedPowersHours});
        player.StartBoltPower({.hours = goods.timedPowersHours});
    }
    if (goods.lives > 0) {
        player.SetHealth(player.GetHealth() + goods.lives);
    }
    player.AddCoins(goods.coins);
    AddEach(player, &PlayerData::AddBooster, goods.boosters);
    AddEach(player, &PlayerData::AddUserPower, goods.userPowers);
    // The goods went straight into the player's data, so a power manager that exists has to read
    // its counts again.
    if (UserPowerManager::Instance) {
        UserPowerManager::Instance->ReloadBoostersCounts();
    }
}

int BreakPiggyBank(PlayerData& player)
{
    // Read first, because the lines below empty the bank and may raise its level.
    const int coins = player.GetPiggyBankCoinsCount();
    player.SetPiggyBankStars(0);
    if (player.PiggyBankLevel() < LAST_PIGGY_BANK_LEVEL) {
        player.SetPiggyBankLevel(player.PiggyBankLevel() + 1);
    }
    player.AddCoins(coins);
    return coins;
}

GrantedPurchase Grant(PlayerData& player, const std::string& productId)
{
    // The flag is read before the player is marked as paying further down; read after that, no
    // purchase would count as the first.
    GrantedPurchase granted{.productId = productId, .isFirstPurchase = !player.IsPayingUser()};
    const ShopProduct* product = FindProduct(productId);
    if (!product) {
        Logs::Debug("ProcessPurchase: FAIL. Unrecognized product: '{}'", productId);
    } else if (product->kind == ShopProductKind::PIGGY_BANK) {
        granted.piggyBankCoins = BreakPiggyBank(player);
    } else {
        GrantGoods(player, product->goods);
    }
    if (granted.isFirstPurchase) {
        player.SetIsPayingUser(true);
        player.CheckLimitedOfferDialog();
    }
    // The product is tested again, since an unknown id gets this far as well.
    if (product && product->kind == ShopProductKind::EXTRA_OFFER) {
        player.SetShopSpecialOfferAlreadyPurchased(true);
    }
    return granted;
}

/// If the goods cannot be saved, the store goes on owing them.
void CompleteOnceSaved(const services::Purchase& purchase)
{
    if (platform::Current().preferences->Save()) {
        services::Current().store->Complete(purchase);
    }
}

} // namespace

void ShopManager::ProcessPurchase(const services::Purchase& purchase)
{
    // The store has finished even if the goods must wait, so the busy state ends before that
    // choice is made.
    OnPurchaseInProgress.Raise(false);
    if (IsSceneReady()) {
        Deliver(purchase);
    } else {
        heldPurchases.push_back(purchase);
    }
}

void ShopManager::Update()
{
    if (!heldPurchases.empty() && IsSceneReady()) {
        // The list is emptied before the first delivery. A purchase that comes in meanwhile lands
        // in the new list, without disturbing this loop, and none is delivered twice.
        std::ranges::for_each(std::exchange(heldPurchases, {}), Deliver);
    }
}

void ShopManager::Deliver(const services::Purchase& purchase)
{
    if (WasGranted(purchase)) {
        // The goods were given earlier but the store still reports the purchase, so only the save
        // and the completion are repeated.
        CompleteOnceSaved(purchase);
        return;
    }
    const GrantedPurchase granted = Grant(*PlayerData::Instance, purchase.product.id);
    // Recorded before the save, so the id is stored along with the goods. Were it recorded later,
    // a run that ended in between could grant the same purchase again.
    RememberGrant(purchase);
    CompleteOnceSaved(purchase);
    // Sent after the grant, so that the values include the new goods.
    Backend::API::SendPlayerSyncValues();
    // Raised once the player has the goods, so listeners can show the new counts.
    OnPurchaseGranted.Raise(granted);
    MorvexTenjin::TrackPurchase(purchase);
    Backend::FacebookAPI::LogPurchase(static_cast<float>(purchase.product.price), purchase.product.currency);
    AudioManager::Instance->Play(FxType::LIVES_REFILL_SUCCESS);
}
