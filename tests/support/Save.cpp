/*
 * Builds up a player's stored values as a list of deferred writes, and replays them into the
 * preferences of a host. Every modifier copies the save and adds to the copy, so a save can be the
 * base of several others without being changed by them. Writes run in the order in which they were
 * added, so the last one for a key wins. Unless announcements are wanted, WriteTo also stores what
 * keeps the menu quiet, and then replays the list over it.
 */
#include "support/Save.h"

#include "core/app/ResolutionScript.h"
#include "online/packets/Limits.h"
#include "player/PlayerData.h"

using namespace PlayerKeys;
using platform::Preferences;
using platform::TimeSpan;

namespace {

constexpr int STARTING_POWERS = 4;

// Visits a PreferenceValue and picks the setter that fits the type it holds. Number keys arrive as
// int, so a flag set to true is stored as 1. Both members are references, so a Writer must not
// outlive the call that makes it.
struct Writer {
    Preferences& preferences;
    const std::string& key;

    void operator()(int value) const { preferences.SetInt(key, value); }
    void operator()(float value) const { preferences.SetFloat(key, value); }
    void operator()(const std::string& value) const { preferences.SetString(key, value); }
};

/// Sets the flag of each introduction up to a level. Their values are the levels at which they appear.
template <class Introduction>
void MarkUpTo(int lastLevel, const FlagFamily& flags)
{
    // The upper bound is capped at the last level, so a save beyond it marks no more. A level for
    // which NameOf gives an empty name has no introduction and is skipped.
    for (int level = 1; level <= std::min(lastLevel, Backend::Limits::LAST_LEVEL); ++level) {
        if (const std::string_view name = NameOf(static_cast<Introduction>(level)); !name.empty()) {
            flags.Set(name);
        }
    }
}

// Writes through the global keys and reads the current date, so the host must be running with its
// clock set. The level decides which powers count as claimed and which weekly events are switched
// on.
void SettleAnnouncements(int level)
{
    const int today = platform::DateTime::Now().Day();
    // An empty span means the present moment of the host's clock.
    DAILY_BONUS_EVENT_OPENED_DAY.SetFromNow({});
    DAILY_CHALLENGE_DAY.Set(today);
    SHOP_SPECIAL_OFFER_PREVIOUS_DAY.Set(today);
    SHOP_SPECIAL_OFFER_ALREADY_PURCHASED_THIS_TIME.Set(true);
    MarkUpTo<NewUserPowerTutorialType>(level, USER_POWER_ALREADY_CLAIMED);
    // Outside their windows, the menu quietly switches these off again.
    IS_LEVEL_RUSH_ACTIVE.Set(level >= PlayerData::LEVEL_RUSH_REQUIRED_LEVEL);
    IS_MEDAL_QUEST_ACTIVE.Set(level >= PlayerData::MEDAL_QUEST_REQUIRED_LEVEL);
}

} // namespace

// The members have their default values before the body runs, so the chain starts from an empty,
// quiet save. The modifiers copy that object and don't come back to this constructor.
Save::Save()
{
    *this = WithPowers(STARTING_POWERS).With(APP_OPENED_FIRST_TIME_KEY, false).With(APP_TERMS_OF_USE_ACCEPTED, true);
}

Save Save::Fresh()
{
    Save save = Save().WithAnnouncements();
    // Drops the starting powers and the flags that the default constructor has added. With the
    // announcements left on, WriteTo then adds no player state of its own, but modifiers chained
    // after this still take effect.
    save.writes.clear();
    save.fresh = true;
    return save;
}

Save Save::AtLevel(int level) const
{
    return With(CURRENT_LEVEL_NUMBER, level);
}

Save Save::WithCoins(int coins) const
{
    return With(REMAINING_COINS_COUNT, coins);
}

Save Save::WithLives(int lives) const
{
    return With(REMAINING_HEALTH_COUNT, lives);
}

Save Save::WithBoosters(int count) const
{
    return With(BOOSTER_ROCKET_COUNT, count).With(BOOSTER_BARREL_COUNT, count).With(BOOSTER_STAR_COUNT, count);
}

Save Save::WithPowers(int count) const
{
    Save save = *this;
    for (int type = 0; type < USER_POWER_TYPE_COUNT; ++type) {
        save = save.WithPower(static_cast<UserPowerType>(type), count);
    }
    return save;
}

