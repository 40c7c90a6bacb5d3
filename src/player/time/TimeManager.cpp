/*
 * Keeps the countdowns in step with the player's state. From the first frame on, events of
 * PlayerData lead to handlers that reread the armed flag, the span or both, while a repeated call
 * to CalculateTimes does the ticking. Coming back from a pause rereads most spans at once. Server
 * snapshots can arm or finish three of the countdowns but never set their spans, which come from
 * PlayerData.
 */
#include "player/time/TimeManager.h"

#include "core/util/RegisterInstance.h"
#include "engine/Engine.h"
#include "online/backend/API.h"
#include "online/packets/ServerSnapshot.h"
#include "player/PlayerData.h"

using platform::TimeSpan;

namespace {

constexpr double FIRST_TICK_DELAY = 0.5;

// Reads the span only when arming, so a disarmed countdown keeps its last span and text.
void Arm(Countdown& countdown, bool armed, TimeSpan (PlayerData::*timeLeft)())
{
    countdown.armed = armed;
    if (armed) {
        countdown.left = (*PlayerData::Instance.*timeLeft)();
    }
}

// An absent status leaves the countdown as it was. Finished outweighs running: with both set, the
// countdown is disarmed and its text becomes the finished one. Arming touches neither span nor
// text.
void Follow(Countdown& countdown, const std::optional<Backend::DataStructures::GameEventStatus>& status)
{
    if (!status) {
        return;
    }
    if (status->running && !status->finished) {
        countdown.armed = true;
    } else {
        countdown.Finish();
    }
}

} // namespace

void TimeManager::OnCreated()
{
    RegisterInstance(this);
}

void TimeManager::OnFirstFrame()
{
    PlayerData::OnNextHealthTimeChanged.Subscribe(this, &TimeManager::OnNextHealthTimeChanged);
    PlayerData::OnStarClashTimeChanged.Subscribe(this, &TimeManager::OnStarClashTimeChanged);
    PlayerData::OnFriendlyFunTimeChanged.Subscribe(this, &TimeManager::OnFriendlyFunTimeChanged);
    PlayerData::OnTeamChestTimeChanged.Subscribe(this, &TimeManager::OnTeamChestTimeChanged);
    PlayerData::OnHealthChanged.Subscribe(this, &TimeManager::OnHealthChanged);
    PlayerData::OnLevelRushStateChanged.Subscribe(this, &TimeManager::OnLevelRushStateChanged);
    PlayerData::OnMedalQuestStateChanged.Subscribe(this, &TimeManager::OnMedalQuestStateChanged);
    PlayerData::OnInfiniteLivesStateChanged.Subscribe(this, &TimeManager::OnInfiniteLivesStateChanged);
    PlayerData::OnBoltPowerStateChanged.Subscribe(this, &TimeManager::OnBoltPowerStateChanged);
    PlayerData::OnCookiePowerStateChanged.Subscribe(this, &TimeManager::OnCookiePowerStateChanged);
    PlayerData::OnFreeTimedBoostersStateChanged.Subscribe(this, &TimeManager::OnFreeTimedBoostersStateChanged);
    PlayerData::OnDailyChallengeStateChanged.Subscribe(this, &TimeManager::OnDailyChallengeStateChanged);
    PlayerData::OnFreeSpinWheelStateChanged.Subscribe(this, &TimeManager::OnFreeSpinStateChanged);
    Backend::API::OnServerSnapshot.Subscribe(this, &TimeManager::OnServerSnapshot);
    Engine::OnPause.Subscribe(this, &TimeManager::OnApplicationPause);

    // The result is dropped because this first call only gives later ones an offset to compare
    // with.
    NoticeChangeOfZone();
    Repeat(FIRST_TICK_DELAY, 1, [this] { CalculateTimes(); });
}

void TimeManager::OnApplicationPause(bool pause)
{
    // A countdown loses a second per tick instead of reading the clock, so time that passed
    // without ticks is made up by rereading the deadlines.
    if (!pause) {
        RefreshTimers();
    }
}

void TimeManager::RefreshTimers()
{
    OnNextHealthTimeChanged();
    OnStarClashTimeChanged();
    OnFriendlyFunTimeChanged();
    OnLevelRushStateChanged();
    OnMedalQuestStateChanged();
    OnTeamChestTimeChanged();
    OnInfiniteLivesStateChanged();
    OnBoltPowerStateChanged();
    OnCookiePowerStateChanged();
    OnFreeTimedBoostersStateChanged();
    OnFreeSpinStateChanged();
    RefreshShopSpecialOffer();
    // The handlers of these two events reread only the span, so one that is over has to be
    // disarmed and labelled here.
    if (PlayerData::Instance->IsStarClashFinished()) {
        nextStarClash.Finish();
    }
    if (PlayerData::Instance->IsTeamChestFinished()) {
        nextTeamChest.Finish();
    }
}

