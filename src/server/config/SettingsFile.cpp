/*
 * Reads typed values out of a parsed TOML file and turns each mistake into one message with the
 * file, the place and the reason. The Read overloads go through Find, which also notes the key,
 * and RejectUnreadKeys later compares the file with those notes. It must therefore be called after
 * the last Read.
 */
#include "server/config/SettingsFile.h"

#include "server/Files.h"

#include <fmt/format.h>

namespace server {

SettingsFile::SettingsFile(const std::filesystem::path& path) : path(path)
{
    try {
        root = toml::parse(ReadFile(path));
    } catch (const toml::parse_error& error) {
        // A syntax error has no key, so its line takes the key's place in the message.
        Fail(fmt::format("line {}", error.source().begin.line), error.description());
    }
}

template <class Value>
std::optional<Value> SettingsFile::Find(const std::string& key, std::string_view expected)
{
    // Noted before the lookup, so an optional setting is known even when absent.
    readKeys.insert(key);
    const auto node = root.at_path(key);
    // The type must match exactly: 5.0 is refused where a whole number is expected.
    if (node && !node.is<Value>()) {
        Fail(key, fmt::format("must be {}", expected));
    }
    return node.value_exact<Value>();
}

void SettingsFile::Read(const std::string& key, bool& flag)
{
    flag = Find<bool>(key, "true or false").value_or(flag);
}

void SettingsFile::Read(const std::string& key, std::string& text)
{
    text = Find<std::string>(key, "a text in quotes").value_or(text);
}

void SettingsFile::Read(const std::string& key, std::filesystem::path& file)
{
    file = Find<std::string>(key, "a path in quotes").value_or(file.string());
}

void SettingsFile::Read(const std::string& key, Time& moment)
{
    using namespace std::chrono;
    if (const auto found = Find<toml::date_time>(key, "a moment such as 2024-01-01T00:00:00Z")) {
        const auto& [date, time, offset] = *found;
        moment = sys_days{year{date.year} / date.month / date.day} + hours{time.hour} +
                 minutes{time.minute - (offset ? offset->minutes : 0)} + seconds{time.second};
    }
}

void SettingsFile::Read(const std::string& key, int& number, int lowest, int highest)
{
    const std::string expected = fmt::format("a whole number from {} to {}", lowest, highest);
    // Read as 64 bits, so that 5000000000 is refused instead of being cut to fit an int.
    if (const auto found = Find<std::int64_t>(key, expected)) {
        if (*found < lowest || *found > highest) {
            Fail(key, "must be " + expected);
        }
        number = static_cast<int>(*found);
    }
}

void SettingsFile::Read(const std::string& key, Duration& duration, Duration unit)
{
    constexpr Duration LONGEST = std::chrono::days{366};
    int count = 0;
    // For a unit of one hour the highest count is 366 * 24 = 8784. A count still at 0 means an
    // absent key.
    Read(key, count, 1, static_cast<int>(LONGEST / unit));
    if (count > 0) {
        duration = count * unit;
    }
}

void SettingsFile::RejectUnreadKeys() const
{
    RejectUnreadKeys(root, "");
}

void SettingsFile::RejectUnreadKeys(const toml::table& section, const std::string& prefix) const
{
    for (const auto& [name, node] : section) {
        const std::string key = prefix + std::string{name.str()};
        // Tables are only walked through, so an empty one passes. Inside "network" the prefix
        // becomes "network.", which gives keys the form that Find noted.
        if (node.is_table()) {
            RejectUnreadKeys(*node.as_table(), key + ".");
        } else if (!readKeys.contains(key)) {
            Fail(key, "is not a setting");
        }
    }
}

void SettingsFile::Fail(std::string_view key, std::string_view reason) const
{
    throw std::runtime_error(fmt::format("{}: {}: {}", path.string(), key, reason));
}

} // namespace server
