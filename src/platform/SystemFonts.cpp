/*
 * Fontconfig is asked to sort the installed fonts by closeness to a wanted character and weight,
 * and the first one that can really draw the character is returned as a path and a face index.
 * MappedFile then gives read-only access to such a file's bytes and owns the mapping until it is
 * destroyed or moved from.
 */
#include "platform/SystemFonts.h"

#include "platform/Descriptor.h"

#include <fontconfig/fontconfig.h>
#include <sys/mman.h>
#include <sys/stat.h>

#include <memory>
#include <utility>

namespace platform {

namespace {

// Turns a C library's release function into a deleter type, so that each handle below is freed on
// every way out.
template <auto Free>
struct FreeWith {
    void operator()(auto* handle) const { Free(handle); }
};

using OwnedPattern = std::unique_ptr<FcPattern, FreeWith<FcPatternDestroy>>;
using OwnedFontSet = std::unique_ptr<FcFontSet, FreeWith<FcFontSetDestroy>>;
using OwnedCharSet = std::unique_ptr<FcCharSet, FreeWith<FcCharSetDestroy>>;

/// The system's fonts, loaded once for the process and only when a character first needs them.
FcConfig* Configuration()
{
    // A failed load is kept as well: the pointer stays null, and each search then ends without a
    // font.
    static const std::unique_ptr<FcConfig, FreeWith<FcConfigDestroy>> config(FcInitLoadConfigAndFonts());
    return config.get();
}

/// Outlines, or pictures in colour as emoji come; bitmaps of one colour are made for one size only.
bool IsUsable(FcPattern* font, char32_t character)
{
    FcBool outline = FcFalse;
    FcBool color = FcFalse;
    FcCharSet* characters = nullptr;
    const bool drawable = (FcPatternGetBool(font, FC_OUTLINE, 0, &outline) == FcResultMatch && outline) ||
                          (FcPatternGetBool(font, FC_COLOR, 0, &color) == FcResultMatch && color);
    // The character set still belongs to the font's pattern, so it is not freed here.
    return drawable && FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) == FcResultMatch &&
           FcCharSetHasChar(characters, character);
}

} // namespace

std::optional<FontFile> FindFontWith(char32_t character, bool bold)
{
    FcConfig* config = Configuration();
    const OwnedPattern wanted(FcPatternCreate());
    const OwnedCharSet characters(FcCharSetCreate());
    if (!config || !wanted || !characters || !FcCharSetAddChar(characters.get(), character)) {
        return std::nullopt;
    }
    FcPatternAddCharSet(wanted.get(), FC_CHARSET, characters.get());
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    // The pattern only states wishes that steer the sorting. Fonts that miss them can still be in
    // the list, which is why IsUsable checks each one.
    FcPatternAddBool(wanted.get(), FC_SCALABLE, FcTrue);
    // Both substitutions must come before the sort, which expects a pattern completed by them.
    FcConfigSubstitute(config, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result = FcResultNoMatch;
    const OwnedFontSet fonts(FcFontSort(config, wanted.get(), FcFalse, nullptr, &result));
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcPattern* font = fonts->fonts[i];
        FcChar8* file = nullptr;
        int index = 0;
        if (IsUsable(font, character) && FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch) {
            FcPatternGetInteger(font, FC_INDEX, 0, &index);
            // The path is copied here, while the font set that owns the string is still alive.
            return FontFile{reinterpret_cast<const char*>(file), index};
        }
    }
    return std::nullopt;
}

std::optional<MappedFile> MappedFile::Open(const std::filesystem::path& path)
{
    const Descriptor file(path, O_RDONLY);
    struct stat facts {};
    // Empty files are refused because mmap fails for a length of zero.
    if (!file.IsOpen() || ::fstat(file.Number(), &facts) != 0 || facts.st_size <= 0) {
        return std::nullopt;
    }
    const auto size = static_cast<std::size_t>(facts.st_size);
    void* start = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file.Number(), 0);
    if (start == MAP_FAILED) {
        return std::nullopt;
    }
    // The mapping stays valid once the descriptor is closed, so only the address and size are
    // kept.
    return MappedFile(start, size);
}

MappedFile::MappedFile(MappedFile&& other) noexcept
    : start(std::exchange(other.start, nullptr)), size(std::exchange(other.size, 0))
{}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept
{
    // The old mapping passes to the other object, whose destructor unmaps it.
    std::swap(start, other.start);
    std::swap(size, other.size);
    return *this;
}

MappedFile::~MappedFile()
{
    if (start) {
        ::munmap(start, size);
    }
}

} // namespace platform
