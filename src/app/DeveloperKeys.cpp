/*
 * Polls the developer keys and runs the action tied to each. Most keys are rows of a table that
 * pairs a key with a scene test and a plain function; the two that start routines come after the
 * table, since they need this component. The actions reach live managers through their Instance
 * references, so a row's test must hold only where the managers its action uses exist.
 */
#include "app/DeveloperKeys.h"

#include "core/app/ApplicationManager.h"
#include "core/dialogs/DialogManager.h"
#include "core/pools/MenuPool.h"
#include "core/util/Log.h"
#include "core/util/PlatformUtils.h"
#include "engine/input/Input.h"
#include "events/medals/MedalIconMove.h"
#include "events/offers/LimitedOfferDialog.h"
#include "events/rewards/MultiBoxRewardDialog.h"
#include "events/rewards/OpenBoxDialog.h"
#include "events/rewards/OpenChestDialog.h"
#include "events/rewards/OpenGiftDialog.h"
#include "events/wheel/SpinWheelDialog.h"
#include "level/GameManager.h"
#include "level/LevelManager.h"
#include "level/data/LevelEndedData.h"
#include "menu/MenuManager.h"
#include "menu/shop/ShopExtraOfferDialog.h"
#include "platform/Host.h"
#include "platform/Log.h"
#include "player/PlayerData.h"
#include "player/chests/ChestManager.h"

namespace {

using platform::Key;

constexpr int MEDALS_FOR_REWARD = 20;

// The menu scene builds MenuPool, hence the menu test in this action's row. Going from 19 medals
// to 20 raises the reward flag; the count is not reset here.
void AwardMedal()
{
    MenuPool::Instance->Spawn<MedalIconMove>("MedalIconMove", Vec2{})->MoveToIcon();
    PlayerData& player = *PlayerData::Instance;
    player.SetMedalQuestMedalCount(player.GetMedalQuestMedalCount() + 1);
    if (player.GetMedalQuestMedalCount() >= MEDALS_FOR_REWARD) {
        player.SetIsMedalQuestRewardAvailable(true);
    }
}

void DrawDailyChallenge()
{
    PlayerData::Instance->SetDailyChallengeDay(Random::Rules().Range(0, 9999));
    PlayerData::Instance->SetDailyChallengeQuestId(QuestType::FIRST_TRY);
    PlayerData::Instance->CheckDailyChallenge();
}

// Hands a one-star result straight to the menu, so no level has to be played.
void ReplayLevelWon()
{
    const auto result = std::make_shared<LevelEndedData>();
    result->achievedStars = 1;
    // As a real win would, which leaves what it has earned owed.
    PlayerData::Instance->SetWinStarsOwed(result->achievedStars);
    PlayerData::Instance->SetIsWinMedalOwed(true);
    MenuManager::Instance->OnMenuReady(result);
}

void OpenDailyReward()
{
    DialogManager::Show<OpenBoxDialog>(BoxDialogType::OTHER, RewardItem(RewardType::ROCKET, 5), "Daily Reward!");
}

// Fills the test column for actions that need no particular scene, so Update can call `applies`
// without a null check.
bool Anywhere()
{
    return true;
}

// DialogManager lasts across scenes, so its presence alone does not show that a dialog has a
// canvas to open on.
bool WithDialogs()
{
    return DialogManager::Instance->HasCanvas();
}

struct Shortcut {
    Key key;
    bool (*applies)();
    void (*act)();
    /// The rest act on every platform, although only the development platform delivers such keys.
    bool windowsOnly = true;
};

// These hold the functions, not their results: the scene is tested when the key goes down.
constexpr auto IN_MENU = ApplicationManager::IsMenuScene;
constexpr auto IN_GAME = ApplicationManager::IsGameScene;

// A row that leaves out the last value acts on Windows only. Several rows may act in one update,
// as the loop does not stop at a match.
constexpr Shortcut SHORTCUTS[] = {
    {Key::S, WithDialogs, [] { DialogManager::Show<ShopExtraOfferDialog>(ShopOpenedFrom::NONE); }},
    {Key::W, WithDialogs, [] { DialogManager::Show<OpenGiftDialog>(GiftType::WEEKLY_REWARD); }},
    {Key::F9, WithDialogs, OpenDailyReward},
    {Key::G, WithDialogs, [] { DialogManager::Show<SpinWheelDialog>(SpinWheelDialogType::DAILY, false); }},
    {Key::R, IN_GAME, [] { GameManager::Instance->SetAvailableMoves(3); }},
    {Key::I, WithDialogs, [] { DialogManager::Show<MultiBoxRewardDialog>("Special Rewards", 5); }},
    {Key::Y, WithDialogs, [] { DialogManager::Show<LimitedOfferDialog>(); }},
    {Key::E, IN_MENU, AwardMedal},
    {Key::H, Anywhere, DrawDailyChallenge},
    {Key::V, IN_MENU, [] { DialogManager::Show<OpenChestDialog>(ChestType::LEVEL_CHEST); }, false},
    {Key::Z, IN_MENU, [] { ChestManager::Instance->AddStars(3); }, false},
    {Key::F3, IN_MENU, ReplayLevelWon, false},
};

} // namespace

