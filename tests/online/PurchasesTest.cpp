/*
 * Checks that a purchase is granted with its full contents and not twice, through kills, failing
 * writes, crashes at single file steps and a reinstall. CurrentStock turns the player into twelve
 * numbers that compare directly with a table row, and Pack builds such a row. Faults enter through
 * the step hook of the host's files, by path with BreakWrites or by step number with Crashes. The
 * game is then killed and started again, because only a new start shows what was really saved or
 * is delivered again.
 */
#include "level/dialogs/OutOfMovesDialog.h"
#include "menu/MenuManager.h"
#include "menu/shop/PurchaseCompleteDialog.h"
#include "menu/shop/ShopDialogInGame.h"
#include "online/ValuesOnServer.h"
#include "online/backend/API.h"
#include "online/shop/ShopManager.h"
#include "player/PlayerData.h"
#include "services/Providers.h"
#include "support/Crashes.h"
#include "support/Online.h"

#include <gmock/gmock.h>

using enum ShopItemType;
using testing::HasSubstr;

namespace {

// Starts everything that can be bought at zero, so the stock afterwards is exactly what the
// purchase gave.
const Save NOTHING = Save().AtLevel(12).WithCoins(0).WithBoosters(0).WithPowers(0);

/// Coins; rockets, barrels, stars; wands, boomerangs, bowling balls, shuffles; lives; hours of lives, cookie, bolt.
using Stock = std::array<int, 12>;

Stock CurrentStock()
{
    PlayerData& player = *PlayerData::Instance;
    const auto hours = [](bool running, platform::TimeSpan left) {
        // Rounded, because some seconds have passed since the grant: 3590 seconds are 0.997 hours
        // and count as 1, where cutting off would give 0.
        return running ? static_cast<int>(std::lround(left.TotalSeconds() / 3600.0)) : 0;
    };
    // The order has to match that of Stock. Lives are counted above the normal maximum, so a full
    // player has 0 and one with five extra lives has 5.
    return {player.GetCoins(),
            player.GetBoosterCount(BoosterType::ROCKET),
            player.GetBoosterCount(BoosterType::BARREL),
            player.GetBoosterCount(BoosterType::STAR),
            player.GetUserPowerCount(UserPowerType::WAND),
            player.GetUserPowerCount(UserPowerType::BOOMERANG),
            player.GetUserPowerCount(UserPowerType::BOWLING_BALL),
            player.GetUserPowerCount(UserPowerType::SHUFFLE),
            player.GetHealth() - PlayerData::RENEW_MAX_HEALTH,
            hours(player.InfiniteLivesEnabled(), player.GetInfiniteLivesFinishTime()),
            hours(player.CookiePowerEnabled(), player.GetCookiePowerFinishTime()),
            hours(player.BoltPowerEnabled(), player.GetBoltPowerFinishTime())};
}

// All seven boosters and powers get the same number, and both timed powers the same hours:
// Pack(200, 2, 2, 1) is 200, seven times 2, 0 lives, then 2, 1 and 1 hours.
constexpr Stock Pack(int coins, int n, int livesHours, int powerHours)
{
    return {coins, n, n, n, n, n, n, n, 0, livesHours, powerHours, powerHours};
}

/// From now on, writes to the files whose path holds `part` fail.
void BreakWrites(Game& game, std::string part, int after = 0)
{
    // The hook returns false to make a step fail. Because || stops early, the counter drops only
    // for a Create on a matching path: with `after` at 1 the first such step succeeds and the
    // later ones fail. The lambda is mutable because it counts down its own copy.
    game.Host().files->SetStepHook([part, after](platform::FileStep step, const auto& path) mutable {
        return step != platform::FileStep::Create || path.string().find(part) == std::string::npos || after-- > 0;
    });
}

/// Plays until the purchase has been granted in this run, then starts again twice.
void ExpectCoinsAtEveryStart(Game& game, int coins)
{
    // The grant must first be seen in this run. After that, coins granted again would show at the
    // first start, and a wrong state saved by that start at the second.
    game.Until([coins] { return PlayerData::Instance->GetCoins() == coins; });
    for (int start = 0; start < 2; ++start) {
        game.KillAndRestart();
        game.UntilMenu();
        game.Advance(1);
        EXPECT_EQ(PlayerData::Instance->GetCoins(), coins);
    }
}

/// Knows two products, and is ready only when told.
class SlowStore : public services::Store {
public:
    void Initialize(const std::vector<std::string>&, services::StoreListener& newListener) override
    {
        // Only remembers the listener. The test calls OnInitialized itself, and until then the
        // shop has no prices from the store.
        listener = &newListener;
    }
    const services::Product* Find(std::string_view productId) const override
    {
        const auto found = std::ranges::find(products, productId, &services::Product::id);
        // Null stands for a product the store does not have. The pointer leads into `products`,
        // which does not change after construction, so it stays valid as long as the store.
        return found == products.end() ? nullptr : &*found;
    }
    // Records the id and reports no result, so the purchase stays open.
    void StartPurchase(const services::Product& product) override { started.push_back(product.id); }
    void Complete(const services::Purchase&) override {}
    void RestoreTransactions(std::function<void(bool)>) override {}

