/*
 * Finds the game's folders and replaces files so that a reader sees either the old contents or the
 * new. A save writes a draft beside the target, syncs it, keeps the old file under a second name
 * if asked, renames the draft over the target and syncs the folder. The constructor locks the data
 * folder, and the lock is held as a member. Steps inside a save fail by returning false with the
 * reason in errno, which has to be read before another call changes it.
 */
#include "platform/Files.h"

#include "platform/Descriptor.h"
#include "platform/FatalError.h"
#include "platform/Log.h"

#include <sys/file.h>
#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view GAME_FOLDER = "tumblix";

std::string LastError()
{
    return std::generic_category().message(errno);
}

// A relative value in the variable is ignored in favour of the fallback. With HOME=/home/a and
// XDG_DATA_HOME unset, the data folder is /home/a/.local/share/tumblix.
fs::path XdgFolder(const char* variable, const char* fallback)
{
    if (const char* folder = std::getenv(variable); folder != nullptr && *folder == '/') {
        return fs::path(folder) / GAME_FOLDER;
    }
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') {
        throw FatalError("HOME is not set, so there is nowhere to save. Start the game with --home DIR.");
    }
    return fs::path(home) / fallback / GAME_FOLDER;
}

fs::path InstalledAssets()
{
    std::error_code error;
    // A program at /opt/game/bin/tumblix gives /opt/game/share/tumblix. If the link cannot be
    // read, the path comes out relative, as share/tumblix.
    return fs::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "share" / GAME_FOLDER;
}

bool MakePrivateFolder(const fs::path& folder)
{
    std::error_code error;
    if (folder.empty() || fs::is_directory(folder, error)) {
        return true;
    }
    // Parents come first, since mkdir makes one level. EEXIST counts as success because another
    // process may have made the folder since the check.
    return MakePrivateFolder(folder.parent_path()) && (mkdir(folder.c_str(), S_IRWXU) == 0 || errno == EEXIST);
}

fs::path Inside(const fs::path& folder, std::string_view name)
{
    // Normalising first lets "a/../b" through as "b", while "a/../../b" becomes "../b" and is
    // refused. A null byte would cut the name short in system calls.
    const fs::path relative = fs::path(name).relative_path().lexically_normal();
    if (relative.empty() || *relative.begin() == ".." || name.find('\0') != std::string_view::npos) {
        throw std::invalid_argument(fmt::format("\"{}\" names no file inside {}", name, folder.string()));
    }
    return folder / relative;
}

fs::path WithSuffix(fs::path path, std::string_view suffix)
{
    return path += suffix;
}

