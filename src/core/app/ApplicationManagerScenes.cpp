/*
 * Switches between the menu and the game, and sets up whichever scene has arrived. A switch raises
 * the loading screen, waits until it covers everything, swaps the resources and loads the scene;
 * OnSceneLoaded then picks the set-up by scene type. The loading screen goes only after the new
 * scene is ready. The result of a level travels to the menu in levelEndedData. If a level cannot
 * be built, AbandonLevel goes to the menu while the cover is still up.
 */
#include "board/BoardTemplates.h"
#include "board/GameBoard.h"
#include "core/app/ApplicationManager.h"
#include "core/app/Loading.h"
#include "core/assets/GlobalAssets.h"
#include "core/audio/AudioManager.h"
#include "core/dialogs/DialogManager.h"
#include "core/input/Controls.h"
#include "core/pools/GamePool.h"
#include "core/pools/MenuPool.h"
#include "core/screen/BackgroundManager.h"
#include "core/util/Log.h"
#include "engine/scene/Scenes.h"
#include "events/MenuEventManager.h"
#include "level/GameManager.h"
#include "level/LevelManager.h"
#include "level/data/LevelEndedData.h"
#include "level/dialogs/LevelPrepareDialog.h"
#include "level/objectives/ObjectiveManager.h"
#include "level/powers/UserPowerManager.h"
#include "menu/MenuManager.h"
#include "online/backend/API.h"
#include "online/facebook/FacebookAPI.h"
#include "platform/Host.h"
#include "player/PlayerData.h"
#include "player/chests/ChestManager.h"
#include "player/time/TimeManager.h"

namespace {

/// How long the loading screen takes to cover a scene, and how long it stays once the next is set up.
constexpr double COVER_TIME = 0.5;
// Shorter than COVER_TIME because a first load shows its screen at once, with no fade to wait for.
constexpr double FIRST_COVER_TIME = 0.2;
constexpr int WEEKLY_GIFT_DAYS = 6;

// Counts days with a login, up to WEEKLY_GIFT_DAYS, each time the menu is set up. A count of 4
// becomes 5 and no gift is due; 5 becomes 6 and the gift is made available; 6 is first cut to 5,
// so it stays at 6 and the gift is offered again on the next new day.
void CountLoginDay()
{
    PlayerData& player = *PlayerData::Instance;
    const platform::DateTime now = TimeManager::TimeNow();
    const platform::DateTime previous = player.GetPreviousLoginTime();
    // A clock that was set back counts no day.
    if (now > previous && now.Day() != previous.Day()) {
        player.SetWeeklyRewardDaysCount(std::min(player.WeeklyRewardDaysCount(), WEEKLY_GIFT_DAYS - 1) + 1);
        if (player.WeeklyRewardDaysCount() == WEEKLY_GIFT_DAYS) {
            player.SetWeeklyRewardAvaliable(true);
        }
    }
    // Stored on every visit, so that a second visit on the same day finds an equal day and adds
    // nothing.
    player.SetPreviousLoginTime(now);
}

bool EndsChapter(const LevelEndedData& result)
{
    return result.levelCompleted && result.levelNumber % BackgroundManager::LEVELS_PER_CHAPTER == 0;
}

} // namespace

// Every name but the initial scene's and the menu's counts as the game, the boot scene's included.
SceneType ApplicationManager::GetCurrentSceneType()
{
    if (Scenes::ActiveName() == INITIAL_SCENE_NAME) {
        return SceneType::INITIAL;
    }
    return Scenes::ActiveName() == MENU_SCENE_NAME ? SceneType::MENU : SceneType::GAME;
}

void ApplicationManager::StartGameScene()
{
    // Both checks allow a call from a scene that has no menu or no such panel.
    if (MenuManager::Instance && MenuManager::Instance->gameStartInputBlockPanel) {
        MenuManager::Instance->gameStartInputBlockPanel->SetActive(true);
    }
    StartRoutine(GameStartRoutine());
}

void ApplicationManager::StartMenuScene(std::shared_ptr<LevelEndedData> result, bool firstLoad)
{
    // Replaced on every call, so that without a result the menu cannot celebrate an older level
    // again.
    levelEndedData = std::move(result);
    StartRoutine(MenuStartRoutine(firstLoad));
}

void ApplicationManager::RestartGameScene()
{
    // The loss has cleared this, and walking out of the new attempt must cost a life too.
    PlayerData::Instance->SetIsGameInProgress(true);
    // The three parts are reset before OnGameReady is told. It gets true for a repeated level
    // here, and false for a fresh one in BuildLevel.
    GameBoard::Instance->Restart();
    ObjectiveManager::Instance->Restart();
    GameManager::Instance->Restart();
    GameManager::Instance->OnGameReady(true);
}

void ApplicationManager::LoadGameScene()
{
    GlobalAssets::UnloadMenuResources();
    GlobalAssets::LoadGameResources();
    Scenes::Load(GAME_SCENE_NAME);
}

void ApplicationManager::LoadMenuScene()
{
    GlobalAssets::UnloadGameResources();
    GlobalAssets::LoadMenuResources();
    Scenes::Load(MENU_SCENE_NAME);
}

