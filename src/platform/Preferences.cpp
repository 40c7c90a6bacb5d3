/*
 * Keeps the store in memory and moves it to and from two files through Files. Loading tries the
 * current file and then the previous one; setters mark a change, and Save writes the whole map and
 * lets Files keep the replaced file as the previous copy. An unreadable file ends in FatalError,
 * while a damaged one is set aside.
 */
#include "platform/Preferences.h"

#include "platform/FatalError.h"
#include "platform/Files.h"
#include "platform/PreferencesFormat.h"

#include <fmt/format.h>

namespace platform {
namespace {

constexpr std::string_view CURRENT_FILE = "preferences";
constexpr std::string_view PREVIOUS_FILE = "preferences.previous";

template <typename Value>
Value Read(const PreferenceMap& values, std::string_view key, Value fallback)
{
    const auto found = values.find(key);
    // get_if gives null for another type, so an int 3 read as a float yields the fallback.
    const Value* value = found == values.end() ? nullptr : std::get_if<Value>(&found->second);
    return value != nullptr ? *value : fallback;
}

} // namespace

Preferences::Preferences(Files& files) : files(files)
{
    if (Load(files.DataPath(CURRENT_FILE))) {
        return;
    }
    // Of two damaged files, the player is told of the newer.
    const auto damaged = std::exchange(lostGame, std::nullopt);
    // What came from the previous copy counts as unsaved, so the next Save writes the current file
    // again.
    unsaved = Load(files.DataPath(PREVIOUS_FILE));
    if (unsaved) {
        lostGame.reset();
    } else if (damaged) {
        lostGame = damaged;
    }
}

int Preferences::GetInt(std::string_view key, int fallback) const
{
    return Read(values, key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const
{
    return Read(values, key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const
{
    return Read(values, key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value)
{
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value)
{
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value)
{
    Set(key, std::string(value));
}

bool Preferences::HasKey(std::string_view key) const
{
    return values.contains(key);
}

void Preferences::DeleteKey(std::string_view key)
{
    if (const auto found = values.find(key); found != values.end()) {
        values.erase(found);
        unsaved = true;
    }
}

void Preferences::DeleteAll()
{
    // Emptying an empty store changes nothing, but earlier unsaved changes still count.
    unsaved = unsaved || !values.empty();
    values.clear();
}

bool Preferences::Save()
{
    if (unsaved) {
        unsaved = !files.Write(files.DataPath(CURRENT_FILE), EncodePreferences(values), files.DataPath(PREVIOUS_FILE));
    }
    return !unsaved;
}

bool Preferences::Load(const std::filesystem::path& path)
{
    if (!files.Exists(path)) {
        return false;
    }
    // A file that cannot be read may be perfectly good, so playing on without it could lose progress.
    const auto bytes = files.Read(path);
    if (!bytes) {
        throw FatalError(fmt::format("Cannot read the saved game {}. Check its permissions.", path.string()));
    }
    if (auto decoded = DecodePreferences(*bytes)) {
        values = std::move(*decoded);
        return true;
    }
    lostGame = files.SetAside(path);
    // Going on with the damaged file in place would let the next Save replace it.
    if (!lostGame) {
        throw FatalError(fmt::format("The saved game {} is damaged. Move it away and start again.", path.string()));
    }
    return false;
}

void Preferences::Set(std::string_view key, PreferenceValue value)
{
    // Values of different types compare unequal, so setting 1.0f over an int 1 is a change, while
    // setting an equal value again causes no write.
    if (const auto found = values.find(key); found == values.end() || found->second != value) {
        values.insert_or_assign(std::string(key), std::move(value));
        unsaved = true;
    }
}

} // namespace platform