bool WriteAll(const Descriptor& file, std::string_view bytes)
{
    while (!bytes.empty()) {
        // A write may take fewer bytes than it was given, so the loop drops what was taken and
        // goes on with the rest.
        const ssize_t written = write(file.Number(), bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

} // namespace

Folders Folders::Under(const fs::path& home)
{
    if (home.empty()) {
        return {XdgFolder("XDG_DATA_HOME", ".local/share"), XdgFolder("XDG_CONFIG_HOME", ".config"),
                XdgFolder("XDG_STATE_HOME", ".local/state"), InstalledAssets()};
    }
    const fs::path root = fs::absolute(home);
    return {root / "data", root / "config", root / "state", InstalledAssets()};
}

std::optional<std::string> ReadFile(const fs::path& path)
{
    const Descriptor file(path, O_RDONLY);
    std::string bytes;
    std::array<char, 16384> buffer{};
    while (file.IsOpen()) {
        const ssize_t count = read(file.Number(), buffer.data(), buffer.size());
        // Only a read of zero bytes, the end of the file, returns the contents; an error midway
        // discards what was gathered.
        if (count == 0) {
            return bytes;
        }
        if (count > 0) {
            bytes.append(buffer.data(), static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            break;
        }
    }
    return std::nullopt;
}

Files::Files(Folders folders) : folders(std::move(folders))
{
    // The parameter hides the member of the same name and has been moved from, so the body goes
    // through DataFolder().
    const fs::path& data = DataFolder();
    if (MakePrivateFolder(data) && access(data.c_str(), W_OK) == 0) {
        lock = std::make_unique<Descriptor>(data / ".lock", O_RDWR | O_CREAT);
    }
    if (!lock || !lock->IsOpen()) {
        throw FatalError(fmt::format("Cannot save in {} ({}). Make it writable, or start the game with --home DIR.",
                                     data.string(), LastError()));
    }
    // Only EWOULDBLOCK, a lock held elsewhere, stops the game; a file system that cannot lock does
    // not.
    if (flock(lock->Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw FatalError(fmt::format("The game is already running on {}. Close it, or start this one with --home DIR.",
                                     data.string()));
    }
    chmod(data.c_str(), S_IRWXU);
}

// Defined here because unique_ptr needs the complete Descriptor to destroy the lock.
Files::~Files() = default;

fs::path Files::DataPath(std::string_view name) const
{
    return Inside(folders.data, name);
}

fs::path Files::AssetPath(std::string_view name) const
{
    return Inside(folders.assets, name);
}

bool Files::Exists(const fs::path& path) const
{
    std::error_code error;
    return fs::exists(path, error);
}

std::string Files::ReadAsset(std::string_view name) const
{
    const fs::path path = AssetPath(name);
    auto bytes = ReadFile(path);
    if (!bytes) {
        throw FatalError(
            fmt::format("Cannot read {} ({}). Build or install the game again.", path.string(), LastError()));
    }
    return std::move(*bytes);
}

bool Files::Write(const fs::path& path, std::string_view bytes, const fs::path& previous)
{
    const fs::path draft = WithSuffix(path, ".new");
    // The order matters: the draft is synced before the old file gets its second name, and the
    // target changes only at the final rename. The chain stops at the first failure, leaving the
    // target as it was.
    const bool saved = MakePrivateFolder(path.parent_path()) && WriteSynced(draft, bytes) &&
                       KeepPrevious(path, previous) && Allows(FileStep::Rename, path) &&
                       std::rename(draft.c_str(), path.c_str()) == 0;
    if (!saved) {
        // Reported first, since unlink may overwrite errno.
        ReportFailure("save", path);
        unlink(draft.c_str());
        return false;
    }
    SyncFolder(path.parent_path());
    // After a success, the same failure is news again and will be logged.
    lastFailure.clear();
    return true;
}

bool Files::Remove(const fs::path& path)
{
    if (!Allows(FileStep::Remove, path) || (unlink(path.c_str()) != 0 && errno != ENOENT)) {
        ReportFailure("remove", path);
        return false;
    }
    SyncFolder(path.parent_path());
    return true;
}

std::optional<fs::path> Files::SetAside(const fs::path& path)
{
    fs::path aside;
    // The empty path forces the first pass. If .damaged-1 exists, the second gives .damaged-2.
    for (int number = 1; aside.empty() || Exists(aside); ++number) {
        aside = WithSuffix(path, fmt::format(".damaged-{}", number));
    }
    if (!Allows(FileStep::Rename, aside) || std::rename(path.c_str(), aside.c_str()) != 0) {
        return std::nullopt;
    }
    LogWarning("{} is damaged, and has been set aside as {}.", path.string(), aside.filename().string());
    return aside;
}

bool Files::Allows(FileStep step, const fs::path& path) const
{
    if (stepHook && !stepHook(step, path)) {
        // Sets the reason that LastError will put in the log.
        errno = ENOSPC;
        return false;
    }
    return true;
}

bool Files::WriteSynced(const fs::path& path, std::string_view bytes) const
{
    if (!Allows(FileStep::Create, path)) {
        return false;
    }
    unlink(path.c_str()); // What a crash left here may be a second name of a good file.
    const Descriptor file(path, O_WRONLY | O_CREAT | O_EXCL);
    return file.IsOpen() && Allows(FileStep::Write, path) && WriteAll(file, bytes) && Allows(FileStep::Sync, path) &&
           fsync(file.Number()) == 0;
}

bool Files::KeepPrevious(const fs::path& path, const fs::path& previous) const
{
    if (previous.empty() || !Exists(path)) {
        return true;
    }
    if (!Allows(FileStep::KeepPrevious, previous)) {
        return false;
    }
    // A second name for the old file needs no space and no sync, but not every file system can give it one.
    const fs::path draft = WithSuffix(previous, ".new");
    // rename does nothing when both names already belong to one file, as after a save that failed
    // at its last step, so a draft may still be here and link would refuse its name.
    unlink(draft.c_str());
    if (link(path.c_str(), draft.c_str()) != 0) {
        const auto bytes = ReadFile(path);
        if (!bytes || !WriteSynced(draft, *bytes)) {
            return false;
        }
    }
    return std::rename(draft.c_str(), previous.c_str()) == 0;
}

void Files::SyncFolder(const fs::path& folder) const
{
    // The change has been made whether or not this works, and some file systems refuse it.
    if (const Descriptor handle(folder, O_RDONLY); handle.IsOpen() && Allows(FileStep::SyncFolder, folder)) {
        fsync(handle.Number());
    }
}

void Files::ReportFailure(std::string_view action, const fs::path& path)
{
    // The whole text is compared, so another path, action or error is logged at once.
    std::string failure = fmt::format("Cannot {} {} ({}). Check that the disk has room and the folder is writable.",
                                      action, path.string(), LastError());
    if (failure != lastFailure) {
        WriteLog(LogLevel::Warning, failure);
        lastFailure = std::move(failure);
    }
}

} // namespace platform
