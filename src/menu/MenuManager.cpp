/*
 * Builds the menu's pages and bars, and chooses how the menu opens. When it is ready, it either
 * plays the celebration of a win or runs the short chain of pop-ups and unlocks the input. Coins
 * granted in the meantime gather in one count, which the closing of the last dialog turns into a
 * single flight.
 */
#include "menu/MenuManager.h"

#include "core/app/ApplicationManager.h"
#include "core/dialogs/DialogManager.h"
#include "core/dialogs/DownloadUpdateDialog.h"
#include "core/input/Controls.h"
#include "core/util/Log.h"
#include "core/util/RegisterInstance.h"
#include "core/widgets/ButtonBase.h"
#include "level/data/LevelEndedData.h"
#include "menu/PopUpChain.h"
#include "menu/bars/MenuBotPanel.h"
#include "menu/bars/MenuLevelButton.h"
#include "menu/bars/MenuTopPanel.h"
#include "menu/chapters/ChapterPreviewDialog.h"
#include "menu/effects/FloatingCoinsAnimation.h"
#include "menu/pager/MenuModule_Play.h"
#include "menu/pager/MenuScroll.h"
#include "menu/shop/MenuModule_Shop.h"
#include "online/analytics/MorvexFirebase.h"
#include "online/backend/API.h"
#include "player/PlayerData.h"
#include "player/time/TimeManager.h"

namespace {

/// What the prompts to connect promise.
constexpr int FACEBOOK_BONUS = 150;

} // namespace

// Amounts add up until they fly: 50 and then 100 make one flight of 150. The flag and the count
// are set before the top bar is told, so that CoinsStillToFly already includes the new coins. The
// bar is checked because the menu registers itself before it builds the bar.
void MenuManager::QueueCoinsAnimation(int coins)
{
    if (Instance) {
        Instance->coinsAnimationPending = true;
        Instance->coinsAnimationCount += coins;
        if (Instance->menuTopPanel) {
            Instance->menuTopPanel->OnCoinsChanged();
        }
    }
}

void MenuManager::OnMenuReady(const std::shared_ptr<LevelEndedData>& levelEndedData)
{
    PlayerData::Instance->SetDailyAdLimit(MorvexFirebase::FetchRemoteConfig_DailyAdsLimit());
    Logs::Debug("FETCHED DAILY ADS LIMIT: {}", PlayerData::Instance->DailyAdLimit());

    // A game that ended between a win and here still owes what the win has earned.
    const PlayerData& player = *PlayerData::Instance;
    if (levelEndedData || player.WinStarsOwed() > 0 || player.IsWinMedalOwed()) {
        // This branch leaves the input as it is, since the sequence unlocks it at its own end.
        PlayLevelFinishedSequence();
    } else {
        PopUpChain::RunShort();
        Controls::Instance->inputLocked = false;
    }

    TimeManager::Instance->OnInfiniteLivesStateChanged();
    TimeManager::Instance->CalculateInfiniteLivesTime();
    if (PlayerData::Instance->InfiniteLivesEnabled()) {
        menuTopPanel->SetInfiniteLivesMode(true);
    }
}

// Raises the balance by 150 first, then plays the flight of the same amount and sends the player's
// values to the server.
void MenuManager::AddFacebook300Coins()
{
    PlayerData::Instance->AddCoins(FACEBOOK_BONUS);
    FloatingCoinsAnimation::Play(FACEBOOK_BONUS);
    Backend::API::SendPlayerSyncValues();
}

void MenuManager::ShowDownloadNewUpdateDialog()
{
    DialogManager::Show<DownloadUpdateDialog>();
}

void MenuManager::Build()
{
    RegisterInstance(this);
    Node& canvas = GetNode();

    // The pages come before the bars, because the bottom bar is given the pager. The level button
    // is taken from the play page, so it exists only once that page has been added.
    menuScroll = canvas.AddChild("Pages").Add<MenuScroll>();
    menuModule_Shop = menuScroll->AddPage<MenuModule_Shop>(MenuModuleType::SHOP);
    menuModule_Play = menuScroll->AddPage<MenuModule_Play>(MenuModuleType::PLAY);
    levelButton = menuModule_Play->levelButton;

    menuTopPanel = canvas.AddChild("TopPanel").Add<MenuTopPanel>();
    coinsButton = menuTopPanel->coinsButton;
    livesButton = menuTopPanel->livesButton;
    livesText = menuTopPanel->lifeCountText;

    menuBotPanel = canvas.AddChild("BotPanel").Add<MenuBotPanel>(menuScroll);
    const ui::Element badge = kit::Badge("0", Tone::Green).Name("ExtraLives").With<ExtraLivesCountJump>();
    // Needs the bottom bar, whose lives tab carries the badge.
    ui::Mount(*menuBotPanel->Tab(MenuModuleType::LIVES).wrapper,
              badge.Bind(extraLivesCountWrapper).Bind(extraLivesCount).At(52, 48).Hidden());

    ui::Mount(canvas, ui::Stack().Name("InputBlock").Fill().CatchTaps().Hidden().Bind(gameStartInputBlockPanel));
}

void MenuManager::OnCreated()
{
    DialogManager::OnMenuDialogClosed.Subscribe(this, &MenuManager::OnDialogClosed);
    menuModule_Play->chapterPreviewButton->Trigger().onClick.Subscribe(this, &MenuManager::OnBackgroundClicked);
}

void MenuManager::OnFirstFrame()
{
    // After a win the new level must not show before the button has been pressed for it.
    if (ApplicationManager::Instance->levelEndedData) {
        levelButton->ShowPreviousLevel();
    } else {
        levelButton->ShowCurrentLevel();
    }
}

void MenuManager::OnDialogClosed()
{
    // Coins keep waiting while another dialog is still open.
    if (coinsAnimationPending && !DialogManager::Instance->AreThereActiveDialogs()) {
        coinsAnimationPending = false;
        // The count is back at zero before the flight starts, so a dialog that closes later does
        // not play the same coins again.
        FloatingCoinsAnimation::Play(std::exchange(coinsAnimationCount, 0));
    }
}

void MenuManager::OnBackgroundClicked()
{
    // A press that is dragging the pages does not count as a tap on the background.
    if (!menuScroll->IsDraggingMenuScroll()) {
        DialogManager::Show<ChapterPreviewDialog>();
    }
}