    services::StoreListener* listener = nullptr;
    std::vector<std::string> started;

private:
    // Prices in euros cannot be mistaken for the shop's own figures in USD.
    std::vector<services::Product> products{{.id = "pack1", .priceText = "2,19 €"},
                                            {.id = "coins2", .priceText = "5,49 €"}};
};

} // namespace

TEST(Shop, ShowsItsOwnFiguresUntilTheStoreHasPrices)
{
    struct Row {
        ShopItemType type;
        std::string_view title;
        int coins;
        int boosters;
        std::string_view livesTime;
        std::string_view timedTime;
        std::string_view price;
    };
    // Makes values outside the enum's items, such as -1, for which the shop must still answer with
    // a plain title, zeros and an empty price.
    const auto type = [](int value) { return static_cast<ShopItemType>(value); };
    const Row rows[] = {
        {PACK1, "Starter Pack", 200, 2, "2h", "1h", "2.49 USD"},
        {PACK2, "Tumblix Pack", 500, 2, "", "2h", "8.99 USD"},
        {PACK6, "Legend Pack", 8000, 30, "30h", "46h", "99.99 USD"},
        {COINS6, "Pack", 8000, 0, "", "", "94.99 USD"},
        {EXTRA_OFFER_4, "Pack", 0, 0, "", "", "5.99 USD"},
        {PIGGY_BANK, "Pack", 450, 0, "", "", "4.99 USD"},
        {PACK6_DISCOUNT, "Pack", 0, 0, "", "", "59.99 USD"},
        {type(SHOP_ITEM_TYPE_COUNT), "Pack", 0, 0, "", "", ""},
        {type(-1), "Pack", 0, 0, "", "", ""},
    };
    // The store has to be in place before the Game is built, because the game hands it the
    // listener. Ownership moves to the services, so the reference is taken first.
    auto owned = std::make_unique<SlowStore>();
    SlowStore& store = *owned;
    services::Current().store = std::move(owned);
    Game game;
    ShopManager& shop = *ShopManager::Instance;
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.type));
        EXPECT_EQ(std::tuple(ShopManager::GetTitle(row.type), ShopManager::GetCoinsCount(row.type),
                             ShopManager::GetBoostersCount(row.type), ShopManager::GetInfiniteLivesTime(row.type),
                             ShopManager::GetTimedBoosterTime(row.type), shop.GetTextPrice(row.type)),
                  std::tuple(row.title, row.coins, row.boosters, row.livesTime, row.timedTime, row.price));
    }
    // COINS2 is known to the store, yet nothing can be bought before the store is ready.
    shop.BuyItem(COINS2);
    game.Advance(0.5);
    EXPECT_TRUE(game.Shows("Purchase failed. Please try again later."));

    store.listener->OnInitialized();
    EXPECT_EQ(shop.GetTextPrice(COINS2), "5,49 €");
    // The store does not know COINS1, so the shop's own figure remains.
    EXPECT_EQ(shop.GetTextPrice(COINS1), "2.49 USD");
    shop.BuyItem(type(SHOP_ITEM_TYPE_COUNT));
    shop.BuyItem(COINS1);
    game.Advance(0.5);
    EXPECT_TRUE(game.Shows("This product is not available right now."));
    // Neither COINS2, refused before the store was ready, nor the unknown COINS1 got as far as the
    // store. The value outside the enum is the one that started pack1.
    EXPECT_EQ(store.started, std::vector<std::string>{"pack1"});
}

