#pragma once

#include "core/types/BoosterType.h"
#include "core/types/UserPowerType.h"
#include "platform/Preferences.h"
#include "player/store/PlayerKeys.h"

/// The stored values from which a test starts the game. Each modifier returns a changed copy.
class Save {
public:
    /// A returning player on level 1 with the starting stock, to whom the menu has nothing to announce: today's bonus
    /// is taken, today's special offer is bought, and the powers and weekly events in reach are known already.
    Save();
    /// A new install, which starts at the terms of use.
    static Save Fresh();

    Save AtLevel(int level) const;
    Save WithCoins(int coins) const;
    Save WithLives(int lives) const;
    /// That many of every kind.
    Save WithBoosters(int count) const;
    Save WithPowers(int count) const;
    Save WithBooster(BoosterType type, int count) const;
    Save WithPower(UserPowerType type, int count) const;
    /// These run for that long from the start.
    Save WithInfiniteLives(double minutes) const;
    Save WithCookiePower(double minutes) const;
    Save WithBoltPower(double minutes) const;
    Save WithNickname(std::string_view nickname) const;
    /// No level shows the introduction of a feature, a power or the boosters.
    Save WithTutorialsSeen() const;
    /// Leaves the daily bonus, the special offer, the new powers and the weekly events for the menu to announce.
    Save WithAnnouncements() const;

    /// Any of `PlayerKeys`.
    template <class T>
    Save With(const NumberKey<T>& key, std::type_identity_t<T> value) const
    {
        return With(std::string(key.name), static_cast<int>(value));
    }
    Save With(const StringKey& key, std::string_view value) const;
    Save With(const DateKey& key, platform::DateTime local) const;
    Save With(const DateKey& key, platform::TimeSpan fromStart) const;
    Save Without(const StoredKey& key) const { return Without(std::string(key.name)); }
    /// Any stored value, by its whole key.
    Save With(const std::string& key, platform::PreferenceValue value) const;
    Save Without(const std::string& key) const;

    bool IsFresh() const { return fresh; }
    /// The preferences must be those of the running host, with its clock set.
    void WriteTo(platform::Preferences& preferences) const;

private:
    using Write = std::function<void(platform::Preferences&)>;

    Save Then(Write write) const;
    void WriteAll(platform::Preferences& preferences) const;

    /// Deferred, since dates depend on the clock and the zone of the host.
    std::vector<Write> writes;
    bool fresh = false;
    bool quiet = true;
};
