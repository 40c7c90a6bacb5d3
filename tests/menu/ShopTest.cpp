/*
 * Drives a Game through taps and timed waits to check what the shop lists, what a purchase changes
 * on screen and where each dialog leads when it closes. The tests start from a Save, act on
 * elements by name and read texts, rows and dialogs back, while direct changes go through
 * PlayerData::Instance. Buying takes two steps, a tap on a row's Buy and then ConfirmPurchase.
 * Dialogs and counters need game time to arrive, so results are awaited with the Until calls
 * rather than read at once.
 */
#include "core/screen/TransformUtils.h"
#include "engine/ui/ScrollView.h"
#include "level/dialogs/LevelFailedDialog.h"
#include "level/dialogs/LevelPrepareDialog.h"
#include "level/dialogs/OutOfMovesDialog.h"
#include "menu/shop/MoreLivesDialog.h"
#include "menu/shop/PurchaseCompleteDialog.h"
#include "menu/shop/ShopDialogInGame.h"
#include "menu/shop/ShopExtraOfferDialog.h"
#include "player/PlayerData.h"
#include "support/Online.h"

#include <gtest/gtest.h>

namespace {

using Names = std::vector<std::string>;

/// From the top.
Names Rows(const Game& game)
{
    // Sorting by falling y gives the order seen on screen: rows at 100, 300 and 200 come out as
    // 300, 200, 100. Two active rows at the same height would share a key and count as one.
    std::map<float, std::string, std::greater<>> byHeight;
    for (const auto& row : game.Find("ShopList/Rows").Children()) {
        if (row->IsActiveSelf()) {
            byHeight[row->Position().y] = row->Name();
        }
    }
    Names names;
    for (const auto& [height, name] : byHeight) {
        names.push_back(name);
    }
    return names;
}

/// Downwards only.
bool ScrollToRow(Game& game, const std::string& row)
{
    // Up to 30 notches of 0.2 seconds each, so at most 6 seconds of game time. A row above the
    // current position is not found, so several rows have to be asked for from top to bottom.
    for (int turns = 0; turns < 30 && !game.CanTap(row + "/Buy"); ++turns) {
        game.Wheel({}, -1);
        game.Advance(0.2);
    }
    return game.CanTap(row + "/Buy");
}

void OpenShopPage(Game& game)
{
    game.Tap("TopPanel/Coins");
    game.Advance(1.5);
}

// Needs a player who cannot pay for more moves, because only then does PlayOn lead to the shop.
// Both callers start from BROKE for that reason.
void RunOutOfMovesAndShop(Game& game)
{
    game.DraftLevel({"bbg", "grr", "yy#"});
    game.StartLevel();
    game.SpendAllMoves();
    game.Tap("PlayOn");
    game.UntilDialog<ShopDialogInGame>();
}

// Shared by several tests, which derive their own variant from it with further With calls.
const Save BROKE = Save().AtLevel(34).WithCoins(0).WithTutorialsSeen();

} // namespace

TEST(ShopPage, AFirstPurchaseIsThankedForAndTurnsTheListAround)
{
    Game game{Save().AtLevel(7).WithCoins(20)};
    OpenShopPage(game);
    EXPECT_EQ(Rows(game).front(), "PACK1");
    ASSERT_TRUE(ScrollToRow(game, "COINS3"));
    game.Tap("COINS3/Buy");
    EXPECT_TRUE(game.IsShown("PurchaseInProgress"));
    EXPECT_FALSE(game.CanTap("PlayTab"));

    ConfirmPurchase(game);
    game.UntilDialog<PurchaseCompleteDialog>();
    EXPECT_FALSE(game.IsShown("PurchaseInProgress"));
    EXPECT_EQ(game.Text("ItemTitle"), "Coins Pack (1000)");
    game.Tap("Continue");
    game.UntilShown("CoinsWon");
    // The balance on show must still be the old one when the coins appear, and only then climb to
    // 20 + 1000 = 1020.
    EXPECT_EQ(game.Text("CoinsCount"), "20");
    game.Until([&] { return game.Text("CoinsCount") == "1020"; });

    // A paying player sees the largest items first, and PACK1 is no longer offered.
    const Names paying{"PACK6", "COINS6", "PACK5", "COINS5", "PACK4", "COINS4",
                       "PACK3", "COINS3", "PACK2", "COINS2", "COINS1"};
    EXPECT_EQ(Rows(game), paying);
    // This walk works only because the names run from top to bottom, the one direction ScrollToRow
    // takes.
    for (const std::string& row : paying) {
        EXPECT_TRUE(ScrollToRow(game, row)) << row;
    }
    // The same order after a restart shows that it comes from the save and not from the open page.
    game.Restart();
    game.UntilMenu();
    EXPECT_EQ(Rows(game), paying);
}

