#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

class Files;

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

/// The persistent key-value store. A key holds one value of one type; reading it as another gives the fallback.
/// Changes reach the disk together, at Save.
class Preferences {
public:
    /// Loads the store. A damaged file is set aside and the previous good copy is used.
    explicit Preferences(Files& files);

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    const PreferenceMap& All() const { return values; }

    bool HasUnsavedChanges() const { return unsaved; }
    /// Where the saved game was set aside, when neither it nor its previous copy could be read and the store started
    /// empty.
    const std::optional<std::filesystem::path>& LostGame() const { return lostGame; }
    /// Costs nothing when nothing has changed. After a failure the changes are kept for the next call.
    bool Save();

private:
    /// False when there is nothing to load; a damaged file is set aside, and remembered in `lostGame`.
    bool Load(const std::filesystem::path& path);
    void Set(std::string_view key, PreferenceValue value);

    Files& files;
    PreferenceMap values;
    bool unsaved = false;
    std::optional<std::filesystem::path> lostGame;
};

} // namespace platform
