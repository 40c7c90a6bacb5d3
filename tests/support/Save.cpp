#include "support/Save.h"

#include "core/app/ResolutionScript.h"

namespace {

constexpr const char* FIRST_TIME_KEY = "PROD_APP_OPENED_FIRST_TIME_KEY";

struct Writer {
    platform::Preferences& preferences;
    const std::string& key;

    void operator()(int value) const { preferences.SetInt(key, value); }
    void operator()(float value) const { preferences.SetFloat(key, value); }
    void operator()(const std::string& value) const { preferences.SetString(key, value); }
};

} // namespace

Save::Save()
{
    values[FIRST_TIME_KEY] = 0;
    values["PROD_APP_TERMS_OF_USE_ACCEPTED_KEY"] = 1;
    // Keeps the surface at the size asked for, so that pictures come out sharp.
    values[ResolutionScript::TIMED_OUT_KEY] = 1;
}

Save Save::Fresh()
{
    Save save;
    save.values = {{ResolutionScript::TIMED_OUT_KEY, 1}};
    return save;
}

Save Save::AtLevel(int level) const
{
    return With("CURRENT_LEVEL_NUMBER", level);
}

Save Save::WithCoins(int coins) const
{
    return With("PROD_PLAYER_REMAINING_COINS_COUNT", coins);
}

Save Save::WithLives(int lives) const
{
    return With("PROD_PLAYER_REMAINING_HEALTH_COUNT", lives);
}

Save Save::With(const std::string& key, platform::PreferenceValue value) const
{
    Save copy = *this;
    copy.values[key] = std::move(value);
    return copy;
}

Save Save::Without(const std::string& key) const
{
    Save copy = *this;
    copy.values.erase(key);
    return copy;
}

bool Save::IsFresh() const
{
    return !values.contains(FIRST_TIME_KEY);
}

void Save::WriteTo(platform::Preferences& preferences) const
{
    for (const auto& [key, value] : values) {
        std::visit(Writer{preferences, key}, value);
    }
    preferences.Save();
}
