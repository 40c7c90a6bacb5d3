#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace baker {

using Path = std::filesystem::path;

std::string ReadFile(const Path& file);

/// Replaces the file in one step, making its folder if need be. A file that already has this content is left alone.
void WriteFile(const Path& file, std::string_view content);

/// The files under a folder with the given extension (empty for any), sorted. A missing folder has none.
std::vector<Path> ListFiles(const Path& folder, std::string_view extension = {});

/// Deletes what earlier bakes left under a folder.
void RemoveAllBut(const Path& folder, const std::set<Path>& kept);

/// Finds a file that `package` installs somewhere under `folder` of the system's shared data.
Path FindSystemFile(const Path& folder, std::string_view name, std::string_view package);

} // namespace baker
