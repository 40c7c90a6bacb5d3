#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Descriptor;

/// Where things are kept.
struct Folders {
    /// The player's saved state. Removing it is a reinstall.
    std::filesystem::path data;
    /// The settings file.
    std::filesystem::path config;
    /// What belongs to the device and outlives a reinstall.
    std::filesystem::path state;
    /// The baked assets, read-only.
    std::filesystem::path assets;

    /// All of them under `home`, or the user's XDG folders if it is empty. The assets are at ../share/tumblix from
    /// the running program.
    static Folders Under(const std::filesystem::path& home);
};

/// The steps that change the disk, in the order that a save takes them.
enum class FileStep { Create, Write, Sync, KeepPrevious, Rename, SyncFolder, Remove };

/// Asked before each step. Returning false fails the step as a full disk would; throwing stops dead there, as a crash
/// would, with nothing tidied up.
using FileStepHook = std::function<bool(FileStep, const std::filesystem::path&)>;

/// A whole file, or empty when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// The game's folders, and saving that a crash or a full disk cannot corrupt.
class Files {
public:
    /// Makes the folders and takes the data folder's lock. Throws FatalError when the data folder cannot be written
    /// or another game is using it.
    explicit Files(Folders folders);
    ~Files();
    Files(const Files&) = delete;
    Files& operator=(const Files&) = delete;

    const std::filesystem::path& DataFolder() const { return folders.data; }
    const std::filesystem::path& ConfigFolder() const { return folders.config; }
    const std::filesystem::path& StateFolder() const { return folders.state; }
    const std::filesystem::path& AssetRoot() const { return folders.assets; }

    /// A file of the data folder; a leading slash is ignored. Throws std::invalid_argument if it would lie outside.
    std::filesystem::path DataPath(std::string_view name) const;
    /// The same for the baked assets.
    std::filesystem::path AssetPath(std::string_view name) const;

    bool Exists(const std::filesystem::path& path) const;
    std::optional<std::string> Read(const std::filesystem::path& path) const { return ReadFile(path); }
    /// An asset that the game cannot do without. Throws FatalError when it is missing.
    std::string ReadAsset(std::string_view name) const;

    /// Replaces the file in one step, readable by its owner alone. On failure it logs why and leaves the old file.
    /// The file that is replaced is kept as `previous`, if that is given.
    bool Write(const std::filesystem::path& path, std::string_view bytes, const std::filesystem::path& previous = {});
    /// True when the file is gone, whether or not it was there.
    bool Remove(const std::filesystem::path& path);
    /// Renames a damaged file to "<name>.damaged-N", with an N that overwrites nothing, and gives that new path.
    std::optional<std::filesystem::path> SetAside(const std::filesystem::path& path);

    void SetStepHook(FileStepHook hook) { stepHook = std::move(hook); }

private:
    bool Allows(FileStep step, const std::filesystem::path& path) const;
    bool WriteSynced(const std::filesystem::path& path, std::string_view bytes) const;
    bool KeepPrevious(const std::filesystem::path& path, const std::filesystem::path& previous) const;
    void SyncFolder(const std::filesystem::path& folder) const;
    void ReportFailure(std::string_view action, const std::filesystem::path& path);

    Folders folders;
    FileStepHook stepHook;
    std::unique_ptr<Descriptor> lock;
    /// A save that keeps failing is reported once.
    std::string lastFailure;
};

} // namespace platform