Save Save::WithBooster(BoosterType type, int count) const
{
    return With(PlayerData::BoosterToKey(type), count);
}

Save Save::WithPower(UserPowerType type, int count) const
{
    return With(PlayerData::UserPowerToKey(type), count);
}

Save Save::WithInfiniteLives(double minutes) const
{
    // The finish time is worked out when the save is written, not here: 30 minutes in a game that
    // starts at noon end at 12:30. The flag and the time are set together, as for the two powers
    // below.
    return With(INFINITE_LIVES_ENABLED, true).With(INFINITE_LIVES_FINISH_TIME, TimeSpan::FromMinutes(minutes));
}

Save Save::WithCookiePower(double minutes) const
{
    return With(COOKIE_POWER_ENABLED, true).With(COOKIE_POWER_FINISH_TIME, TimeSpan::FromMinutes(minutes));
}

Save Save::WithBoltPower(double minutes) const
{
    return With(BOLT_POWER_ENABLED, true).With(BOLT_POWER_FINISH_TIME, TimeSpan::FromMinutes(minutes));
}

Save Save::WithNickname(std::string_view nickname) const
{
    return With(PLAYER_CACHED_NICKNAME_KEY, nickname).With(PLAYER_NICKNAME_ALREADY_CHANGED, true);
}

Save Save::WithTutorialsSeen() const
{
    // The parameter is unused because the flags go through the global keys. Being a deferred
    // write, this keeps its place among the others, and a later modifier can still reset one of
    // the flags.
    return Then([](Preferences&) {
        constexpr int ALL = Backend::Limits::LAST_LEVEL;
        MarkUpTo<LevelTutorialType>(ALL, LEVEL_FEATURE_ALREADY_PRESENTED);
        MarkUpTo<NewUserPowerTutorialType>(ALL, USER_POWER_FEATURE_ALREADY_PRESENTED);
        MarkUpTo<NewUserPowerTutorialType>(ALL, USER_POWER_ALREADY_CLAIMED);
        BOOSTERS_INTRODUCTION_SHOWN_KEY.Set(true);
        PLAY_WITH_AD_TUTORIAL_DISPLAYED.Set(true);
    });
}

Save Save::WithAnnouncements() const
{
    Save copy = *this;
    copy.quiet = false;
    return copy;
}

Save Save::With(const StringKey& key, std::string_view value) const
{
    // Both texts are copied into strings, because the write runs later, when what the views point
    // at may be gone.
    return With(std::string(key.name), std::string(value));
}

Save Save::With(const DateKey& key, platform::DateTime local) const
{
    return Then([key, local](Preferences&) { key.Set(local); });
}

Save Save::With(const DateKey& key, TimeSpan fromStart) const
{
    return Then([key, fromStart](Preferences&) { key.SetFromNow(fromStart); });
}

Save Save::With(const std::string& key, platform::PreferenceValue value) const
{
    return Then([key, value](Preferences& preferences) { std::visit(Writer{preferences, key}, value); });
}

Save Save::Without(const std::string& key) const
{
    // Deletes in its turn: it undoes earlier writes of the key, while a later one stores it again.
    return Then([key](Preferences& preferences) { preferences.DeleteKey(key); });
}

Save Save::Then(Write write) const
{
    Save copy = *this;
    copy.writes.push_back(std::move(write));
    return copy;
}

void Save::WriteAll(Preferences& preferences) const
{
    for (const Write& write : writes) {
        write(preferences);
    }
}

void Save::WriteTo(Preferences& preferences) const
{
    // Keeps the surface at the size asked for, so that pictures come out sharp.
    preferences.SetInt(ResolutionScript::TIMED_OUT_KEY, 1);
    WriteAll(preferences);
    // The first replay stores the level that is read here. With level 30 and a daily challenge day
    // of the test's own, the powers up to level 30 are marked, today overwrites the challenge day,
    // and the second replay restores the test's day. So each write of a quiet save runs twice, and
    // must give the same result when repeated.
    if (quiet) {
        // This depends on the level, yet must give way to whatever the test has asked for.
        SettleAnnouncements(CURRENT_LEVEL_NUMBER.Get());
        WriteAll(preferences);
    }
    preferences.Save();
}