void TimeManager::InitializeShopSpecialOffer()
{
    PlayerData& player = *PlayerData::Instance;
    nextShopSpecialOffer.armed = player.IsShopSpecialOfferTime();
    if (!nextShopSpecialOffer.armed) {
        return;
    }
    // Runs once per offer day: a second call on the same day finds the day stored and keeps both
    // the offer and its purchased flag.
    if (const int today = TimeNow().Day(); today != player.ShopSpecialOfferPreviousDay()) {
        player.SetShopSpecialOfferAlreadyPurchased(false);
        player.SetShopSpecialOfferPreviousDay(today);
        // Wraps around, so the offer after OFFER_COUNT - 1 is 0.
        player.SetShopSpecialOfferRewardID((player.ShopSpecialOfferRewardID() + 1) % PlayerData::OFFER_COUNT);
    }
    // Has to follow the storing of the day, since it compares today with that day and would
    // otherwise set the span to zero.
    RefreshShopSpecialOffer();
}

void TimeManager::RefreshShopSpecialOffer()
{
    const PlayerData& player = *PlayerData::Instance;
    const bool isOfferDay = TimeNow().Day() == player.ShopSpecialOfferPreviousDay();
    // Once midnight passes, the stored day no longer matches and the span becomes zero instead of
    // starting on the next day's midnight. The armed flag stays as it was.
    nextShopSpecialOffer.left = isOfferDay ? player.GetTimeToMidnight() : TimeSpan();
}

void TimeManager::OnHealthChanged()
{
    // Health below the renewal limit keeps the countdown running. The span is left to
    // OnNextHealthTimeChanged.
    nextHealthIn.armed = PlayerData::Instance->GetHealth() < PlayerData::RENEW_MAX_HEALTH;
}

void TimeManager::OnNextHealthTimeChanged()
{
    const TimeSpan left = PlayerData::Instance->GetTimeToNextHealth();
    // Takes the absolute value, so -40 seconds becomes 40.
    nextHealthIn.left = std::max(left, -left);
}

void TimeManager::OnInfiniteLivesStateChanged()
{
    Arm(infiniteLivesEnd, PlayerData::Instance->InfiniteLivesEnabled(), &PlayerData::GetInfiniteLivesFinishTime);
}

void TimeManager::OnCookiePowerStateChanged()
{
    Arm(cookiePowerEnd, PlayerData::Instance->CookiePowerEnabled(), &PlayerData::GetCookiePowerFinishTime);
}

void TimeManager::OnBoltPowerStateChanged()
{
    Arm(boltPowerEnd, PlayerData::Instance->BoltPowerEnabled(), &PlayerData::GetBoltPowerFinishTime);
}

// Sets the span alone. This countdown starts out armed, and after that Follow and Finish decide
// the flag, so a new time does not revive a finished event.
void TimeManager::OnStarClashTimeChanged()
{
    nextStarClash.left = PlayerData::Instance->GetStarClashTime();
}

void TimeManager::OnFriendlyFunTimeChanged()
{
    nextFriendlyFun.left = PlayerData::Instance->GetFriendlyFunTime();
}

void TimeManager::OnTeamChestTimeChanged()
{
    nextTeamChest.left = PlayerData::Instance->GetTeamChestTime();
}

void TimeManager::OnDailyChallengeStateChanged()
{
    // Armed without a condition, as there is always a next midnight to wait for.
    nextDailyChallenge.armed = true;
    nextDailyChallenge.left = PlayerData::Instance->GetTimeToMidnight();
}

void TimeManager::OnLevelRushStateChanged()
{
    nextLevelRush.armed = PlayerData::Instance->IsLevelRushActive();
    // Read even when inactive, unlike in Arm, so the span is current whatever the flag says.
    nextLevelRush.left = PlayerData::Instance->GetLevelRushTime();
}

void TimeManager::OnMedalQuestStateChanged()
{
    const PlayerData& player = *PlayerData::Instance;
    // A quest whose reward is waiting to be collected no longer counts down.
    nextMedalQuest.armed = player.IsMedalQuestActive() && !player.IsMedalQuestRewardAvailable();
    nextMedalQuest.left = player.GetMedalQuestTime();
}

void TimeManager::OnFreeTimedBoostersStateChanged()
{
    // The condition is the reverse of the powers above: those count down while they are enabled,
    // this one while the boosters are not.
    const bool waits = !PlayerData::Instance->FreeTimedBoostersEnabled();
    Arm(nextFreeTimedBoosters, waits, &PlayerData::GetFreeTimedBoostersFinishTime);
}

void TimeManager::OnFreeSpinStateChanged()
{
    Arm(nextFreeSpinWheel, !PlayerData::Instance->FreeSpinReady(), &PlayerData::GetFreeSpinFinishTime);
}

void TimeManager::OnServerSnapshot(const Backend::DataStructures::ServerSnapshot& snapshot)
{
    // Each status is followed on its own, so a snapshot that carries just one of them leaves the
    // other two countdowns alone.
    Follow(nextStarClash, snapshot.starClashStatus);
    Follow(nextFriendlyFun, snapshot.friendlyFunStatus);
    Follow(nextTeamChest, snapshot.teamChestStatus);
}
