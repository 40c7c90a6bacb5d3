/*
 * Reads and replaces whole files, and holds the server's home by a lock on a file in it. WriteFile
 * and HomeLock both open through OpenPrivate, so what they create belongs to its owner alone.
 */
#include "server/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <system_error>

namespace server {
namespace {

namespace fs = std::filesystem;

int OpenPrivate(const fs::path& path, int flags)
{
    // O_CLOEXEC keeps a started program from inheriting the descriptor, which could hold the lock
    // after the server is gone.
    const int descriptor = open(path.c_str(), flags | O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) {
        throw std::system_error(errno, std::generic_category(), "cannot write " + path.string());
    }
    return descriptor;
}

} // namespace

std::string ReadFile(const fs::path& path)
{
    std::ifstream file{path, std::ios::binary};
    if (!file) {
        throw std::system_error(errno, std::generic_category(), "cannot read " + path.string());
    }
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

void WriteFile(const fs::path& path, std::string_view content)
{
    // The draft lies beside its target because a rename is atomic only within one file system.
    const fs::path draft = path.string() + ".new";
    const int descriptor = OpenPrivate(draft, O_TRUNC);
    // The bytes must reach the disk before the rename, or a crash could leave the final name on a
    // partial file.
    const bool written =
        write(descriptor, content.data(), content.size()) == std::ssize(content) && fsync(descriptor) == 0;
    close(descriptor);
    if (!written) {
        throw std::runtime_error(fmt::format("cannot write {}: is the disk full?", path.string()));
    }
    fs::rename(draft, path);
}

HomeLock::HomeLock(const fs::path& home)
{
    // True only when the directory is new, so an existing home keeps its permissions.
    if (fs::create_directories(home)) {
        fs::permissions(home, fs::perms::owner_all);
    }
    descriptor = OpenPrivate(home / "server.lock", 0);
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // The destructor doesn't run when the constructor throws.
        close(descriptor);
        throw std::runtime_error(fmt::format("another server is already running in {}", home.string()));
    }
}

HomeLock::~HomeLock()
{
    close(descriptor);
}

} // namespace server