TEST(ShopPage, BoughtCoinsAreCountedUpFromTheBalanceBeforeThem)
{
    Game game{Save().AtLevel(7).WithCoins(20)};
    OpenShopPage(game);
    ASSERT_TRUE(ScrollToRow(game, "COINS2"));
    game.Tap("COINS2/Buy");
    ConfirmPurchase(game);
    std::vector<int> shown{std::stoi(game.Text("CoinsCount"))};
    // Notes each new value of the counter and returns false, so that it can stand first in the
    // conditions below: it runs at each poll and leaves the decision to the right-hand side.
    const auto watch = [&] {
        if (const int now = std::stoi(game.Text("CoinsCount")); now != shown.back()) {
            shown.push_back(now);
        }
        return false;
    };
    game.Until([&] { return watch() || (game.Dialog<PurchaseCompleteDialog>() && game.CanTap("Continue")); });
    game.Tap("Continue");
    game.Until([&] { return watch() || game.IsShown("CoinsWon"); });
    game.Until([&] { return watch() || (!game.IsShown("CoinsWon") && shown.back() == 520); });
    EXPECT_EQ(shown.front(), 20);
    EXPECT_TRUE(std::ranges::is_sorted(shown)) << testing::PrintToString(shown);
    // A counter that jumped would leave just {20, 520}, which is sorted too, so the number of
    // steps has to be checked as well.
    EXPECT_GT(shown.size(), 5U) << "it counts up as the coins land";
}

TEST(ShopPage, TheLimitedOfferDiscountsOnePackWhileItLasts)
{
    Game game;
    // Reward 2 stands for PACK5 here. Its $64.99 less 30% is 45.493, shown as $45.49, while PACK4
    // keeps its price. The page is not reopened between the setters and the checks, so it has to
    // follow the change by itself.
    PlayerData::Instance->SetShopLimitedOfferRewardID(2);
    PlayerData::Instance->SetShopLimitedOfferActive(true);
    EXPECT_EQ(game.FindAll("ShopList/Discount").size(), 1u);
    EXPECT_EQ(game.Text("PACK5/Discount"), "-30%");
    EXPECT_EQ(game.Text("PACK5/Buy"), "$45.49");
    EXPECT_EQ(game.Text("PACK4/Buy"), "$32.99");

    PlayerData::Instance->SetShopLimitedOfferActive(false);
    EXPECT_TRUE(game.FindAll("ShopList/Discount").empty());
    EXPECT_EQ(game.Text("PACK5/Buy"), "$64.99");
}

TEST(SpecialOffer, LeavesTheShopPageOnceBought)
{
    Game game{Save().AtLevel(34).WithAnnouncements()};
    OpenShopPage(game);
    game.Tap("ShopPage/SpecialOffer");
    game.Tap("ShopExtraOfferDialog/Buy");
    ConfirmPurchase(game);
    game.UntilDialog<PurchaseCompleteDialog>();
    EXPECT_EQ(game.Text("ItemTitle"), "Extra Pack");
    // Checked while the thanks are still up: the offer must go with the purchase, not with the tap
    // on Continue.
    EXPECT_FALSE(game.IsShown("ShopPage/SpecialOffer"));
}

TEST(SpecialOffer, AnIdOutOfRangeTakesTheLastOffer)
{
    Game game;
    // Covers one id below the range, the first one above it and one well above it.
    for (const int id : {-2, 4, 9}) {
        PlayerData::Instance->SetShopSpecialOfferRewardID(id);
        game.Open<ShopExtraOfferDialog>(ShopOpenedFrom::NONE);
        EXPECT_TRUE(game.Text("ShopExtraOfferDialog/Description").starts_with("Unlimited Lives for 1h")) << id;
        game.DismissDialogs();
    }
}

