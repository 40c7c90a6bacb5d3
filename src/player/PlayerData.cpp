/*
 * Sets up a new player's values and settles what happened while the game was closed or paused. On
 * the first frame the registered instance subscribes to the application's return, runs the same
 * catch-up once itself, and then charges a level that was left unfinished. The catch-up steps here
 * compare stored dates with the present, so nothing has to run while the game is away.
 */
#include "player/PlayerData.h"

#include "core/app/ApplicationManager.h"
#include "core/util/Log.h"
#include "core/util/RegisterInstance.h"
#include "online/backend/API.h"
#include "player/time/TimeManager.h"

namespace {

constexpr int INITIAL_BOOSTERS = 3;
constexpr int INITIAL_USER_POWERS = 4;

bool HasPassed(const DateKey& deadline)
{
    // A key without a date gives no time left and counts as not passed, as does a deadline with
    // exactly nothing left.
    const auto left = deadline.TimeLeft();
    return left && left->Ticks() < 0;
}

} // namespace

void PlayerData::OnCreated()
{
    if (RegisterInstance(this, SecondInstance::IS_DESTROYED)) {
        // A count that a damaged or edited save holds out of range is saved back as it reads.
        for (const IntKey* key : PlayerKeys::RANGED) {
            key->Normalize();
        }
        NormalizeDailyChallengeProgress();
        NameUnnamedClaims();
    }
}

void PlayerData::OnFirstFrame()
{
    // A second instance must not subscribe or charge the player again.
    if (Instance != this) {
        return;
    }
    ApplicationManager::OnApplicationCameBack.Subscribe(this, &PlayerData::OnApplicationCameBack);
    // Runs before the charge, which depends on the lives refilled and the away flag set here.
    OnApplicationCameBack();
    ChargeAbandonedLevel();
}

void PlayerData::SetInitialPlayerValues()
{
    RestartHealthRenewal();
    SetHealth(RENEW_MAX_HEALTH);
    SetCoins(0);
    SetLevelRushState(0);
    SetStarChestStarsCount(0);
    SetStarChestStarsLeftToGive(0);
    for (int type = 0; type < BOOSTER_TYPE_COUNT; ++type) {
        SetBoosterCount(static_cast<BoosterType>(type), INITIAL_BOOSTERS);
    }
    for (int type = 0; type < USER_POWER_TYPE_COUNT; ++type) {
        SetUserPowerCount(static_cast<UserPowerType>(type), INITIAL_USER_POWERS);
    }
    // The setters for lives and stock send nothing themselves, so the server is told once, after
    // the last value.
    Backend::API::SendPlayerSyncValues();
}

void PlayerData::OnApplicationCameBack()
{
    CheckLimitedOfferDialog();
    CheckDailyChallenge();
    CatchUpTimedPowers();
    CatchUpWeeklyEvents();
    CatchUpFreeItems();
    CatchUpLives();
    TimeManager::Instance->RefreshTimers();
}

// What has not run out is announced all the same, so that its countdown reads the time left again.
void PlayerData::CatchUpTimedPowers()
{
    if (InfiniteLivesEnabled()) {
        HasPassed(PlayerKeys::INFINITE_LIVES_FINISH_TIME) ? FinishInfiniteLives() : OnInfiniteLivesStateChanged.Raise();
    }
    if (CookiePowerEnabled()) {
        HasPassed(PlayerKeys::COOKIE_POWER_FINISH_TIME) ? FinishCookiePower() : OnCookiePowerStateChanged.Raise();
    }
    if (BoltPowerEnabled()) {
        HasPassed(PlayerKeys::BOLT_POWER_FINISH_TIME) ? FinishBoltPower() : OnBoltPowerStateChanged.Raise();
    }
}

void PlayerData::CatchUpWeeklyEvents()
{
    const DateTime now = TimeManager::TimeNow();
    if (IsLevelRushActive() && now > GetLevelRushFinishDate()) {
        Logs::Debug("Resetting level rush state (next is in progress)");
        SetLevelRushState(0);
    }
    if (IsMedalQuestActive() && now > GetMedalQuestFinishDate()) {
        Logs::Debug("Resetting Medal Quest state (next is in progress)");
        SetMedalQuestMedalCount(0);
    }
}

// An item that has never had a date is left to its countdown, which readies it at once only if it reads that first.
void PlayerData::CatchUpFreeItems()
{
    if (!FreeTimedBoostersEnabled() && PlayerKeys::FREE_TIMED_BOOSTERS_START_TIME.Get()) {
        SetFreeTimedBoostersEnabled(HasPassed(PlayerKeys::FREE_TIMED_BOOSTERS_START_TIME));
    }
    if (!FreeSpinReady() && PlayerKeys::FREE_SPIN_START_TIME.Get()) {
        SetFreeSpinReady(HasPassed(PlayerKeys::FREE_SPIN_START_TIME));
    }
}

void PlayerData::CatchUpLives()
{
    const std::int64_t secondsOverdue = -GetTimeToNextHealth().Ticks() / TimeSpan::TICKS_PER_SECOND;
    if (secondsOverdue < 0) {
        return;
    }
    // Raised when the next life is more than one period overdue; later catch-ups leave it set.
    wasAwayForMoreThan30Minutes |= secondsOverdue > HEALTH_RENEWAL_SECONDS;
    // A life is due at the deadline itself and after each further period. At 4000 seconds overdue
    // that gives 4000 / 1800 + 1 = 3 lives, and the next one comes in 1800 - 400 = 1400 seconds.
    const std::int64_t refilled = secondsOverdue / HEALTH_RENEWAL_SECONDS + 1;
    Logs::Debug("EXTRA HEALTH: {}", refilled);
    ScheduleNextHealth(HEALTH_RENEWAL_SECONDS - static_cast<int>(secondsOverdue % HEALTH_RENEWAL_SECONDS));

    if (const int missing = RENEW_MAX_HEALTH - GetHealth(); missing > 0) {
        // The smaller is taken in 64 bits, so a very long absence cannot overflow the int.
        AddHealth(static_cast<int>(std::min<std::int64_t>(refilled, missing)));
        Backend::API::SendPlayerSyncValues();
    }
}

// Closing the game must not be a way out of a lost level.
void PlayerData::ChargeAbandonedLevel()
{
    if (!IsGameInProgress()) {
        return;
    }
    // Cleared before either outcome, so one abandoned level is charged at most once.
    SetIsGameInProgress(false);
    if (GetHealth() >= RENEW_MAX_HEALTH && wasAwayForMoreThan30Minutes) {
        return;
    }
    // While lives are infinite this takes none, but the level rush streak is lost all the same.
    DecreaseHealth();
    SetLevelRushState(0);
}
