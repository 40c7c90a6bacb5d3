#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace server {

/// Throws, naming the file, when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

/// The file appears whole or not at all, and only its owner may read it.
void WriteFile(const std::filesystem::path& path, std::string_view content);

/// Makes the server's home and keeps a second server out of it for as long as this object lives.
class HomeLock {
public:
    explicit HomeLock(const std::filesystem::path& home);
    ~HomeLock();
    HomeLock(const HomeLock&) = delete;
    HomeLock& operator=(const HomeLock&) = delete;

private:
    int descriptor;
};

} // namespace server
