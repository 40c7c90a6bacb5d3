/*
 * Renders each glyph once per typeface and rendering, and keeps it on a texture page for later
 * draws. Get looks a glyph up; on a miss Store has Reserve find room on the last page, and uploads
 * the pixels there with a clear margin. BeginFrame must come before the frame's first Get, as it
 * may drop all pages and entries together. Entries hold bare pointers to pages, which stay valid
 * while `pages` grows because each texture is allocated by itself.
 */
#include "engine/text/GlyphCache.h"

#include "engine/base/PerRun.h"

#include <bit>

namespace {

/// Clear pixels around each glyph, so that filtering never reaches its neighbours.
constexpr int MARGIN = 1;
/// Shelves come in multiples of this height, so that glyphs of about one size share them.
constexpr int SHELF_STEP = 8;

PerRun<GlyphCache> cache;

std::vector<std::uint8_t> WhiteWithMargin(const Typeface::Bitmap& bitmap)
{
    constexpr int BYTES = platform::Image::BYTES_PER_PIXEL;
    const int width = bitmap.width + 2 * MARGIN;
    const int height = bitmap.height + 2 * MARGIN;
    // Starts all white, so that a coverage glyph needs only its alpha written. Its margin is then
    // clear white, and filtering at the edge blends in no dark colour.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height * BYTES), 255);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool inside = x >= MARGIN && x < width - MARGIN && y >= MARGIN && y < height - MARGIN;
            const int at = (y * width + x) * BYTES;
            // Outside the bitmap this may be negative, and is then not used. In a bitmap 10 wide,
            // the pixel at x = 3, y = 2 comes from 1 * 10 + 2 = 12.
            const int from = (y - MARGIN) * bitmap.width + x - MARGIN;
            if (!bitmap.colors.empty()) {
                for (int channel = 0; channel < BYTES; ++channel) {
                    pixels[at + channel] = inside ? bitmap.colors[from * BYTES + channel] : 0;
                }
            } else {
                pixels[at + BYTES - 1] = inside ? bitmap.coverage[from] : 0;
            }
        }
    }
    return pixels;
}

} // namespace

GlyphCache& GlyphCache::Current()
{
    return *cache;
}

std::size_t GlyphCache::Hash::operator()(const Key& key) const
{
    constexpr std::size_t PRIME = 1000003;
    // Multiplying before each addition makes the position count, so that swapping outline and
    // shift changes the hash.
    std::size_t hash = std::hash<const Typeface*>()(key.face) * PRIME + key.glyph;
    for (const float length : {key.rendering.em, key.rendering.outline, key.rendering.shift}) {
        hash = hash * PRIME + std::bit_cast<std::uint32_t>(length);
    }
    return hash;
}

void GlyphCache::BeginFrame()
{
    // What a single frame needs is allowed to stay, or it would be rendered anew for ever.
    if (std::exchange(startedAfresh, false)) {
        // If the frame after a fresh start filled 2 pages, 2 are allowed from now on, and only a
        // third leads to another start.
        pagesAllowed = std::max<std::size_t>(pages.size(), 1);
    }
    if (pages.size() > pagesAllowed) {
        entries.clear();
        pages.clear();
        startedAfresh = true;
    }
}

const GlyphCache::Entry& GlyphCache::Get(platform::Renderer& renderer, const Typeface::Glyph& glyph,
                                         const Typeface::Rendering& rendering)
{
    const auto [found, isNew] = entries.try_emplace({glyph.face, glyph.id, rendering});
    // An empty result is kept as well, so a glyph without ink is not rendered again on each draw.
    if (isNew) {
        found->second = Store(renderer, glyph.face->Render(glyph.id, rendering));
    }
    return found->second;
}

GlyphCache::Entry GlyphCache::Store(platform::Renderer& renderer, const Typeface::Bitmap& bitmap)
{
    const int width = bitmap.width + 2 * MARGIN;
    const int height = bitmap.height + 2 * MARGIN;
    // A page could not hold anything larger. The side of a page is a multiple of SHELF_STEP, so
    // rounding up in Reserve cannot exceed it either.
    if ((bitmap.coverage.empty() && bitmap.colors.empty()) || std::max(width, height) > PAGE_SIDE) {
        return {};
    }
    const platform::PixelRect room = Reserve(width, height);
    // Looked up after Reserve, which may have added a page.
    Texture& page = *pages.back();
    if (!page.Load(renderer)) {
        return {};
    }
    renderer.UpdateTexture(page.Id(), room, WhiteWithMargin(bitmap));

    const Vec2 size(width, height);
    const Vec2 texel(room.x, room.y);
    // The lower left corner, margin included: a bitmap of 10 by 12 with left 1 and top 12 gets the
    // box from (0, -1) to (12, 13).
    const Vec2 corner(bitmap.left - MARGIN, bitmap.top + MARGIN - height);
    return {&page, {texel, texel + size}, {corner, corner + size}, !bitmap.colors.empty()};
}

platform::PixelRect GlyphCache::Reserve(int width, int height)
{
    const int shelfHeight = (height + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    const int nextTop = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& candidate) {
        // A shelf up to a third too high is accepted: a glyph 20 high needs 24 and may also go on
        // a shelf of 32, but not of 40.
        const bool suits = candidate.height >= shelfHeight && candidate.height <= shelfHeight + shelfHeight / 3;
        return suits && candidate.filled + width <= PAGE_SIDE;
    });
    // Shelves describe the last page only. After BeginFrame has dropped the pages they are out of
    // date, so an empty `pages` overrules any shelf found.
    if (pages.empty() || (shelf == shelves.end() && nextTop + shelfHeight > PAGE_SIDE)) {
        pages.push_back(std::make_shared<Texture>(platform::Image{PAGE_SIDE, PAGE_SIDE, {}}));
        shelves = {{0, shelfHeight}};
        shelf = shelves.begin();
    } else if (shelf == shelves.end()) {
        shelf = shelves.insert(shelf, {nextTop, shelfHeight});
    }
    return {std::exchange(shelf->filled, shelf->filled + width), shelf->top, width, height};
}
