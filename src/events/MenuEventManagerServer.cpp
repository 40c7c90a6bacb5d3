/*
 * Applies the server's answers to the player's state and refreshes the menu from it.
 * OnServerSnapshot accepts only a complete snapshot, stores the competitions, updates the Heaven
 * Trial, asks for a newer moves table and then sends reward claims. Replies arrive through
 * callbacks that look up PlayerData afresh and compare keys with the saved claim before they grant
 * anything. A snapshot is thus also the occasion on which unanswered claims are repeated.
 */
#include "core/app/ApplicationManager.h"
#include "core/dialogs/DialogManager.h"
#include "core/dialogs/MessageDialog.h"
#include "core/files/FileUtils.h"
#include "core/util/Log.h"
#include "core/util/PlatformUtils.h"
#include "events/MenuEventManager.h"
#include "events/buttons/MenuEventButton.h"
#include "level/data/LevelData.h"
#include "menu/MenuManager.h"
#include "online/backend/API.h"
#include "platform/Host.h"
#include "player/PlayerData.h"
#include "social/lives/MenuModule_Lives.h"

namespace {

using namespace Backend::DataStructures;

/// Where the player's state keeps one competition.
struct CompetitionState {
    // Pointers to members let one routine serve each competition: the first two pick fields of a
    // snapshot, the rest pick the PlayerData setters that receive them.
    std::optional<GameEventStatus> ServerSnapshot::*status;
    bool ServerSnapshot::*displaysFinished;
    void (PlayerData::*setDisplaysFinished)(bool);
    void (PlayerData::*setRunning)(bool);
    void (PlayerData::*setFinished)(bool);
    void (PlayerData::*setTimeLeft)(TimeData);
};

// A row added here is stored by StoreCompetition, and its status also becomes mandatory in
// IsWhole.
constexpr CompetitionState COMPETITIONS[] = {
    {&ServerSnapshot::starClashStatus, &ServerSnapshot::shouldDisplayStarClashFinished,
     &PlayerData::SetShouldDisplayStarClashFinished, &PlayerData::SetStarClashRunning,
     &PlayerData::SetStarClashFinished, &PlayerData::SetNextStarClashTime},
    {&ServerSnapshot::friendlyFunStatus, &ServerSnapshot::shouldDisplayFriendlyFunFinished,
     &PlayerData::SetShouldDisplayFriendlyFunFinished, &PlayerData::SetFriendlyFunRunning,
     &PlayerData::SetFriendlyFunFinished, &PlayerData::SetNextFriendlyFunTime},
    {&ServerSnapshot::teamChestStatus, &ServerSnapshot::shouldDisplayTeamChestFinished,
     &PlayerData::SetShouldDisplayTeamChestFinished, &PlayerData::SetTeamChestRunning,
     &PlayerData::SetTeamChestFinished, &PlayerData::SetNextTeamChestTime},
};

// Guards the unchecked dereferences of the user and the statuses further on. If only the team
// chest's status is absent, the whole snapshot is dropped, so the competitions are not updated in
// part.
bool IsWhole(const ServerSnapshot& snapshot)
{
    const auto hasStatus = [&snapshot](const CompetitionState& state) { return (snapshot.*state.status).has_value(); };
    return snapshot.Succeeded() && snapshot.user && std::ranges::all_of(COMPETITIONS, hasStatus);
}

void StoreCompetition(const ServerSnapshot& snapshot, const CompetitionState& state)
{
    PlayerData& player = *PlayerData::Instance;
    const GameEventStatus& status = *(snapshot.*state.status);
    (player.*state.setDisplaysFinished)(snapshot.*state.displaysFinished);
    (player.*state.setRunning)(status.running);
    (player.*state.setFinished)(status.finished);
    // The end time is taken only from a competition still under way. If running and finished are
    // both set, the flags are stored and the earlier time stays as it was.
    if (status.running && !status.finished && status.endTime) {
        (player.*state.setTimeLeft)(*status.endTime);
    }
}

void EndHeavenTrialSeason()
{
    // Clearing the state here also makes the later trial check in OnServerSnapshot fail, so no
    // rank or time is stored for an ended season.
    PlayerData::Instance->DeactivateHeavenTrial();
    DialogManager::Show<MessageDialog>("Season Finished",
                                       "Congratulations!\nHeaven Trial season is now over. You can join the tournament "
                                       "again to win awezome prizes and crowns!");
}

void InstallMovesTable(const MovesInfo& table)
{
    // A failed or empty reply leaves both the table in use and the stored version untouched.
    if (!table.Succeeded() || table.moves.empty()) {
        return;
    }
    Logs::Debug("Received moves info with version: {}", table.version);
    // Installed before saving, so this run plays with the new table even if the write fails. With
    // version 3 stored and 5 received, a failed write leaves 3, and the next snapshot requests the
    // table again.
    LevelData::SetMovesInfo(table);
    try {
        FileUtils::SaveMovesInfo(table);
        // Only a table that is on disk counts, so that one which is not is asked for again.
        PlayerData::Instance->SetMovesVersion(table.version);
    } catch (const std::runtime_error& error) {
        Logs::Info("The moves table could not be saved: {}", error.what());
    }
}

// Each claim is marked in the saved game, with the key that names it, before it leaves and until a final answer has
// come, because the server may take a reward though its answer is lost on the way. A marked claim is sent again under
// the same key with the next snapshot, and the server answers it as it did the first time. Only success and a refusal
// that no repeat can change end a claim. The answers are stored and flushed whatever scene is showing by then.

void SaveNow()
{
    platform::Current().preferences->Save();
}

/// Another claim has it, or the player has no such reward.
bool IsFinalRefusal(const DataPacket& reply)
{
    return reply.statusCode == Backend::StatusCode::ALREADY_CLAIMED ||
           reply.statusCode == Backend::StatusCode::INVALID_DATA;
}

void ClaimReward(const PlayerData::RewardClaim& claim)
{
    Logs::Debug("Validating reward: {} {}", claim.id, static_cast<int>(claim.type));
    PlayerData::Instance->SetUnansweredRewardClaim(claim);
    SaveNow();
    ClaimRewardRequest request;
    request.rewardID = claim.id;
    // The claim is captured by value because the reply may come after this call has returned, and
    // CheckPendingRewards can pass a temporary.
    Backend::API::ClaimReward(request, claim.key, [claim](const DataPacket& reply) {
        PlayerData& player = *PlayerData::Instance;
        const auto marked = player.UnansweredRewardClaim();
        // A repeat's answer that comes after the claim has ended grants nothing more.
        if (!marked || marked->key != claim.key || (!reply.Succeeded() && !IsFinalRefusal(reply))) {
            return;
        }
        // A final refusal skips the grant but still clears the mark below, which lets the next
        // pending reward be claimed.
        if (reply.Succeeded()) {
            player.StoreServerReward(claim);
            Logs::Debug("ADDED reward SUCCESS: {} {}", claim.id, static_cast<int>(claim.type));
        }
        // The stored reward and the cleared mark go out in one save, so both are flushed together.
        player.SetUnansweredRewardClaim(std::nullopt);
        SaveNow();
    });
}

void CheckPendingRewards(const ServerSnapshot& snapshot)
{
    PlayerData& player = *PlayerData::Instance;
    // A reward already stored holds back further claims, so at most one is waiting to be handed
    // out.
    if (player.IsServerRewardStored() || !Backend::API::IsConnectedToServer() || !player.HasAccessToken()) {
        return;
    }
    // The unanswered claim goes before new ones and keeps its old key. With three rewards pending
    // and no claim open, only the first is sent; the others wait for later snapshots.
    if (const auto unanswered = player.UnansweredRewardClaim()) {
        ClaimReward(*unanswered);
    } else if (snapshot.AreTherePendingRewards()) {
        const PendingReward& reward = snapshot.pendingRewards.front();
        ClaimReward({reward.id.Str(), reward.rewardType, PlayerData::NewClaimKey()});
    }
}

void LogHelpRewardsError(Backend::StatusCode status)
{
    Logs::Debug("ERROR while retrieving help rewards: {}", status.displayName);
}

void StoreHelpRewards(const std::string& key, const HelpRewardList& list)
{
    PlayerData& player = *PlayerData::Instance;
    // A failed reply leaves the key saved, so the next whole snapshot repeats the claim.
    if (!list.Succeeded()) {
        LogHelpRewardsError(list.statusCode.value_or(Backend::StatusCode::INVALID_DATA));
        return;
    }
    // If the same claim was sent twice, the first good answer clears the key and the second stops
    // here, so the help is added once.
    if (player.LivesClaimKey() != key) {
        return;
    }
    player.AddNewHelpRewards(list);
    player.SetLivesClaimKey(std::nullopt);
    SaveNow();
    // The reply may arrive outside the menu, where there is no list to refresh; the rewards are
    // saved by then.
    if (MenuManager::Instance && MenuManager::Instance->menuModule_Lives) {
        MenuManager::Instance->menuModule_Lives->LoadEntries();
    }
}

void ClaimHelpRewards()
{
    PlayerData& player = *PlayerData::Instance;
    // A saved key is reused, so a claim whose answer was lost goes out under the same name. A new
    // key is saved before the request leaves.
    const std::string key = player.LivesClaimKey().value_or(PlayerData::NewClaimKey());
    player.SetLivesClaimKey(key);
    SaveNow();
    Backend::API::ClaimHelpRewards(
        key, [key](const HelpRewardList& list) { StoreHelpRewards(key, list); }, LogHelpRewardsError);
}

} // namespace

