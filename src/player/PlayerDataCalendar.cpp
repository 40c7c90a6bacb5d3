/*
 * Decides from TimeManager's clock when the level rush, the medal quest and the shop offers run,
 * and stores their state through PlayerKeys. Level rush and medal quest follow weekly slot tables:
 * one helper tells whether a slot is open, another how long until it closes, and activation turns
 * that time into a stored finish date. Shop offers follow the day of the month instead. The
 * setters that switch something on or off raise their event last, so handlers find the new values.
 */
#include "core/util/DateUtils.h"
#include "core/util/MathUtils.h"
#include "menu/MenuManager.h"
#include "player/PlayerData.h"
#include "player/store/Deadline.h"
#include "player/time/TimeManager.h"

using platform::DateTime;
using platform::TimeSpan;
using platform::Weekday;

namespace {

constexpr int LIMITED_OFFER_PERIOD_DAYS = 3;
constexpr int SPECIAL_OFFER_PERIOD_DAYS = 4;
constexpr double SAME_QUEST_TOLERANCE_MINUTES = 10;
constexpr TimeSpan TIME_AFTER_LAST_SLOT(30 * TimeSpan::TICKS_PER_HOUR);
constexpr TimeSpan DEFAULT_SLOT_LENGTH(2 * TimeSpan::TICKS_PER_DAY);

struct WeekHour {
    Weekday day;
    int hour;

    DateTime ThisWeek() const { return DateUtils::GetDateInCurrentWeek(day, TimeSpan::FromHours(hour)); }
};

struct Slot {
    WeekHour opens;
    WeekHour closes;
};

// Must stay in the order of the week, because TimeToClose takes the first slot whose end is still
// ahead.
constexpr Slot LEVEL_RUSH_SLOTS[] = {
    {{Weekday::Monday, 9}, {Weekday::Tuesday, 17}},
    {{Weekday::Wednesday, 9}, {Weekday::Thursday, 17}},
    {{Weekday::Friday, 17}, {Weekday::Saturday, 20}},
};

constexpr Slot MEDAL_QUEST_SLOTS[] = {
    {{Weekday::Tuesday, 9}, {Weekday::Wednesday, 21}},
    {{Weekday::Friday, 15}, {Weekday::Saturday, 17}},
};

constexpr Deadline LEVEL_RUSH_END{PlayerKeys::LEVEL_RUSH_FINISH_DATE, "LevelRushFinishDate", "LevelRushFinishDate"};
constexpr Deadline MEDAL_QUEST_END{PlayerKeys::MEDAL_QUEST_FINISH_DATE, "MedalQuestFinishDate", "MedalQuestFinishDate"};

// The opening hour belongs to a slot and the closing hour does not: Tuesday 16:59 is in the first
// level rush slot, Tuesday 17:00 is in none.
bool IsOpen(std::span<const Slot> slots)
{
    const DateTime now = TimeManager::TimeNow();
    return std::ranges::any_of(
        slots, [&](const Slot& slot) { return slot.opens.ThisWeek() <= now && now < slot.closes.ThisWeek(); });
}

/// To the last second of the first slot that is not over. Within that second the slot still counts.
TimeSpan TimeToClose(std::span<const Slot> slots)
{
    const DateTime now = TimeManager::TimeNow();
    // Between two slots this counts to the end of the coming one, not to its start. On Wednesday
    // at 08:00 the level rush gives 32:59:59, up to Thursday 16:59:59.
    for (const Slot& slot : slots) {
        if (const DateTime closes = slot.closes.ThisWeek(); now < closes) {
            return std::max(closes.AddSeconds(-1) - now, TimeSpan());
        }
    }
    return TIME_AFTER_LAST_SLOT;
}

DateTime FinishDateOf(const Deadline& end)
{
    if (const auto stored = end.Date()) {
        return *stored;
    }
    const DateTime fallback = TimeManager::TimeNow() + DEFAULT_SLOT_LENGTH;
    // Stored at once, so that later calls have a date to find instead of counting two days afresh.
    end.Set(fallback, DEFAULT_SLOT_LENGTH);
    return fallback;
}

} // namespace

void PlayerData::SetLevelRushActive(bool active)
{
    // A request that the level or the switch forbids is handled as a deactivation, with the state
    // reset below.
    active = active && !DEV_LEVEL_RUSH_DISABLED && MeetsLevelRushLevelRequirements();
    // Has to precede the write of the key, since it compares the request with the state before it.
    IsLevelRushJustActivated = active && !IsLevelRushActive();
    PlayerKeys::IS_LEVEL_RUSH_ACTIVE.Set(active);
    if (active) {
        SetLevelRushFinishDate(TimeManager::TimeNow() + GetLevelRushTime());
    } else {
        SetLevelRushState(0);
    }
    OnLevelRushStateChanged.Raise();
}

int PlayerData::GetLevelRushState() const
{
    return PlayerKeys::LEVEL_RUSH_STATE.Get();
}

