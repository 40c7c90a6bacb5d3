/*
 * Tracks three events, star clash, friendly fun and team chest, and the claims for server rewards
 * and lives. Each event has one EventEnd, which ties its stored finish time to the notification
 * raised on a change and to a fallback length, and two phase flags, each with a mark for the
 * moment of entering. Claims stay in storage until they are set to nullopt, so an unanswered one
 * can be found again with its key.
 */
#include "player/PlayerData.h"
#include "player/store/Deadline.h"

#include <fmt/format.h>

#include <random>

using platform::TimeSpan;

namespace {

// Holds no running time itself; that is behind the deadline's key. onChanged is a reference, so
// the constexpr instances need the events to be static objects.
struct EventEnd {
    Deadline deadline;
    Event<>& onChanged;
    /// Stands in until the server has told how long the event runs.
    TimeSpan fallback;

    // A getter that may write: with no time left to read, it starts a countdown of the fallback
    // length and returns that length in full.
    TimeSpan TimeLeft() const
    {
        if (const auto left = deadline.TimeLeft()) {
            return *left;
        }
        // The handlers read the date back, so they are told only of one that is there.
        if (deadline.key.SetFromNow(fallback)) {
            onChanged.Raise();
        }
        return fallback;
    }

    void Set(const PlayerData::TimeData& duration) const
    {
        deadline.SetFromNow(ToTimeSpan(duration), fallback);
        onChanged.Raise();
    }
};

constexpr EventEnd STAR_CLASH_END{{PlayerKeys::EVENT_STAR_CLASH_FINISH_TIME, "StarClashTIme", "StarClashTIme"},
                                  PlayerData::OnStarClashTimeChanged,
                                  PlayerData::DEFAULT_STAR_CLASH_EVENT_VALUE};
constexpr EventEnd FRIENDLY_FUN_END{{PlayerKeys::EVENT_FRIENDLY_FUN_FINISH_TIME, "FriendlyFunTime", "FriendlyFunTime"},
                                    PlayerData::OnFriendlyFunTimeChanged,
                                    PlayerData::DEFAULT_FRIENDLY_FUN_EVENT_VALUE};
constexpr EventEnd TEAM_CHEST_END{{PlayerKeys::EVENT_TEAM_CHEST_FINISH_TIME, "TeamChestTime", "TeamChestTime"},
                                  PlayerData::OnTeamChestTimeChanged,
                                  PlayerData::DEFAULT_STAR_CLASH_EVENT_VALUE};

void SetPhase(const BoolKey& phase, bool value, bool& justEntered)
{
    // The old value must be read before it is overwritten. Only a step from false to true raises
    // the mark, and |= keeps a raised mark when true arrives again or the phase ends.
    justEntered |= value && !phase.Get();
    phase.Set(value);
}

} // namespace

TimeSpan PlayerData::GetStarClashTime()
{
    return STAR_CLASH_END.TimeLeft();
}

void PlayerData::SetNextStarClashTime(TimeData duration)
{
    STAR_CLASH_END.Set(duration);
}

void PlayerData::SetStarClashRunning(bool running)
{
    SetPhase(PlayerKeys::EVENT_STAR_CLASH_RUNNING, running, IsStarClashJustStarted);
}

void PlayerData::SetStarClashFinished(bool finished)
{
    SetPhase(PlayerKeys::EVENT_STAR_CLASH_FINISHED, finished, IsStarClashJustFinished);
}

TimeSpan PlayerData::GetFriendlyFunTime()
{
    return FRIENDLY_FUN_END.TimeLeft();
}

void PlayerData::SetNextFriendlyFunTime(TimeData duration)
{
    FRIENDLY_FUN_END.Set(duration);
}

void PlayerData::SetFriendlyFunRunning(bool running)
{
    SetPhase(PlayerKeys::EVENT_FRIENDLY_FUN_RUNNING, running, IsFriendlyFunJustStarted);
}

void PlayerData::SetFriendlyFunFinished(bool finished)
{
    SetPhase(PlayerKeys::EVENT_FRIENDLY_FUN_FINISHED, finished, IsFriendlyFunJustFinished);
}

TimeSpan PlayerData::GetTeamChestTime()
{
    return TEAM_CHEST_END.TimeLeft();
}

