/*
 * Reads, writes, lists and prunes files for the baker, throwing when a file cannot be read,
 * written or found. Writes go through a draft and a rename, so a reader sees the old content or
 * the new, not a half-written file.
 */
#include "baker/common/Files.h"

#include "baker/common/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <random>

namespace baker {

namespace fs = std::filesystem;

std::string ReadFile(const Path& file)
{
    std::ifstream stream(file, std::ios::binary);
    // A file that did not open gets size 0, and the read below still fails on the bad stream. An
    // empty file reads zero bytes and succeeds.
    std::string content(stream ? fs::file_size(file) : 0, '\0');
    if (!stream.read(content.data(), static_cast<std::streamsize>(content.size()))) {
        throw std::runtime_error("cannot read " + file.string());
    }
    return content;
}

void WriteFile(const Path& file, std::string_view content)
{
    if (fs::exists(file) && fs::file_size(file) == content.size() && ReadFile(file) == content) {
        return;
    }
    fs::create_directories(fs::absolute(file).parent_path());

    // Another baker may be writing the same file of a shared cache.
    const Path draft = fmt::format("{}.{:x}.tmp", file.string(), std::random_device()());
    std::ofstream stream(draft, std::ios::binary);
    stream << content;
    // Closing flushes the buffer, so a late failure such as a full disk shows in the check below,
    // before the old file is replaced.
    stream.close();
    if (!stream) {
        fs::remove(draft);
        throw std::runtime_error("cannot write " + file.string());
    }
    fs::rename(draft, file);
}

std::vector<Path> ListFiles(const Path& folder, std::string_view extension)
{
    std::vector<Path> files;
    if (!fs::is_directory(folder)) {
        return files;
    }
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
            files.push_back(entry.path());
        }
    }
    // Directory order is unspecified; sorting makes every run see the files alike.
    std::ranges::sort(files);
    return files;
}

void RemoveAllBut(const Path& folder, const std::set<Path>& kept)
{
    for (const Path& file : ListFiles(folder)) {
        // Paths are compared as spelled, so `kept` must be built on the same `folder` prefix.
        if (!kept.contains(file)) {
            fs::remove(file);
        }
    }
}

Path FindSystemFile(const Path& folder, std::string_view name, std::string_view package)
{
    const char* extraRoots = std::getenv("XDG_DATA_DIRS");
    // Split drops empty pieces, so an unset variable leaves just /usr/share, which is searched
    // first in any case.
    for (const std::string& root : Split(fmt::format("/usr/share:{}", extraRoots ? extraRoots : ""), ":")) {
        for (const Path& file : ListFiles(root / folder)) {
            if (file.filename() == name) {
                return file;
            }
        }
    }
    throw std::runtime_error(fmt::format("cannot find {}, which should come with the package {}", name, package));
}

} // namespace baker