void PlayerData::SetLevelRushState(int state)
{
    PlayerKeys::LEVEL_RUSH_STATE.Set(state);
}

bool PlayerData::IsLevelRushTime() const
{
    return IsOpen(LEVEL_RUSH_SLOTS);
}

TimeSpan PlayerData::GetLevelRushTime() const
{
    return TimeToClose(LEVEL_RUSH_SLOTS);
}

DateTime PlayerData::GetLevelRushFinishDate()
{
    return FinishDateOf(LEVEL_RUSH_END);
}

void PlayerData::SetLevelRushFinishDate(DateTime date)
{
    LEVEL_RUSH_END.Set(date, DEFAULT_SLOT_LENGTH);
}

void PlayerData::SetMedalQuestActive(bool active)
{
    active = active && MeetsMedalQuestLevelRequirements();
    IsMedalQuestJustActivated = active && !IsMedalQuestActive();
    PlayerKeys::IS_MEDAL_QUEST_ACTIVE.Set(active);
    if (active) {
        SetMedalQuestFinishDate(TimeManager::TimeNow() + GetMedalQuestTime());
    }
    OnMedalQuestStateChanged.Raise();
}

int PlayerData::GetMedalQuestMedalCount() const
{
    return PlayerKeys::MEDAL_QUEST_MEDALCOUNT.Get();
}

void PlayerData::SetMedalQuestMedalCount(int count)
{
    PlayerKeys::MEDAL_QUEST_MEDALCOUNT.Set(count);
}

bool PlayerData::IsMedalQuestTime() const
{
    return IsOpen(MEDAL_QUEST_SLOTS);
}

TimeSpan PlayerData::GetMedalQuestTime() const
{
    return TimeToClose(MEDAL_QUEST_SLOTS);
}

DateTime PlayerData::GetMedalQuestFinishDate()
{
    return FinishDateOf(MEDAL_QUEST_END);
}

void PlayerData::SetMedalQuestFinishDate(DateTime date)
{
    MEDAL_QUEST_END.Set(date, DEFAULT_SLOT_LENGTH);
}

bool PlayerData::IsThisCurrentMedalQuest()
{
    // Built from two clock reads, so it may differ slightly from the stored date even within one
    // slot; the tolerance absorbs that. A date left from Wednesday 20:59:59 is nearly three days
    // short of Saturday 16:59:59, so it belongs to an earlier quest.
    const DateTime slotEnd = TimeManager::TimeNow() + GetMedalQuestTime();
    return (slotEnd - GetMedalQuestFinishDate()).TotalMinutes() < SAME_QUEST_TOLERANCE_MINUTES;
}

bool PlayerData::CanAddMedalQuestMedal() const
{
    return IsMedalQuestActive() && !IsMedalQuestRewardAvailable() && !WasPreviousMedalQuestRewardClaimed() &&
           GetMedalQuestMedalCount() < MEDAL_QUEST_GOAL;
}

void PlayerData::SetShopLimitedOfferActive(bool active)
{
    PlayerKeys::SHOP_LIMITED_OFFER_ACTIVE.Set(active);
    OnLimitedOfferStateChanged.Raise();
}

int PlayerData::ShopLimitedOfferRewardID() const
{
    return MathUtils::Mod(PlayerKeys::SHOP_LIMITED_OFFER_ID.Get(), OFFER_COUNT);
}

int PlayerData::ShopSpecialOfferRewardID() const
{
    const int id = PlayerKeys::SHOP_SPECIAL_OFFER_REWARD_ID.Get();
    // An id out of range, such as -1 or OFFER_COUNT, gives the last offer.
    return id >= 0 && id < OFFER_COUNT ? id : OFFER_COUNT - 1;
}

// Days 3, 6 and so on up to 30 of the month are offer days. The first call on such a day draws an
// offer and marks the day; further calls that day change nothing, so the drawn offer stays.
void PlayerData::CheckLimitedOfferDialog()
{
    if (!IsPayingUser()) {
        return;
    }
    const int today = TimeManager::TimeNow().Day();
    if (today % LIMITED_OFFER_PERIOD_DAYS != 0) {
        SetShopLimitedOfferActive(false);
        MenuManager::IsLimitedOfferDialogPending = false;
    } else if (today != ShopLimitedOfferDay()) {
        MenuManager::IsLimitedOfferDialogPending = true;
        SetShopLimitedOfferDay(today);
        // The shop's rows read the id when they hear that the offer is on.
        SetShopLimitedOfferRewardID(Random::Rules().Range(0, OFFER_COUNT));
        SetShopLimitedOfferActive(true);
    }
}

bool PlayerData::IsShopSpecialOfferTime() const
{
    return TimeManager::TimeNow().Day() % SPECIAL_OFFER_PERIOD_DAYS == 0;
}

TimeSpan PlayerData::GetTimeToMidnight() const
{
    // At 22:30 this is an hour and a half, and at midnight sharp a full day, so it does not reach
    // zero.
    return TimeSpan::FromDays(1) - TimeManager::TimeNow().TimeOfDay();
}
