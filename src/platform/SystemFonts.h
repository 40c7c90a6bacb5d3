#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

/// A face in a font file that the system has installed.
struct FontFile {
    std::filesystem::path path;
    /// Of the face within a collection.
    int index = 0;

    auto operator<=>(const FontFile&) const = default;
};

/// An installed outline or colour font that has the character, nearest to the weight asked for, for what the game's own
/// fonts lack. The system's list of fonts is loaded on the first call. Empty when no font has it.
std::optional<FontFile> FindFontWith(char32_t character, bool bold);

/// A file's bytes, mapped rather than read: a font of many scripts is large, and little of it is ever used.
class MappedFile {
public:
    /// Empty when the file cannot be opened.
    static std::optional<MappedFile> Open(const std::filesystem::path& path);
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    ~MappedFile();

    std::string_view Bytes() const { return {static_cast<const char*>(start), size}; }

private:
    MappedFile(void* start, std::size_t size) : start(start), size(size) {}

    void* start;
    std::size_t size;
};

} // namespace platform
