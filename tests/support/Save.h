#pragma once

#include "platform/Preferences.h"

/// The stored values from which a test starts the game. Each modifier returns a changed copy.
class Save {
public:
    /// A returning player on level 1, to whom the menu has nothing to announce.
    Save();
    /// A new install, which starts at the terms of use.
    static Save Fresh();

    Save AtLevel(int level) const;
    Save WithCoins(int coins) const;
    Save WithLives(int lives) const;
    /// Any stored value, by its whole key.
    Save With(const std::string& key, platform::PreferenceValue value) const;
    Save Without(const std::string& key) const;

    bool IsFresh() const;
    void WriteTo(platform::Preferences& preferences) const;

private:
    platform::PreferenceMap values;
};