void ApplicationManager::CloseAllDialogs()
{
    // The queue is emptied first, so that hiding the current dialog leaves no other waiting to
    // take its place.
    DialogManager::Instance->ClearQueue();
    if (BaseDialog* current = DialogManager::Instance->CurrentDialog()) {
        current->Hide();
    }
}

Routine ApplicationManager::GameStartRoutine()
{
    // Set before the scene loads, so an attempt counts from the moment it is started. AbandonLevel
    // takes it back if the level cannot be built.
    PlayerData::Instance->SetIsGameInProgress(true);
    AudioManager::Instance->StopMusic();
    GameManager::CookiePowerActive = PlayerData::Instance->CookiePowerEnabled();
    GameManager::BoltPowerActive = PlayerData::Instance->BoltPowerEnabled();
    Loading::Instance->Show(false);
    // As long as the fade in Loading.cpp. A shorter wait would swap the scene while the player can
    // still see it.
    co_await Wait::Seconds(COVER_TIME);
    LoadGameScene();
}

Routine ApplicationManager::MenuStartRoutine(bool firstLoad)
{
    Loading::Instance->Show(firstLoad);
    co_await Wait::Seconds(firstLoad ? FIRST_COVER_TIME : COVER_TIME);
    LoadMenuScene();
}

void ApplicationManager::OnSceneLoaded(const std::string&)
{
    // Clears what the last scene left behind before the dialog manager is initialised for the new
    // one.
    CloseAllDialogs();
    Backend::API::ConnectNow();
    Backend::API::SendPlayerSyncValues();
    Backend::FacebookAPI::InitializeSDK();
    DialogManager::Instance->Initialize();
    if (IsMenuScene()) {
        InitializeMenuScene();
    } else {
        InitializeGameScene();
    }
}

void ApplicationManager::InitializeMenuScene()
{
    // Must come before LoadBackground, so that the flag is already set when the background is
    // chosen.
    if (levelEndedData && EndsChapter(*levelEndedData)) {
        BackgroundManager::recentlyUnlockedNew = true;
    }
    BackgroundManager::Instance->LoadBackground();
    MenuPool::Instance->Initialize();
    ChestManager::Instance->Initialize();
    LevelPrepareDialog::AdTimerReached = false;
    LevelPrepareDialog::AdTimerTime = 10;
    CountLoginDay();
    MenuEventManager::Instance->Initialize();

    Logs::Debug("Initializing Menu Scene");
    OnMenuSceneInitialized.Raise();
    AudioManager::Instance->PlayMusic();
    Logs::Debug("###    First Menu Load: {}", FIRST_MENU_LOAD ? "True" : "False");
    // Cleared only after OnMenuSceneInitialized, so listeners to that event still see true on the
    // first menu.
    FIRST_MENU_LOAD = false;
    Controls::Instance->inputLocked = true;
    Backend::API::RequestServerState();
    platform::Current().preferences->Save();
    // The scene owns this step, so that it cannot reach into the next one.
    Tween::TimelineOf(Controls::Instance).At(COVER_TIME, [this, result = levelEndedData] { OnMenuRevealed(result); });
}

// Runs COVER_TIME after the menu was set up. The result comes from the timeline's own copy of the
// pointer, so a change of levelEndedData in between does not affect it.
void ApplicationManager::OnMenuRevealed(const std::shared_ptr<LevelEndedData>& result)
{
    Loading::Instance->Hide();
    MenuManager::Instance->OnMenuReady(result);
    // Reads and clears the flag in one step, so that a failed sync is reported once.
    if (std::exchange(fbSyncFailed, false)) {
        Backend::FacebookAPI::OnSyncFailed();
    }
}

void ApplicationManager::InitializeGameScene()
{
    Logs::Debug("INITIALIZING GAME SCENE");
    BackgroundManager::Instance->LoadBackground();
    LogLevelStartEvent();
    try {
        LevelManager::Instance->LoadCurrentLevelData();
        // BuildLevel runs as a callback and may be called after this function has returned, out of
        // reach of the catch below. That is why it has one of its own.
        GamePool::Instance->Initialize(DemandOf(LevelManager::Instance->CurrentLevelData()), [this] { BuildLevel(); });
    } catch (...) {
        AbandonLevel();
    }
}

void ApplicationManager::BuildLevel()
{
    try {
        LevelData& level = LevelManager::Instance->CurrentLevelData();
        ObjectiveManager::Instance->Initialize(level);
        GameBoard::Instance->Initialize(level);
        GameManager::Instance->Initialize(level);
        UserPowerManager::Instance->Initialize();
        GameManager::Instance->OnGameReady(false);
    } catch (...) {
        AbandonLevel();
        // Without this return the timeline would lift the loading screen during the change to the
        // menu.
        return;
    }
    platform::Current().preferences->Save();
    Tween::TimelineOf(Controls::Instance).At(COVER_TIME, [] { Loading::Instance->Hide(); });
}

// Call this only from a catch block, as the report needs the current exception. It loads the menu
// directly, without MenuStartRoutine, because the loading screen is already up.
void ApplicationManager::AbandonLevel()
{
    Errors::ReportCurrentException();
    PlayerData::Instance->SetIsGameInProgress(false);
    levelEndedData = nullptr;
    LoadMenuScene();
}