TEST(Purchases, GrantWhatTheyPromiseAndSurviveAKill)
{
    // Numbers left out at the end of a row are zero, so {150} means coins and nothing else. In
    // EXTRA_OFFER_1 the ninth number, 5, is the lives above the maximum.
    const std::pair<ShopItemType, Stock> cases[] = {
        {PACK1, Pack(200, 2, 2, 1)},
        {PACK2, Pack(500, 2, 0, 2)},
        {PACK3, Pack(1000, 5, 2, 4)},
        {PACK4, Pack(2000, 8, 5, 10)},
        {PACK5, Pack(4000, 15, 12, 24)},
        {PACK6, Pack(8000, 30, 30, 46)},
        {COINS1, {150}},
        {COINS2, {500}},
        {COINS3, {1000}},
        {COINS4, {2000}},
        {COINS5, {4000}},
        {COINS6, {8000}},
        {EXTRA_OFFER_1, {200, 2, 2, 2, 0, 0, 0, 0, 5}},
        {EXTRA_OFFER_2, {300, 0, 0, 0, 0, 6, 6}},
        {EXTRA_OFFER_3, {150, 0, 0, 5, 5, 0, 0, 0, 0, 2}},
        {EXTRA_OFFER_4, {100, 0, 0, 0, 3, 3, 3, 0, 0, 1}},
        {PIGGY_BANK, {300}},
        {PACK3_DISCOUNT, Pack(1000, 5, 2, 4)},
        {PACK4_DISCOUNT, Pack(2000, 8, 5, 10)},
        {PACK5_DISCOUNT, Pack(4000, 15, 12, 24)},
        {PACK6_DISCOUNT, Pack(8000, 30, 30, 46)},
    };
    // Stops the build when an item is added without a row here. It compares the counts only, so a
    // row given twice in place of another would pass.
    static_assert(std::size(cases) == SHOP_ITEM_TYPE_COUNT);
    TestServer server;
    for (const auto& [type, stock] : cases) {
        SCOPED_TRACE(NameOf(type));
        OnlineGame game{server, NOTHING};
        Buy(game, type);
        // The kill comes as soon as the dialog shows, so the grant must be saved by then and not
        // when the dialog is closed.
        game.UntilShown(type == PIGGY_BANK ? "OpenPiggyBankDialog" : "PurchaseCompleteDialog");
        game.KillAndRestart();
        game.UntilMenu();
        // Gives a grant repeated at the start the time to show up in the stock.
        game.Advance(1);
        EXPECT_EQ(CurrentStock(), stock);
        EXPECT_TRUE(PlayerData::Instance->IsPayingUser());
    }
}

TEST(Purchases, ReachTheServerAndTheReports)
{
    TestServer server;
    OnlineGame game{server, NOTHING};
    // The flag is static, so its value before the purchase has to be checked for the later check
    // to mean anything.
    EXPECT_FALSE(MenuManager::IsLimitedOfferDialogPending);
    Buy(game, EXTRA_OFFER_3);
    // The first purchase opens the offers for paying players at once, on a day that has them.
    EXPECT_TRUE(MenuManager::IsLimitedOfferDialogPending);
    const auto stored = ValuesOnServer(server);
    // The same figures as in the table above: 150 coins, 5 stars and 5 wands.
    EXPECT_EQ(std::tuple(stored.playerCoins, stored.playerBooster3, stored.playerUserPower1), std::tuple(150, 5, 5));
    // ElementsAre with a single matcher also demands that there is exactly one report.
    EXPECT_THAT(Reported("attribution", "transaction"), testing::ElementsAre(HasSubstr(R"("unit_price":2.99)")));
    EXPECT_THAT(Reported("social", "purchase"), testing::ElementsAre(HasSubstr("packagename")));
}

TEST(Purchases, InALevelLeadBackToTheOfferOfMoves)
{
    Game game{NOTHING.WithTutorialsSeen()};
    game.DraftLevel({"bbgg", "rryX"});
    game.StartLevel();
    game.SpendAllMoves();
    game.Tap("PlayOn");
    game.UntilDialog<ShopDialogInGame>();
    Buy(game, COINS1);
    game.UntilDialog<PurchaseCompleteDialog>();
    // Nothing waits behind the thanks, so it is leaving them that brings the offer of moves back.
    EXPECT_EQ(DialogManager::Instance->QueueLength(), 0U);
    game.Tap("PurchaseCompleteDialog/Continue");
    game.UntilDialog<OutOfMovesDialog>();
}

TEST(Purchases, ThatAreCancelledChangeNothing)
{
    Game game{NOTHING};
    ShopManager::Instance->BuyItem(PACK1);
    CancelPurchase(game);
    ShopManager::Instance->BuyItem(PACK1);
    // Escape is a second way to cancel, and it must close the store's sheet without opening a
    // dialog.
    game.PressKey(platform::Key::Escape);
    game.Advance(1);
    EXPECT_FALSE(game.IsShown("TestStoreSheet"));
    EXPECT_FALSE(game.Dialog());
    // An empty Stock is all zeros, which includes lives exactly at the maximum.
    EXPECT_EQ(CurrentStock(), Stock{});

    ShopManager::Instance->BuyProductID("unknown");
    game.Advance(0.5);
    EXPECT_TRUE(game.Shows("This product is not available right now."));
}

