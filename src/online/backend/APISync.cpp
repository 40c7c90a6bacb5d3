/*
 * Pushes the player's progress to the server and, in the other direction, replaces it with the
 * server's copy. `SendPlayerSyncValues` reads the current values and allows one push in flight,
 * remembering whether another is due. `Sync` covers the screen, requests a full copy for a device
 * or a Facebook account and hands the reply to `OnSyncReply`, which restores it and reloads the
 * menu, or ends in `FailSync`. Both endings pass through `EndSync`, which has to clear `syncing`
 * before another sync can start.
 */
#include "core/app/ApplicationManager.h"
#include "core/app/Loading.h"
#include "core/input/Controls.h"
#include "core/util/Log.h"
#include "level/LevelManager.h"
#include "menu/MenuManager.h"
#include "online/backend/Connection.h"
#include "online/backend/Transport.h"
#include "online/facebook/FacebookAPI.h"
#include "online/packets/Limits.h"
#include "platform/Host.h"
#include "player/PlayerData.h"

namespace Backend::API {

namespace {

using Values = Wire::PlayerSyncValues;

constexpr double RELOAD_DELAY = 1;

// Pairs a booster type with its packet field, so that reading and applying walk the same rows and
// cannot disagree. A type without a row would be neither pushed nor restored.
constexpr std::pair<BoosterType, int Values::*> BOOSTER_FIELDS[] = {
    {BoosterType::ROCKET, &Values::playerBooster1},
    {BoosterType::BARREL, &Values::playerBooster2},
    {BoosterType::STAR, &Values::playerBooster3},
};

constexpr std::pair<UserPowerType, int Values::*> USER_POWER_FIELDS[] = {
    {UserPowerType::WAND, &Values::playerUserPower1},
    {UserPowerType::BOOMERANG, &Values::playerUserPower2},
    {UserPowerType::BOWLING_BALL, &Values::playerUserPower3},
    {UserPowerType::SHUFFLE, &Values::playerUserPower4},
};

PerRun<bool> syncing;

/// A push that is still on its way, and whether the values changed again meanwhile.
struct ValuesPush {
    bool inFlight = false;
    bool again = false;
};

PerRun<ValuesPush> valuesPush;

Values ReadValues(const PlayerData& player)
{
    Values values{.playerLevel = LevelManager::GetCurrentLevelNumber(),
                  .playerLives = player.GetHealth(),
                  .playerCoins = player.GetCoins(),
                  .starChestStars = player.GetStarChestStarsCount(),
                  .isInHeavenTrial = player.IsInHeavenTrial(),
                  .heavenTrialStageNumber = player.HeavenTrialStageNumber()};
    for (const auto& [type, field] : BOOSTER_FIELDS) {
        values.*field = player.GetBoosterCount(type);
    }
    for (const auto& [type, field] : USER_POWER_FIELDS) {
        values.*field = player.GetUserPowerCount(type);
    }
    return values;
}

// The heaven trial fields that `ReadValues` fills are not written here: `Restore` starts the trial
// from a separate part of the reply.
void ApplyValues(PlayerData& player, const Values& values)
{
    LevelManager::Instance->DEV_SetCurrentLevelNumber(values.playerLevel);
    player.SetHealth(values.playerLives);
    player.SetCoins(values.playerCoins);
    for (const auto& [type, field] : BOOSTER_FIELDS) {
        player.SetBoosterCount(type, values.*field);
    }
    for (const auto& [type, field] : USER_POWER_FIELDS) {
        player.SetUserPowerCount(type, values.*field);
    }
    player.SetStarChestStarsCount(std::max(values.starChestStars, 0));
}

// Dereferences the values and the user unchecked, so the reply must have passed `IsComplete`
// first.
void Restore(PlayerData& player, const Wire::FullSyncResponse& reply)
{
    ApplyValues(player, *reply.playerSyncValues);
    if (reply.joinHeavenTrialResponse) {
        player.ActivateHeavenTrial(*reply.joinHeavenTrialResponse, reply.playerSyncValues->heavenTrialStageNumber);
    }
    AdoptTeam(reply.team);
    player.SetStarClashRunning(false);
    player.SetMedalQuestActive(false);
    player.SetTeamChestRunning(false);
    player.ChangeNickname(reply.user->nickname.Str());
    player.ChangeCountry(reply.user->country.Str());
    player.SetLevelChestClaimedAtCurrentLevel();
    player.SetDailyBonusOpened();
    // `LeaveForMenu` clears this again, but only after the reload delay, whereas the preferences
    // are saved straight after this method.
    player.SetIsGameInProgress(false);
}

// A device sync also needs a token and a user id, because `OnSyncReply` stores both; a Facebook
// sync stores neither and passes without them. Level 0 is refused in either case.
bool IsComplete(const Wire::FullSyncResponse& reply, bool fb)
{
    if (!reply.user || !reply.playerSyncValues) {
        return false;
    }
    const int level = reply.playerSyncValues->playerLevel;
    const bool hasAccount =
        reply.accessToken && !reply.accessToken->token.IsNullOrEmpty() && !reply.user->userID.IsNullOrEmpty();
    return level >= 1 && level <= Limits::HEAVEN_TRIAL_LEVEL && (fb || hasAccount);
}

void EndSync()
{
    syncing = false;
    ApplicationManager::Instance->DestroySyncPanel();
}

/// A level that the sync has cut short must not count as abandoned.
void LeaveForMenu()
{
    PlayerData::Instance->SetIsGameInProgress(false);
    ApplicationManager::Instance->StartMenuScene();
}

// `syncing` stays true and the panel stays up during the wait, so another `Sync` within that
// second is ignored.
Routine ReloadMenu()
{
    co_await Wait::Seconds(RELOAD_DELAY);
    EndSync();
    LeaveForMenu();
}

void FailSync()
{
    EndSync();
    // In a level the failure is left as a flag for later and the menu scene starts. Elsewhere the
    // current screen is made usable again, and the Facebook side logs out and shows its message at
    // once.
    if (ApplicationManager::IsGameScene()) {
        ApplicationManager::Instance->fbSyncFailed = true;
        LeaveForMenu();
        return;
    }
    // The timelines that would have done these two were killed when the sync began.
    Controls::Instance->inputLocked = false;
    MenuManager::Instance->SetLevelFinishedSequenceActive(false);
    Loading::Instance->Hide();
    FacebookAPI::OnSyncFailed();
}

void OnSyncReply(const Wire::FullSyncResponse& reply, bool fb)
{
    if (!reply.Succeeded() || !IsComplete(reply, fb)) {
        FailSync();
        return;
    }
    PlayerData& player = *PlayerData::Instance;
    // Equal levels restore too: with the server and the device both at 40 the server's values win,
    // while at 39 against 40 the device keeps its own and the sync ends as failed.
    const bool restores = reply.playerSyncValues->playerLevel >= LevelManager::GetCurrentLevelNumber();
    if (restores) {
        Restore(player, reply);
    }
    // After the values: a token saved without them would log in and overwrite the server's copy.
    if (!fb) {
        player.SetCachedUserID(reply.user->userID.Str());
        player.SetAccessToken(reply.accessToken->token.Str());
    }
    platform::Current().preferences->Save();
    if (restores) {
        ApplicationManager::Instance->StartRoutine(ReloadMenu());
    } else {
        FailSync();
    }
}

} // namespace

void SendPlayerSyncValues()
{
    if (!HasInternetConnectionAndServerOnline()) {
        Logs::Debug("No internet connection | Unable to send Sync Values");
        return;
    }
    // The path takes one request at a time, and grants often push twice in a row: the later values go when the
    // earlier have arrived, or the server would keep the first for good if nothing changed after.
    if (valuesPush->inFlight) {
        valuesPush->again = true;
        return;
    }
    // Set before `Post`, because a refused request reports its error inside that call: set
    // afterwards, the flag would stay true and block later pushes.
    valuesPush->inFlight = true;
    const auto ended = [] {
        // Cleared before the repeat, or the nested call would only set `again`. Three quick calls
        // thus make two requests: the second and third set the flag, and the one follow-up reads
        // the values as they are by then.
        valuesPush->inFlight = false;
        if (std::exchange(valuesPush->again, false)) {
            SendPlayerSyncValues();
        }
    };
    Post(
        ServerInfo::API_SEND_SYNC_VALUES, ReadValues(*PlayerData::Instance),
        [ended](const Wire::DataPacket&) { ended(); }, [ended](StatusCode) { ended(); });
}

void Sync(const Wire::FullSyncRequest& request, bool fb)
{
    if (std::exchange(*syncing, true)) {
        return;
    }
    ApplicationManager& application = *ApplicationManager::Instance;
    KillAllTweens();
    application.HideText();
    application.CloseAllDialogs();
    Loading::Instance->Show(false);
    application.ShowSyncPanel(fb);
    // The panel has to be up by now, since a refusal runs `FailSync`, which destroys it, before
    // `Post` returns.
    Post(
        fb ? ServerInfo::API_FULL_FB_SYNC : ServerInfo::API_FULL_DEVICE_SYNC, request,
        [fb](const Wire::FullSyncResponse& reply) { OnSyncReply(reply, fb); }, [](StatusCode) { FailSync(); });
}

// True from the start of `Sync` until it has failed or the delayed menu reload begins.
bool IsSyncing()
{
    return syncing;
}

} // namespace Backend::API
