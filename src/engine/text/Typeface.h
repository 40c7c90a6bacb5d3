#pragma once

#include "engine/text/Text.h"

#include <span>
#include <unordered_map>

// Internal to the engine.

namespace platform {
class Files;
struct FontFile;
} // namespace platform

/// One font file. Its measures are fractions of the em and unhinted, so a layout holds at every pixel size.
class Typeface {
public:
    struct Glyph {
        Typeface* face = nullptr;
        /// 0 is the box that stands for a missing character.
        std::uint32_t id = 0;
        float advance = 0;
    };

    /// Lengths are in pixels.
    struct Rendering {
        float em = 0;
        /// How far the shape is grown on every side.
        float outline = 0;
        /// To the right, by less than a pixel.
        float shift = 0;
        bool italic = false;

        bool operator==(const Rendering&) const = default;
    };

    struct Bitmap {
        /// Of its top left corner from the pen, with y up.
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        /// Rows from the top.
        std::vector<std::uint8_t> coverage;
        /// For a picture in colour: its pixels as red, green, blue and alpha, in place of the coverage.
        std::vector<std::uint8_t> colors;
    };

    /// A glyph as the shaper placed it, in ems.
    struct Shaped {
        std::uint32_t id = 0;
        /// Of its first character, counted from the start of the run.
        std::uint32_t cluster = 0;
        float advance = 0;
        Vec2 offset;
    };

    /// Throws FatalError when the file is missing or damaged.
    Typeface(const platform::Files& files, std::string_view assetName);
    ~Typeface();

    static Typeface& Of(Font font);
    /// From the fallback font when this one lacks the character, and from a font of the system when that lacks it
    /// too. A character that no font has is the fallback font's box.
    Glyph Find(char32_t character);
    /// Only from this font: the box when it lacks the character.
    Glyph FindOwn(char32_t character);
    /// True for a font of the system rather than one of the game's own.
    bool IsSystemFont() const { return isSystemFont; }
    /// Glyphs from left to right for a run of one script and direction. `script` is an ISO 15924 tag as a number.
    std::vector<Shaped> Shape(std::span<const char32_t> run, bool rightToLeft, std::uint32_t script);
    /// What to add between two characters that this font has.
    float Kerning(char32_t left, char32_t right);
    float CapHeight() const { return capHeight; }
    Bitmap Render(std::uint32_t glyph, const Rendering& rendering);

    /// A font of the system, or null when it cannot be read.
    static std::unique_ptr<Typeface> OpenSystemFont(const platform::FontFile& file);

private:
    struct Handles;

    Typeface();
    void TakeMeasures();

    Bitmap RenderInColor(std::uint32_t glyph, const Rendering& rendering);

    std::unique_ptr<Handles> handles;
    bool isSystemFont = false;
    /// Emoji come as pictures at a few sizes, and no outline.
    bool isColorBitmap = false;
    float unitsPerEm = 1;
    float capHeight = 0;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::unordered_map<std::uint64_t, float> kerning;
};