void DeveloperKeys::Update()
{
    const bool onWindows = PlatformUtils::isWindows();
    for (const Shortcut& shortcut : SHORTCUTS) {
        if ((onWindows || !shortcut.windowsOnly) && Input::KeyWentDown(shortcut.key) && shortcut.applies()) {
            shortcut.act();
        }
    }
    if (!onWindows) {
        return;
    }
    if (Input::KeyWentDown(Key::O)) {
        StartRoutine(TakeScreenshot());
    }
    if (Input::KeyWentDown(Key::Q) && WithDialogs()) {
        StartRoutine(DEV_CHECK_LEVELS());
    }
}

// Draws a frame at twice the usual size and saves it: a 540 by 960 surface gives a 1080 by 1920
// picture. A failed save is only logged, and the size is put back either way.
Routine DeveloperKeys::TakeScreenshot()
{
    platform::Host& host = platform::Current();
    // Counted up before use, so the first file is screenshot_1.png.
    const std::string file = fmt::format("screenshot_{}.png", ++screenshots);
    const platform::Size usual = host.window->SurfaceSize();
    const bool followsDisplay = usual.width == host.window->DisplaySize().width;

    host.window->SetRenderSize({usual.width * 2, usual.height * 2});
    // The frame has to be drawn at the new size before its pixels are read.
    co_await Wait::EndOfFrame();
    if (!platform::SavePng(host.renderer->ReadPixels(), file)) {
        platform::LogWarning("Could not save {}", file);
    }
    // A surface as wide as the display gets an empty size, not its present numbers.
    host.window->SetRenderSize(followsDisplay ? platform::Size{} : usual);
}

// At 17 seconds each, the 190 levels take about 54 minutes. The component sits under the lasting
// Application node, so the scene changes made here do not remove it.
Routine DeveloperKeys::DEV_CHECK_LEVELS()
{
    for (int level = 60; level < 250; ++level) {
        LevelManager::Instance->DEV_SetCurrentLevelNumber(level);
        co_await Wait::Seconds(2);
        ApplicationManager::Instance->StartGameScene();
        co_await Wait::Seconds(10);
        ApplicationManager::Instance->StartMenuScene();
        co_await Wait::Seconds(5);
    }
}

// Level 600 is included, which makes 481 levels and at least eight minutes.
Routine DeveloperKeys::DEV_LOAD_ALL_LEVELS()
{
    for (int level = 120; level <= 600; ++level) {
        Logs::Info("DEV LOAD LEVEL: {}", level);
        LevelManager::Instance->DEV_SetCurrentLevelNumber(level);
        LevelManager::Instance->LoadCurrentLevelData();
        ApplicationManager::Instance->LoadGameScene();
        co_await Wait::Seconds(1);
        ApplicationManager::Instance->LoadMenuScene();
    }
}
