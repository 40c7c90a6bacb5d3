/*
 * Registers pictures of the menu: its pages, the shop, settings, support and developer screens.
 * Simple dialogs go through Settled, which opens one and waits 2.3 seconds. Other helpers first
 * put the player's data, a saved FAQ or a test server in place, then tap their way to the screen.
 * ShowTrialAndRush instead changes parts of the visible menu directly.
 */
#include "dev/gallery/Gallery.h"
#include "level/data/LevelEndedData.h"
#include "menu/MenuManager.h"
#include "menu/bars/MenuLevelButton.h"
#include "menu/chapters/ChapterPreviewDialog.h"
#include "menu/chapters/NoMoreLevelsDialog.h"
#include "menu/developer/DeveloperToolsDialog.h"
#include "menu/settings/MenuSettingsDialog.h"
#include "menu/settings/RateUsDialog.h"
#include "menu/settings/SyncDialog.h"
#include "menu/shop/MoreLivesDialog.h"
#include "menu/shop/PurchaseCompleteDialog.h"
#include "menu/shop/ShopDialogInGame.h"
#include "menu/shop/ShopExtraOfferDialog.h"
#include "menu/support/FaqCache.h"
#include "menu/support/MorvexSocialDialog.h"
#include "online/shop/ShopManager.h"
#include "player/PlayerData.h"
#include "support/Online.h"

namespace {

const Save PLAYER = Save().AtLevel(27).WithCoins(1250);
// PLAYER is const, so With gives a changed copy and the pages that use PLAYER are not affected.
const Save PAYING = PLAYER.With(PlayerKeys::IS_PAYING_USER, true);
/// The gallery's date is an offer day.
const Save OFFERED = Save().AtLevel(34).WithCoins(1250).WithAnnouncements();

// Two headings and four questions with answers. The text has to stay valid JSON, because Support
// saves it as the answer of the server.
constexpr const char* FAQ = R"({"version": 1, "faq": [
    {"title": "Playing", "isHeading": true},
    {"title": "How do I make a rocket?", "message": "Tap a group of five or more blocks of one colour. A rocket clears a whole row or column."},
    {"title": "How do I get more lives?", "message": "One comes back every half hour."},
    {"title": "Your account", "isHeading": true},
    {"title": "Can I move my progress to another device without losing anything?", "message": "Yes."},
    {"title": "Where is my purchase?", "message": "Write to us."}]})";

void OpenShopPage(Game& game)
{
    game.Tap("ShopTab");
    game.Advance(1.5);
}

template <class T, class... Args>
auto Settled(Args... args)
{
    // The arguments are copied into the returned function, which runs long after Settled has
    // returned. The wait is shared by all pages made here, so a page that needs another moment
    // writes its own steps.
    return [=](Game& game) {
        game.Open<T>(args...);
        game.Advance(2.3);
    };
}

auto Support(const char* tapped)
{
    return [=](Game& game) {
        Backend::DataStructures::MorvexFaq answer;
        answer.jsonString = FAQ;
        // Saved before the dialog opens, so that these questions are already on disk.
        // MorvexSocialDialog-loading opens the same dialog without this step.
        FaqCache::SaveFaqToFile(answer);
        game.Open<MorvexSocialDialog>();
        game.Tap(tapped);
        game.Advance(5);
    };
}

void ShowTrialAndRush(Game& game)
{
    PlayerData::Instance->SetIsInHeavenTrial(true);
    PlayerData::Instance->SetHeavenTrialStageNumber(14);
    MenuLevelButton& button = *MenuManager::Instance->levelButton;
    button.ToggleHeavenTrial(true);
    // The texts are written straight into the button after it has been switched to the trial, so
    // the picture shows these fixed values.
    button.heavenTrialRankText->SetText("12");
    button.heavenTrialDaysText->SetText("5 days");
    button.trophyJumpWrapper->SetActive(true);
    MenuManager::Instance->extraLivesCountWrapper->SetActive(true);
    game.Step();
}

void ShowStars(Game& game)
{
    const auto result = std::make_shared<LevelEndedData>();
    // The result and the stars owed name the same number, 3, and both are ready before OnMenuReady
    // is called, as they would be after a won level.
    result->achievedStars = 3;
    PlayerData::Instance->SetWinStarsOwed(3);
    MenuManager::Instance->OnMenuReady(result);
    game.Advance(1.7);
}

