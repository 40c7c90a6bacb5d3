/*
 * Does the manager's work for each frame and answers the system's events, then offers small
 * services to the rest of the game: toasts, the store's address, the sync panel and analytics.
 * Update drives the backend and the board's clock and passes the back key on. The toast and the
 * sync panel hang under the manager's own node, not under a scene.
 */
#include "core/SortingOrder.h"
#include "core/app/ApplicationManager.h"
#include "core/app/Loading.h"
#include "core/app/SyncPanel.h"
#include "core/dialogs/ApplicationExitDialog.h"
#include "core/dialogs/DialogManager.h"
#include "core/input/Controls.h"
#include "core/motion/FloatingTextAnimation.h"
#include "core/util/PlatformUtils.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "events/MenuEventsPanel.h"
#include "level/LevelManager.h"
#include "online/analytics/MorvexFirebase.h"
#include "online/backend/API.h"
#include "online/facebook/FacebookAPI.h"
#include "platform/Host.h"
#include "player/PlayerData.h"

namespace {

int CurrentLevel()
{
    return LevelManager::Instance->GetCurrentLevelNumber();
}

} // namespace

void ApplicationManager::Update()
{
    Backend::API::Update();
    // Adds up frame times in a double, which keeps small steps exact enough over a long run.
    currentTime += Time::PreciseDelta();
    if (Input::KeyWentDown(platform::Key::Escape) && IsMenuScene()) {
        OnBackKey();
    }
}

void ApplicationManager::OnBackKey()
{
    // A dialog opened now could be neither seen nor tapped, and would hold up those of the menu.
    if (Loading::Instance->IsShown() || Controls::IsInputLocked()) {
        return;
    }
    // One press does one thing: it closes the events panel if that is open, and otherwise asks
    // about leaving. With a dialog already active it does nothing here.
    if (MenuEventsPanel::Instance && MenuEventsPanel::Instance->IsVisible()) {
        MenuEventsPanel::Instance->Toggle(false);
    } else if (!DialogManager::Instance->AreThereActiveDialogs()) {
        DialogManager::Show<ApplicationExitDialog>();
    }
}

void ApplicationManager::OnApplicationPause(bool pause)
{
    if (!pause) {
        OnApplicationCameBack.Raise();
    }
    // Told of both directions, with the flag to tell them apart, although its name speaks only of
    // coming back.
    Backend::FacebookAPI::OnApplicationCameBack(pause);
    if (IsMenuScene()) {
        Backend::API::RequestServerState();
    }
    // Saved last, after the calls above have had their chance to change something. A mobile system
    // may end a paused application without a quit event, so OnQuit alone is not enough.
    if (pause) {
        platform::Current().preferences->Save();
    }
}

void ApplicationManager::AnimateText(const std::string& message, Vec2 position)
{
    textAnimation->Initialize(message, position);
}

// For callers that may run before the manager exists or after it has gone.
void ApplicationManager::AnimateTxt(const std::string& message, Vec2 position)
{
    if (Instance) {
        Instance->AnimateText(message, position);
    }
}

void ApplicationManager::HideText()
{
    textAnimation->Deactivate();
}

bool ApplicationManager::HasInternetConnection()
{
    return platform::Current().device->IsReachable();
}

// Returns a reference to a static string, which is empty until ReadHostFacts has filled it at the
// start.
const std::string& ApplicationManager::StoreUrl()
{
    return PlatformUtils::isApple() ? APP_STORE_URL : PLAY_STORE_URL;
}

void ApplicationManager::ShowSyncPanel(bool fb)
{
    // Removes an earlier panel first, so that two never lie on top of each other. At 70 the new
    // one is above even the loading screen.
    DestroySyncPanel();
    syncPanel = Camera::AddCanvas(GetNode(), "SyncPanel", SortingOrder::SYNC_PANEL).Add<SyncPanel>(fb);
}

void ApplicationManager::DestroySyncPanel()
{
    if (syncPanel) {
        // The component sits on its canvas, so destroying that node takes the whole panel away.
        syncPanel->GetNode().Destroy();
    }
}

void ApplicationManager::UnloadFacebookPictures()
{
    Backend::FacebookAPI::ForgetProfilePicturesExcept(PlayerData::Instance->GetCachedUserID());
}

void ApplicationManager::LogLevelStartEvent()
{
    MorvexFirebase::LogLevelStart(std::to_string(CurrentLevel()));
}

// The level number is read at the moment of the call, so call this while LevelManager still points
// at the level that ended.
void ApplicationManager::LogLevelEndEvent(bool completed)
{
    MorvexFirebase::LogLevelEnd(std::to_string(CurrentLevel()), completed);
}

void ApplicationManager::LogLevelUnlocked()
{
    MorvexFirebase::LogEvent("tq_level_unlocked", "level_number", CurrentLevel());
}

// Analytics groups events by name, so renaming one here or below would split its counts in two.
void ApplicationManager::LogFacebookLogin()
{
    MorvexFirebase::LogEvent("tq_facebook_login");
}

void ApplicationManager::LogFacebookInvite()
{
    MorvexFirebase::LogEvent("tq_facebook_invite");
}

void ApplicationManager::LogRefill()
{
    MorvexFirebase::LogEvent("tq_refill");
}

void ApplicationManager::LogMedalQuestWin()
{
    MorvexFirebase::LogEvent("tq_medal_quest_win");
}

void ApplicationManager::LogWeeklyGiftWin()
{
    MorvexFirebase::LogEvent("tq_weekly_gift_win");
}

void ApplicationManager::LogTeamChestWin()
{
    MorvexFirebase::LogEvent("tq_team_chest_win");
}
