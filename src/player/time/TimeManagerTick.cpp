/*
 * Takes one second off the countdowns on each call of CalculateTimes and hands what has run out to
 * PlayerData. Two helpers carry the timing: CheckThenTick looks for zero before it takes the
 * second, TickThenCheck after it. Texts are mostly rebuilt only where they can be seen, while
 * onTextChanged goes out for hidden countdowns too. The time zone is looked at last, once the
 * countdowns have moved.
 */
#include "core/app/ApplicationManager.h"
#include "core/dialogs/DialogManager.h"
#include "core/util/Log.h"
#include "menu/shop/MoreLivesDialog.h"
#include "platform/Host.h"
#include "player/PlayerData.h"
#include "player/time/TimeManager.h"

namespace {

constexpr const char* READY_TEXT = "Ready";

// The second is lost whether or not the text is written, so a hidden countdown stays right and
// only its text grows old.
void Advance(Countdown& countdown, bool writesText)
{
    countdown.LoseSecond();
    if (writesText) {
        countdown.text = countdown.HoursMinutesSeconds();
    }
}

/// For what must never end early: it ends on the tick after the one that reached zero, and shows "Finished".
/// Returns whether it has ended.
bool CheckThenTick(Countdown& countdown, bool writesText, const Action& beforeEvent = {})
{
    // An unarmed countdown returns false, so neither beforeEvent nor the caller's own reaction
    // runs for it.
    if (!countdown.armed) {
        countdown.Finish();
        return false;
    }
    // With one second left, this tick takes it to zero and returns false. The next tick finds the
    // zero, changes the text and returns true.
    const bool ended = countdown.IsAtZero();
    if (!ended) {
        Advance(countdown, writesText);
    } else {
        // This text is set even when writesText is false. Nothing here disarms the countdown:
        // while it stays armed at zero, later ticks come back to this branch.
        countdown.text = Countdown::FINISHED_TEXT;
        if (beforeEvent) {
            beforeEvent();
        }
    }
    countdown.onTextChanged.Raise();
    return ended;
}

/// Returns whether this tick has brought it to zero.
bool TickThenCheck(Countdown& countdown, bool writesText)
{
    // Unlike CheckThenTick, this leaves an unarmed countdown untouched and raises nothing.
    if (!countdown.armed) {
        return false;
    }
    Advance(countdown, writesText);
    countdown.onTextChanged.Raise();
    // With one second left, this very tick returns true.
    return countdown.IsAtZero();
}

} // namespace

void TimeManager::CalculateTimes()
{
    const bool inMenu = ApplicationManager::IsMenuScene();
    // While infinite lives run, the countdown to the next life stands still.
    if (infiniteLivesEnd.armed) {
        CalculateInfiniteLivesTime();
    } else if (nextHealthIn.armed) {
        CalculateNextHealthTime(inMenu);
    }
    // Dialogs can be open during a level, so the power texts must be kept fresh there too.
    const bool showsPowers = inMenu || DialogManager::Instance->AreThereActiveDialogs();
    CheckThenTick(cookiePowerEnd, showsPowers, [] { PlayerData::Instance->FinishCookiePower(); });
    CheckThenTick(boltPowerEnd, showsPowers, [] { PlayerData::Instance->FinishBoltPower(); });
    CalculateEventTimes(inMenu);
    CalculateOfferTimes(inMenu);
    if (NoticeChangeOfZone()) {
        FollowChangeOfZone();
    }
}

bool TimeManager::NoticeChangeOfZone()
{
    const platform::Clock& clock = *platform::Current().clock;
    const platform::TimeSpan offset = clock.UtcOffset(clock.UtcNow());
    // The exchange stores the new offset and yields the old one, so a change is reported once and
    // not on every later tick.
    return std::exchange(utcOffset, offset) != offset;
}

// Midnight and the weekly slots go by the wall clock, which has just jumped.
void TimeManager::FollowChangeOfZone()
{
    PlayerData& player = *PlayerData::Instance;
    // Only a running event is checked again: the jump may end it here, but these lines never start
    // one.
    if (player.IsLevelRushActive()) {
        player.SetLevelRushActive(player.IsLevelRushTime());
    }
    if (player.IsMedalQuestActive()) {
        player.SetMedalQuestActive(player.IsMedalQuestTime());
    }
    player.OnApplicationCameBack();
}

void TimeManager::CalculateInfiniteLivesTime()
{
    Countdown& countdown = infiniteLivesEnd;
    if (!countdown.armed) {
        return;
    }
    // As in CheckThenTick, the end comes one tick after zero was reached.
    if (countdown.IsAtZero()) {
        PlayerData::Instance->FinishInfiniteLives();
    } else {
        countdown.LoseSecond();
        if (ApplicationManager::IsMenuScene()) {
            // 3600 seconds left are shown as hours and minutes, 3599 as minutes and seconds.
            countdown.text = countdown.left.TotalHours() >= 1 ? countdown.HoursMinutes() : countdown.MinutesSeconds();
        }
    }
    countdown.onTextChanged.Raise();
}

void TimeManager::CalculateNextHealthTime(bool inMenu)
{
    nextHealthIn.LoseSecond();
    if (inMenu || MoreLivesDialog::NoMoreLivesDialogActive) {
        nextHealthIn.text = nextHealthIn.MinutesSeconds();
    }
    // Checked after the second is lost, so the life comes on the tick that reaches zero, and
    // before listeners hear of the new text.
    if (nextHealthIn.left.TotalSeconds() < 1) {
        Logs::Debug("ODPALAM NEW HEALTH!");
        PlayerData::Instance->RenewOneHealth();
    }
    nextHealthIn.onTextChanged.Raise();
}

void TimeManager::CalculateEventTimes(bool inMenu)
{
    PlayerData& player = *PlayerData::Instance;
    CheckThenTick(nextStarClash, inMenu);
    CheckThenTick(nextFriendlyFun, inMenu);
    if (CheckThenTick(nextDailyChallenge, inMenu)) {
        player.CheckDailyChallenge();
    }
    CheckThenTick(nextTeamChest, inMenu);
    if (TickThenCheck(nextLevelRush, inMenu)) {
        player.SetLevelRushActive(false);
    }
    if (TickThenCheck(nextMedalQuest, inMenu)) {
        player.SetMedalQuestActive(false);
    }
}

void TimeManager::CalculateOfferTimes(bool inMenu)
{
    // The shop can be opened from a level too.
    if (TickThenCheck(nextShopSpecialOffer, true)) {
        // TickThenCheck has already raised the event with the old text, so listeners must be told
        // again after Finish.
        nextShopSpecialOffer.Finish();
        nextShopSpecialOffer.onTextChanged.Raise();
    }
    if (TickThenCheck(nextFreeTimedBoosters, inMenu)) {
        PlayerData::Instance->SetFreeTimedBoostersEnabled(true);
    }
    if (TickThenCheck(nextFreeSpinWheel, inMenu)) {
        nextFreeSpinWheel.text = READY_TEXT;
        PlayerData::Instance->SetFreeSpinReady(true);
    }
}
