#pragma once

#include "engine/text/Text.h"

#include <unordered_map>

// Internal to the engine.

namespace platform {
class Files;
}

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
    };

    /// Throws FatalError when the file is missing or damaged.
    Typeface(const platform::Files& files, std::string_view assetName);
    ~Typeface();

    static Typeface& Of(Font font);
    /// From the fallback font when this one lacks the character.
    Glyph Find(char32_t character);
    /// What to add between two characters that this font has.
    float Kerning(char32_t left, char32_t right);
    float CapHeight() const { return capHeight; }
    Bitmap Render(std::uint32_t glyph, const Rendering& rendering);

private:
    struct Handles;

    Glyph FindOwn(char32_t character);

    std::unique_ptr<Handles> handles;
    float unitsPerEm = 1;
    float capHeight = 0;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::unordered_map<std::uint64_t, float> kerning;
};
