#pragma once

#include "core/UpdateOrder.h"
#include "core/types/SceneType.h"
#include "engine/Core.h"

class FloatingTextAnimation;
class SyncPanel;
class TermsOfUse;
struct LevelEndedData;

/// Lives for the whole run: starts the game up, switches and sets up its scenes, and offers a few small services.
class ApplicationManager : public Component {
public:
    static constexpr const char* BOOT_SCENE_NAME = "BootScene";
    static constexpr const char* INITIAL_SCENE_NAME = "InitialScene";
    static constexpr const char* MENU_SCENE_NAME = "MenuScene";
    static constexpr const char* GAME_SCENE_NAME = "GameScene";

    static inline Ref<ApplicationManager> Instance;
    static inline PerRun<bool> FIRST_MENU_LOAD{true};

    /// These are filled in anew whenever the game starts.
    static inline std::string TERMS_OF_SERVICE_URL;
    static inline std::string PRIVACY_POLICY_URL;
    static inline std::string PLAY_STORE_URL;
    static inline std::string APP_STORE_URL;
    static inline std::string DEVICE_UUID;
    static inline std::string DEVICE_MODEL;
    /// In English, such as "Polish".
    static inline std::string DEVICE_LANGUAGE;
    /// The version without its dots: 1.2.3 is 123.
    static inline int VERSION = 0;

    static inline Event<> OnMenuSceneInitialized;
    /// Back in the foreground.
    static inline Event<> OnApplicationCameBack;

    /// The level just won, until the menu has celebrated it.
    std::shared_ptr<LevelEndedData> levelEndedData;
    /// A full sync failed in the game scene, and the next menu is to say so.
    bool fbSyncFailed = false;

    static SceneType GetCurrentSceneType();
    static bool IsMenuScene() { return GetCurrentSceneType() == SceneType::MENU; }
    static bool IsGameScene() { return GetCurrentSceneType() == SceneType::GAME; }
    static bool IsInitialScene() { return GetCurrentSceneType() == SceneType::INITIAL; }

    /// These two switch behind the loading screen.
    void StartGameScene();
    void StartMenuScene(std::shared_ptr<LevelEndedData> result = {}, bool firstLoad = false);
    /// Plays the level again in the same scene.
    void RestartGameScene();
    void LoadGameScene();
    void LoadMenuScene();
    void CloseAllDialogs();

    /// The board's clock: the seconds of play since the start, never reset.
    double CurrentTime() const { return currentTime; }
    /// Shows a toast at a point of the world, by default the middle of the screen.
    void AnimateText(const std::string& message, Vec2 position = {});
    /// The same, and nothing when there is no application.
    static void AnimateTxt(const std::string& message, Vec2 position = {});
    void HideText();
    static bool HasInternetConnection();
    /// The game's page in this device's store.
    static const std::string& StoreUrl();
    void ShowSyncPanel(bool fb);
    void DestroySyncPanel();
    /// Forgets every cached profile picture but the player's own.
    static void UnloadFacebookPictures();

    static void LogLevelStartEvent();
    static void LogLevelEndEvent(bool completed);
    static void LogLevelUnlocked();
    static void LogFacebookLogin();
    static void LogFacebookInvite();
    static void LogRefill();
    static void LogMedalQuestWin();
    static void LogWeeklyGiftWin();
    static void LogTeamChestWin();

private:
    void Build() override;
    void OnCreated() override;
    void OnFirstFrame() override;
    void Update() override;
    int UpdateOrder() const override { return UpdateOrder::APPLICATION_MANAGER; }
    void OnApplicationPause(bool pause);
    void OnBackKey();

    Routine InitializeApplication();
    Routine AskForTermsOfUse();
    /// Once, when the saved game could not be read and the game has started afresh.
    Routine TellOfLostGame();
    void OnApplicationInitialized();
    Routine GameStartRoutine();
    Routine MenuStartRoutine(bool firstLoad);
    void OnSceneLoaded(const std::string& name);
    void InitializeMenuScene();
    void OnMenuRevealed(const std::shared_ptr<LevelEndedData>& result);
    void InitializeGameScene();
    void BuildLevel();
    /// Reports the exception being handled, and returns to the menu at no cost to the player.
    void AbandonLevel();

    Ref<TermsOfUse> termsOfUse;
    Ref<FloatingTextAnimation> textAnimation;
    Ref<SyncPanel> syncPanel;
    double currentTime = 0;
};