TEST(ShopInGame, StartsWithTheRowsThatFit)
{
    // The number of rows follows the shape of the screen: the two taller shapes, 16:9 and 16:10,
    // hold three, while 3:2 and 4:3 hold one. Which rows they are depends on whether the player
    // has paid before.
    const struct {
        platform::Size size;
        bool paying;
        Names rows;
    } cases[] = {
        {{1080, 1920}, false, {"PACK1", "COINS1", "COINS2"}},
        {{1536, 2048}, false, {"PACK1"}},
        {{1200, 1920}, true, {"PACK6", "COINS6", "PACK5"}},
        {{1080, 1620}, true, {"PACK6"}},
    };
    for (const auto& [size, paying, rows] : cases) {
        Game game{BROKE.With(PlayerKeys::IS_PAYING_USER, paying), {.size = size}};
        RunOutOfMovesAndShop(game);
        EXPECT_EQ(Rows(game), rows);
        game.Tap("MoreOffers");
        // MoreOffers has to bring the rest of the list: COINS1 closes the order for paying
        // players, and PACK6 is not among the first rows of the others.
        EXPECT_TRUE(ScrollToRow(game, paying ? "COINS1" : "PACK6"));
    }
}

TEST(ShopInGame, EveryWayOutLeadsBackToTheOpener)
{
    Game game{BROKE.With(PlayerKeys::SHOP_SPECIAL_OFFER_ALREADY_PURCHASED_THIS_TIME, false)};
    // An empty queue matters as much as the right dialog, since a shop left waiting would open
    // again once the opener closes.
    const auto expectOpenerAlone = [&] {
        game.UntilDialog<OutOfMovesDialog>();
        EXPECT_EQ(DialogManager::Instance->QueueLength(), 0u);
    };
    RunOutOfMovesAndShop(game);
    game.Tap("Close");
    expectOpenerAlone();

    game.Tap("PlayOn");
    game.UntilDialog<ShopDialogInGame>();
    game.Tap("SpecialOffer");
    game.UntilDialog<ShopExtraOfferDialog>();
    game.Tap("Close");
    // Closing the offer goes straight to the opener and does not stop at the shop it was opened
    // from.
    expectOpenerAlone();

    const Action waysOut[] = {
        [&] { game.Tap("Continue"); },
        [&] { game.TapAt(TransformUtils::PercentToXY(5, 5)); },
        [&] { game.PressKey(platform::Key::Escape); },
    };
    for (const Action& leave : waysOut) {
        // The purchase of the round before left coins, and with those PlayOn would not lead to the
        // shop.
        PlayerData::Instance->SetCoins(0);
        game.Tap("PlayOn");
        game.UntilDialog<ShopDialogInGame>();
        // The first purchase turns the list around, so the top row is looked up each time instead
        // of being named.
        game.Tap(Rows(game).front() + "/Buy");
        ConfirmPurchase(game);
        game.UntilDialog<PurchaseCompleteDialog>();
        leave();
        expectOpenerAlone();
    }
}

TEST(MoreLives, ARefillLeadsOnToTheLevel)
{
    Game game{Save().AtLevel(3).WithLives(0).WithCoins(150)};
    game.Tap("LevelButton");
    game.Tap("LevelPrepareDialog/Play");
    game.UntilDialog<MoreLivesDialog>();
    game.Tap("Refill");
    game.UntilDialog<LevelPrepareDialog>();
    // The refill costs 100 of the 150 coins and fills the lives up to 5.
    EXPECT_EQ(game.Text("CoinsCount"), "50");
    EXPECT_EQ(game.Text("TopPanel/LifeCount"), "5");
}

TEST(MoreLives, SellsNothingToAPlayerWithLivesOrWithoutCoins)
{
    // 99 coins are one short of the price. The first tap is refused because of the 2 lives, and
    // only with 0 lives does the lack of coins decide and lead to the shop page.
    Game game{Save().WithLives(2).WithCoins(99)};
    game.Open<MoreLivesDialog>();
    game.Tap("Refill");
    game.Advance(0.5);
    EXPECT_TRUE(game.Shows("You have some lives already!"));

    PlayerData::Instance->SetHealth(0);
    game.Tap("Refill");
    game.UntilNoDialog();
    EXPECT_EQ(game.Text("PageName"), "Shop");
    EXPECT_EQ(PlayerData::Instance->GetHealth(), 0);
}

TEST(MoreLives, InALevelTheShopLeadsBackToItAndItToTheFailedDialog)
{
    // Losing the level takes the only life, so TryAgain has to offer lives first. Each Close then
    // goes back exactly one dialog.
    Game game{BROKE.WithLives(1)};
    game.DraftLevel({"bbg", "grr", "yy#"});
    game.StartLevel();
    game.LoseLevel();
    game.Tap("LevelFailedDialog/TryAgain");
    game.Tap("Refill");
    game.UntilDialog<ShopDialogInGame>();
    game.Tap("Close");
    game.UntilDialog<MoreLivesDialog>();
    game.Tap("Close");
    game.UntilDialog<LevelFailedDialog>();
}
