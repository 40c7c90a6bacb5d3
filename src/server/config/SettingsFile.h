#pragma once

#include "server/Time.h"

#include <toml++/toml.h>

#include <filesystem>
#include <set>
#include <string>

namespace server {

/// A TOML file read key by key, as "table.key". Each `Read` leaves the value alone when its key is absent, and throws
/// when it is bad.
class SettingsFile {
public:
    explicit SettingsFile(const std::filesystem::path& path);

    void Read(const std::string& key, bool& flag);
    void Read(const std::string& key, std::string& text);
    void Read(const std::string& key, std::filesystem::path& file);
    void Read(const std::string& key, Time& moment);
    void Read(const std::string& key, int& number, int lowest, int highest);
    void Read(const std::string& key, Duration& duration, Duration unit);

    /// Catches the misspelt keys, which would otherwise do nothing in silence.
    void RejectUnreadKeys() const;

    [[noreturn]] void Fail(std::string_view key, std::string_view reason) const;

private:
    template <class Value>
    std::optional<Value> Find(const std::string& key, std::string_view expected);

    void RejectUnreadKeys(const toml::table& section, const std::string& prefix) const;

    std::filesystem::path path;
    toml::table root;
    std::set<std::string> readKeys;
};

} // namespace server
