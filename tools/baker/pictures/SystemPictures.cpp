/*
 * Looks up flags and emoji among the files installed on the system and returns them as data URLs
 * that can be embedded in an SVG. Flags are passed on as SVG text, while emoji are drawn from a
 * colour font by FreeType and encoded as PNG.
 */
#include "baker/pictures/SystemPictures.h"

#include "baker/common/Files.h"
#include "baker/common/Text.h"
#include "baker/pictures/Image.h"

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <glib.h>

#include <memory>

namespace baker {

namespace {

std::string FlagSvg(const std::string& code)
{
    // Static, so the search runs only on the first call; the eu.svg file serves to locate the
    // folder.
    static const Path FOLDER = FindSystemFile("iso-flags-svg/country-4x3", "eu.svg", "iso-flags-svg").parent_path();
    return ReadFile(FOLDER / (code + ".svg"));
}

std::string EmojiPng(const std::string& codePoint)
{
    static const Path FONT = FindSystemFile("fonts", "NotoColorEmoji.ttf", "fonts-noto-color-emoji");
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner(library, FT_Done_FreeType);

    FT_Face face = nullptr;
    // The order matters: a size must be selected before a glyph is loaded, and the code point is
    // read as hexadecimal, so 1f600 is 128512.
    if (FT_New_Face(library, FONT.c_str(), 0, &face) || FT_Select_Size(face, 0) ||
        FT_Load_Char(face, std::strtoul(codePoint.c_str(), nullptr, 16), FT_LOAD_COLOR) ||
        face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
        throw std::runtime_error("there is no emoji " + codePoint);
    }
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    // The bitmap belongs to the face, so it is converted before the library is released on return.
    return Image::FromPremultiplied(bitmap.buffer, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows))
        .ToPng();
}

} // namespace

std::string EmbedSystemPicture(const std::string& address)
{
    const std::vector<std::string> parts = Split(address, ":");
    if (parts.size() == 2 && parts[0] == "flag") {
        return DataUrl("image/svg+xml", FlagSvg(parts[1]));
    }
    if (parts.size() == 2 && parts[0] == "emoji") {
        return DataUrl("image/png", EmojiPng(parts[1]));
    }
    // Quotes at most 40 characters, as an address may be very long.
    throw std::runtime_error(fmt::format("an <image> shows flag:CODE or emoji:CODE, not \"{:.40}\"", address));
}

std::string DataUrl(std::string_view mediaType, std::string_view content)
{
    const std::unique_ptr<gchar, decltype(&g_free)> encoded(
        g_base64_encode(reinterpret_cast<const guchar*>(content.data()), content.size()), g_free);
    return fmt::format("data:{};base64,{}", mediaType, encoded.get());
}

} // namespace baker