void MenuEventManager::OnServerSnapshot(const ServerSnapshot& snapshot)
{
    if (!IsWhole(snapshot)) {
        return;
    }
    PlayerData& player = *PlayerData::Instance;
    // The player's state says the trial is on but the server lists no group, which is taken as the
    // end of the season.
    if (player.IsInHeavenTrial() && snapshot.user->heavenTrialGroupID.IsNullOrEmpty()) {
        EndHeavenTrialSeason();
    }
    if (player.MovesVersion() < snapshot.movesVersion) {
        Backend::API::GetMovesInfo(InstallMovesTable);
    }
    for (const CompetitionState& competition : COMPETITIONS) {
        StoreCompetition(snapshot, competition);
    }
    // Must follow the loop above, because it reads the flags that the loop stores.
    ShowCompetitionButtons();
    if (!PlatformUtils::isApple() && ApplicationManager::VERSION < snapshot.serverVersion) {
        MenuManager::Instance->ShowDownloadNewUpdateDialog();
    }
    if (player.IsInHeavenTrial()) {
        player.SetHeavenTrialCachedRank(snapshot.heavenTrialRankingPosition);
        player.SetHeavenTrialTimeLeft(snapshot.heavenTrialEndsText.Str());
    }
    CheckPendingRewards(snapshot);
    // The saved key alone is enough to repeat the claim, even when the snapshot reports no help
    // rewards.
    if (snapshot.hasHelpRewards || player.LivesClaimKey()) {
        ClaimHelpRewards();
    }
}

void MenuEventManager::OnStarClashGroupReceived(const StarClashGroupUsers& groupUsers)
{
    if (groupUsers.Succeeded() && PlayerData::MeetsStarClashLevelRequirements()) {
        Logs::Debug("MAM POZYCJE!: {}", groupUsers.rankingPosition);
        // Cached so that Initialize can show the position at the next menu load, before the server
        // answers.
        PlayerData::Instance->SetCachedStarClashPosition(groupUsers.rankingPosition);
        starClashButton->ShowPosition(groupUsers.rankingPosition);
    }
}