TEST(Purchases, ThatCannotBeSavedAreDeliveredAgain)
{
    Game game{NOTHING};
    // The folder's path is part of the path of each file in it, so no file can be created there.
    BreakWrites(game, game.Host().files->DataFolder());
    Buy(game, COINS1);
    // The coins are granted in this run although they cannot be saved. Delivered again after a
    // start, they must make 150 and not 300.
    ExpectCoinsAtEveryStart(game, 150);
}

TEST(Purchases, AndRewardsSurviveAFailureOrACrashAtEachFileStep)
{
    // A purchase, then a won level with its stars and records, and the menu's saves on the way.
    const auto play = [](Game& game) {
        Buy(game, PACK1);
        game.UntilShown("PurchaseCompleteDialog");
        game.DismissDialogs();
        game.StartLevel();
        game.WinLevelAndLeave();
    };
    TestServer server;
    const Save save = NOTHING.WithTutorialsSeen();
    int steps = 0;
    {
        OnlineGame game{server, save};
        // A first run only counts: the hook returns true each time, so no step fails. The loop
        // below then breaks each of the counted steps in turn.
        game.Host().files->SetStepHook([&steps](platform::FileStep, const auto&) { return ++steps > 0; });
        play(game);
    }
    // With no steps counted, the loops below would pass without testing anything.
    ASSERT_GE(steps, 10);
    for (const bool stops : {true, false}) {
        for (int step = 0; step < steps; ++step) {
            SCOPED_TRACE(fmt::format("{} at step {} of {}", stops ? "crashed" : "failed", step, steps));
            // Declared before the game, so it outlives the game whose host it watches.
            Crashes crashes;
            OnlineGame game{server, save, {.prepare = [&](platform::HeadlessHost& host) { crashes.Watch(host); }}};
            // Armed after the game is built, just as the counting hook was set, so that a step
            // number means the same point in play.
            stops ? crashes.CrashAtStep(step) : crashes.FailStep(step);
            game.toleratesErrors = true;
            try {
                play(game);
            } catch (const DriverError&) {
                // Without its disk the game may stop short, as when a purchase cannot be recorded.
            }
            // A crash run that never reached its step would prove nothing, and a failed step alone
            // must not stop the game.
            ASSERT_EQ(crashes.HasCrashed(), stops);
            if (!stops) {
                // A failed step has to be reported and not passed over in silence.
                EXPECT_THAT(game.TakeErrors(), testing::IsEmpty());
            }
            // Runs with a failed step end in a crash as well, so the next start has only what
            // reached the disk.
            crashes.Crash();
            game.toleratesErrors = false;
            game.KillAndRestart();
            crashes.CheckStart();
            game.UntilMenu();
            game.Advance(1);
            // PACK1 gives 200 coins. Fewer are accepted, because a purchase that could not be
            // recorded may not have been granted.
            EXPECT_LE(PlayerData::Instance->GetCoins(), 200) << "granted twice";
        }
    }
}

TEST(Purchases, ThatTheStoreDeliversTwiceAreGrantedOnce)
{
    Game game{NOTHING};
    // The first ledger file is written and the later ones fail, so the purchase comes again from
    // the store after part of its record was saved.
    BreakWrites(game, "ledger", 1);
    Buy(game, COINS1);
    ExpectCoinsAtEveryStart(game, 150);
}

TEST(Purchases, ThatAreOwedToAReinstallOutlastTheFirstStartAndTheSync)
{
    TestServer server;
    OnlineGame game{server, NOTHING.WithCoins(700)};
    const auto data = game.Host().files->DataFolder();
    // The purchase can be saved neither on the device nor, with the connection cut below, on the
    // server. Only the store still knows of it.
    BreakWrites(game, data);
    Backend::API::SetServerOffline();
    game.Host().TestDevice().reachable = false;
    Buy(game, COINS1);

    std::filesystem::remove_all(data);
    game.KillAndRestart();
    game.Tap("IAgree");
    game.UntilMenu();
    game.Advance(1);
    // 700 from the sync plus the 150 still owed. If the sync wrote over the grant, 700 would
    // remain.
    EXPECT_EQ(PlayerData::Instance->GetCoins(), 850);
}