void ShowDiscount(Game& game)
{
    PlayerData::Instance->SetShopLimitedOfferRewardID(3);
    PlayerData::Instance->SetShopLimitedOfferActive(true);
    OpenShopPage(game);
}

void SendTicket(Game& game)
{
    // Lives until this function returns, so the wait for TicketSent must stay inside it: the
    // ticket has to be answered while the server still exists.
    const TestServer server;
    Connect(game, server);
    game.DismissDialogs();
    Support("Contact")(game);
    game.Tap("Issue");
    // Goes into the field tapped just before, so each Type must follow its own Tap.
    game.Type("Where has my little yellow bird gone?");
    game.Tap("Email");
    game.Type("pat@example.com");
    game.Tap("Send");
    game.UntilShown("TicketSent");
}

void OpenDeveloperDrawer(Game& game)
{
    // This page starts with boots set to false, so it has to give the confirmation and wait for
    // the menu itself before the drawer can be tapped.
    game.Tap("DeveloperConfirmation");
    game.UntilMenu();
    game.Tap("DeveloperDrawer");
}

const GalleryPages PAGES{
    {"MenuModule_Play", [](Game& game) { game.Advance(2); }, PLAYER.WithLives(3)},
    {"MenuModule_Play-trial", ShowTrialAndRush, PLAYER.WithCoins(999999).WithInfiniteLives(95)},
    {"MenuModule_Shop", OpenShopPage},
    {"MenuModule_Shop-offer", OpenShopPage, OFFERED},
    {"MenuModule_Shop-discount", ShowDiscount, PAYING},
    {"MenuStarsDialog", ShowStars},
    {"FloatingCoinsAnimation",
     [](Game& game) {
         MenuManager::Instance->AddFacebook300Coins();
         game.Advance(1.9);
     }},
    {"MenuSettingsDialog",
     [](Game& game) {
         PlayerData::Instance->SetCachedUserID("3f2b8c1e-77d4-4a09-b6c5-90e1f0a2d8c7");
         game.Open<MenuSettingsDialog>();
         game.Tap("Music");
         game.Advance(1);
     }},
    {"MenuSettingsDialog-apple", Settled<MenuSettingsDialog>(), PLAYER, {.profile = platform::Profile::Apple}},
    {"RateUsDialog", Settled<RateUsDialog>()},
    {"ChapterPreviewDialog-unlock", Settled<ChapterPreviewDialog>(ChapterPreviewDialog::Mode::UNLOCK),
     PLAYER.AtLevel(51)},
    {"ChapterPreviewDialog-locked",
     [](Game& game) {
         game.Open<ChapterPreviewDialog>();
         game.Tap("Next");
         game.Advance(1.2);
     }},
    {"NoMoreLevelsDialog", Settled<NoMoreLevelsDialog>()},
    {"SyncDialog", Settled<SyncDialog>()},
    {"MorvexSocialDialog-faq", Support("Question")},
    {"MorvexSocialDialog-loading", Settled<MorvexSocialDialog>()},
    {"MorvexSocialDialog-about", Support("About")},
    {"MorvexSocialDialog-contact", Support("Contact")},
    {"MorvexSocialDialog-sent", SendTicket},
    {"ShopDialogInGame", Settled<ShopDialogInGame>(ShopOpenedFrom::NONE), OFFERED},
    {"ShopDialogInGame-paying", Settled<ShopDialogInGame>(ShopOpenedFrom::NONE), PAYING},
    {"ShopExtraOfferDialog", Settled<ShopExtraOfferDialog>(ShopOpenedFrom::NONE), OFFERED},
    {"PurchaseCompleteDialog-pack", Settled<PurchaseCompleteDialog>("pack5", ShopOpenedFrom::NONE)},
    {"PurchaseCompleteDialog-coins", Settled<PurchaseCompleteDialog>("coins3", ShopOpenedFrom::NONE)},
    {"PurchaseInProgressPanel",
     [](Game& game) {
         OpenShopPage(game);
         // No false follows, so the purchase stays in progress and the panel is still up for the
         // picture.
         ShopManager::OnPurchaseInProgress.Raise(true);
         game.Step();
     }},
    {"MoreLivesDialog", Settled<MoreLivesDialog>(), PLAYER.WithLives(0)},
    {"DeveloperToolsDialog", Settled<DeveloperToolsDialog>()},
    {"MorvexDeveloperTools", OpenDeveloperDrawer, PLAYER, {.developer = true, .boots = false}},
};

} // namespace