void PlayerData::SetNextTeamChestTime(TimeData duration)
{
    TEAM_CHEST_END.Set(duration);
}

void PlayerData::SetTeamChestRunning(bool running)
{
    SetPhase(PlayerKeys::EVENT_TEAM_CHEST_RUNNING, running, IsTeamChestJustStarted);
}

void PlayerData::SetTeamChestFinished(bool finished)
{
    SetPhase(PlayerKeys::EVENT_TEAM_CHEST_FINISHED, finished, IsTeamChestJustFinished);
}

std::optional<PlayerData::RewardClaim> PlayerData::UnansweredRewardClaim() const
{
    // The id alone decides whether there is a claim; type and key are then read without a check.
    if (!PlayerKeys::SERVER_REWARD_CLAIM_ID.Exists()) {
        return std::nullopt;
    }
    return RewardClaim{PlayerKeys::SERVER_REWARD_CLAIM_ID.Get(), PlayerKeys::SERVER_REWARD_CLAIM_TYPE.Get(),
                       PlayerKeys::SERVER_REWARD_CLAIM_KEY.Get()};
}

void PlayerData::SetUnansweredRewardClaim(const std::optional<RewardClaim>& claim)
{
    if (claim) {
        PlayerKeys::SERVER_REWARD_CLAIM_ID.Set(claim->id);
        PlayerKeys::SERVER_REWARD_CLAIM_TYPE.Set(claim->type);
        PlayerKeys::SERVER_REWARD_CLAIM_KEY.Set(claim->key);
    } else {
        // Deleted rather than emptied, because UnansweredRewardClaim tests whether the id exists.
        PlayerKeys::SERVER_REWARD_CLAIM_ID.Delete();
        PlayerKeys::SERVER_REWARD_CLAIM_TYPE.Delete();
        PlayerKeys::SERVER_REWARD_CLAIM_KEY.Delete();
    }
}

// The claim's id and key are not kept here, and the unanswered claim stays until
// SetUnansweredRewardClaim clears it.
void PlayerData::StoreServerReward(const RewardClaim& claim)
{
    SetIsServerRewardStored(true);
    SetServerRewardType(claim.type);
}

std::optional<std::string> PlayerData::LivesClaimKey() const
{
    // Tests existence, so a stored key that is empty still counts as a claim.
    if (!PlayerKeys::HELP_REWARDS_CLAIM_KEY.Exists()) {
        return std::nullopt;
    }
    return PlayerKeys::HELP_REWARDS_CLAIM_KEY.Get();
}

void PlayerData::SetLivesClaimKey(const std::optional<std::string>& key)
{
    if (key) {
        PlayerKeys::HELP_REWARDS_CLAIM_KEY.Set(*key);
    } else {
        PlayerKeys::HELP_REWARDS_CLAIM_KEY.Delete();
    }
}

std::string PlayerData::NewClaimKey()
{
    std::random_device source;
    std::string key;
    for (int part = 0; part < 4; ++part) {
        // Eight digits with leading zeros, 42 becoming 0000002a, so the four parts always make 32
        // characters.
        key += fmt::format("{:08x}", static_cast<std::uint32_t>(source()));
    }
    return key;
}

// Gives a key to claims stored without one. An existing key is kept, so a claim does not change
// its name when this runs again.
void PlayerData::NameUnnamedClaims()
{
    if (PlayerKeys::SERVER_REWARD_CLAIM_ID.Exists() && !PlayerKeys::SERVER_REWARD_CLAIM_KEY.Exists()) {
        PlayerKeys::SERVER_REWARD_CLAIM_KEY.Set(NewClaimKey());
    }
    if (PlayerKeys::HELP_REWARDS_CLAIM_OUT.Exists()) {
        if (PlayerKeys::HELP_REWARDS_CLAIM_OUT.Get() && !PlayerKeys::HELP_REWARDS_CLAIM_KEY.Exists()) {
            PlayerKeys::HELP_REWARDS_CLAIM_KEY.Set(NewClaimKey());
        }
        // Deleted after the key is written. If a run stops in between, the next one finds the key
        // and does not make another.
        PlayerKeys::HELP_REWARDS_CLAIM_OUT.Delete();
    }
}
