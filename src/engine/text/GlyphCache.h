#pragma once

#include "engine/draw/Texture.h"
#include "engine/text/Typeface.h"

// Internal to the engine.

/// The glyphs that have been drawn lately, packed on shelves of a texture. A full page gets a second one for the
/// rest of the frame, and then the cache starts afresh with only what is still on screen.
class GlyphCache {
public:
    static constexpr int PAGE_SIDE = 1024;

    struct Entry {
        /// None for a glyph without ink.
        Texture* page = nullptr;
        Rect texels;
        /// In pixels from the pen, with y up.
        Rect box;
        /// A picture in its own colours, which only the alpha tints.
        bool inColor = false;
    };

    /// This run's.
    static GlyphCache& Current();

    /// Entries are good until the next call of this.
    void BeginFrame();
    const Entry& Get(platform::Renderer& renderer, const Typeface::Glyph& glyph, const Typeface::Rendering& rendering);

private:
    struct Key {
        const Typeface* face;
        std::uint32_t glyph;
        Typeface::Rendering rendering;

        bool operator==(const Key&) const = default;
    };

    struct Hash {
        std::size_t operator()(const Key& key) const;
    };

    struct Shelf {
        int top = 0;
        int height = 0;
        int filled = 0;
    };

    Entry Store(platform::Renderer& renderer, const Typeface::Bitmap& bitmap);
    /// Room on the last page.
    platform::PixelRect Reserve(int width, int height);

    std::unordered_map<Key, Entry, Hash> entries;
    std::vector<std::shared_ptr<Texture>> pages;
    std::vector<Shelf> shelves;
    std::size_t pagesAllowed = 1;
    bool startedAfresh = false;
};
