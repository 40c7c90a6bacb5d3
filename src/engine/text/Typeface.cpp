/*
 * Finds, measures, shapes and renders the glyphs of a font, with FreeType loading the shapes and
 * HarfBuzz giving advances, kerning and placement. A character is looked up in its own face, then
 * in a shared fallback, then in the system's fonts, and the glyph it gets names the face it came
 * from, since its id means nothing to another. Opening has a fixed order: the bytes are in place,
 * both libraries open them, and then the measures are taken. Measures are fractions of the em,
 * while rendering works in pixels. Each load overwrites the face's one glyph slot, so a shape has
 * to be used before the next load.
 */
#include "engine/text/Typeface.h"

#include "engine/base/BakedAssets.h"
#include "platform/SystemFonts.h"

#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <array>
#include <unordered_set>

namespace {

/// FreeType counts pixels in 64ths, and factors in 65536ths.
constexpr float PIXEL = 64;
constexpr float FACTOR = 65536;
// How far a point moves right for its height: one that is 500 units above the baseline moves by
// 100.
constexpr float ITALIC_SLANT = 0.2f;

// A deleter made from a C function. A `unique_ptr` does not call it for null, so handles that
// never opened need no check.
template <auto Free>
struct FreeWith {
    void operator()(auto* handle) const { Free(handle); }
};

// Takes the library's handle type, which is itself a pointer, and strips that pointer because
// `unique_ptr` adds its own.
template <class Pointer, auto Free>
using Owned = std::unique_ptr<std::remove_pointer_t<Pointer>, FreeWith<Free>>;

using OwnedGlyph = Owned<FT_Glyph, FT_Done_Glyph>;

/// Runs a FreeType call that swaps a glyph for another when it succeeds.
template <class Call>
bool Convert(OwnedGlyph& glyph, Call call)
{
    // Ownership is given up for the call, since FreeType may destroy the old glyph and write a new
    // one into the handle. Whatever the handle holds afterwards is owned again, also after a
    // failure.
    FT_Glyph handle = glyph.release();
    const FT_Error error = call(&handle);
    glyph.reset(handle);
    return error == 0;
}

/// From the font's own units to pixels.
void Place(FT_Outline& outline, const Typeface::Rendering& rendering, float unitsPerEm)
{
    // With an em of 32 pixels and 1000 units to the em this is 32 * 64 / 1000 = 2.048, times
    // 65536. A capital 700 units high then comes to about 1434 64ths, or 22.4 pixels.
    const float scale = rendering.em * PIXEL / unitsPerEm * FACTOR;
    // The second factor adds a part of y to x, so the slant leaves the baseline where it is.
    const FT_Matrix matrix{std::lround(scale), rendering.italic ? std::lround(scale * ITALIC_SLANT) : 0, 0,
                           std::lround(scale)};
    FT_Outline_Transform(&outline, &matrix);
    // Moved after scaling, as the shift is already in pixels: a third of one becomes 21 64ths.
    FT_Outline_Translate(&outline, std::lround(rendering.shift * PIXEL), 0);
}

// Packs the rows without gaps. In FreeType's bitmap a row may take more bytes than its width, so
// each start is found by the pitch.
Typeface::Bitmap Copy(const FT_BitmapGlyphRec& glyph)
{
    const FT_Bitmap& source = glyph.bitmap;
    Typeface::Bitmap bitmap{glyph.left, glyph.top, static_cast<int>(source.width), static_cast<int>(source.rows), {}};
    for (int row = 0; row < bitmap.height; ++row) {
        const unsigned char* start = source.buffer + row * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), start, start + bitmap.width);
    }
    return bitmap;
}

// Works on a copy of the slot's glyph, so the same slot can be rasterised again afterwards. An
// outline of 0 never touches the stroker, which may then be null. Any failure gives an empty
// bitmap.
Typeface::Bitmap Rasterise(FT_GlyphSlot slot, FT_Stroker stroker, float outline)
{
    OwnedGlyph shape;
    bool good = Convert(shape, [&](FT_Glyph* handle) { return FT_Get_Glyph(slot, handle); });
    if (good && outline > 0) {
        // The radius is in 64ths like the shape itself, so an outline of 2.5 pixels is 160.
        FT_Stroker_Set(stroker, std::lround(outline * PIXEL), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Keeps the outer border alone, which when filled covers the letter as well as its
        // outline.
        good = Convert(shape, [&](FT_Glyph* handle) { return FT_Glyph_StrokeBorder(handle, stroker, false, true); });
    }
    const auto fill = [](FT_Glyph* handle) { return FT_Glyph_To_Bitmap(handle, FT_RENDER_MODE_NORMAL, nullptr, true); };
    // The cast holds because a successful conversion has just made the shape a bitmap glyph; the
    // order of the conditions ensures that.
    return good && Convert(shape, fill) ? Copy(*reinterpret_cast<FT_BitmapGlyph>(shape.get())) : Typeface::Bitmap{};
}

/// Fills the pixels within `reach` of those from `first` to `last` in a row.
void FillAround(Typeface::Bitmap& bitmap, int row, int first, int last, float reach)
{
    // With a reach of 2.5 this goes 2 rows up and down. The run widens by 2 pixels in its own row
    // and the next, and by 1 in the outermost, where the root of 6.25 - 4 is 1.5. As no row is
    // farther than the reach, the root is never of a negative number.
    const int rows = static_cast<int>(reach);
    for (int y = std::max(row - rows, 0); y <= std::min(row + rows, bitmap.height - 1); ++y) {
        const int spread = static_cast<int>(std::sqrt(reach * reach - static_cast<float>((y - row) * (y - row))));
        const auto start = bitmap.coverage.begin() + y * bitmap.width;
        // Both ends are clamped to the row, so a run beyond its edge fills nothing instead of
        // spilling into a neighbouring row.
        std::fill(start + std::clamp(first - spread, 0, bitmap.width),
                  start + std::clamp(last + spread + 1, 0, bitmap.width), std::uint8_t{255});
    }
}

/// The stroker turns a counter that is narrower than the outline inside out, which leaves a hole in it. This fills
/// whatever is near the letter, stopping short of the outline's smooth edge.
void CloseHoles(Typeface::Bitmap& outlined, const Typeface::Bitmap& letter, float outline)
{
    const auto isInk = [](std::uint8_t coverage) { return coverage >= 128; };
    // Both bitmaps are placed from the same pen, so their differences in left and top carry a
    // letter's pixel over to the outlined bitmap. If the letter's left is 1 and the other's is -1,
    // its column 0 is column 2 there.
    const int right = letter.left - outlined.left;
    for (int row = 0; row < letter.height; ++row) {
        const auto start = letter.coverage.begin() + row * letter.width;
        const auto end = start + letter.width;
        // Goes from one run of ink to the next. `gap` is one past the run, hence the - 1 for its
        // last pixel.
        for (auto run = std::find_if(start, end, isInk); run != end;) {
            const auto gap = std::find_if_not(run, end, isInk);
            FillAround(outlined, row + outlined.top - letter.top, right + static_cast<int>(run - start),
                       right + static_cast<int>(gap - start) - 1, outline - 0.5f);
            run = std::find_if(gap, end, isInk);
        }
    }
}

// One set is shared by all faces, and `Find` falls back to it.
struct Fonts {
    explicit Fonts(const platform::Files& files)
        : display(files, "fonts/display.otf"), body(files, "fonts/body.otf"), fallback(files, "fonts/fallback.ttf")
    {}

    /// The game's own fonts are bold, and so are the fonts of the system that stand in for them.
    Typeface* SystemFontWith(char32_t character)
    {
        // Fonts that are already open come first, which spares asking the system. A file that
        // failed to open has a null face here.
        for (const auto& [file, face] : system) {
            if (face && face->FindOwn(character).id != 0) {
                return face.get();
            }
        }
        // Checked after the open fonts, since one opened later for another character may have this
        // one too.
        if (missing.contains(character)) {
            return nullptr;
        }
        const std::optional<platform::FontFile> file = platform::FindFontWith(character, true);
        if (file) {
            std::unique_ptr<Typeface>& face = system[*file];
            if (!face) {
                face = Typeface::OpenSystemFont(*file);
            }
            // The font that the system named still has to open and have the character; otherwise
            // the character counts as missing and the system is not asked again.
            if (face && face->FindOwn(character).id != 0) {
                return face.get();
            }
        }
        missing.insert(character);
        return nullptr;
    }

    Typeface display;
    Typeface body;
    Typeface fallback;
    /// Opened as characters that need them are first shown, and kept, as glyphs are cached by face.
    std::map<platform::FontFile, std::unique_ptr<Typeface>> system;
    std::unordered_set<char32_t> missing;
};

} // namespace

// The order of the members matters, as they are destroyed from last to first: the stroker and the
// face must go before their library, and all of them before the bytes, which neither library
// copies. `bytes` views either `ownBytes` or the mapped file.
struct Typeface::Handles {
    std::string ownBytes;
    std::optional<platform::MappedFile> mapped;
    std::string_view bytes;
    Owned<FT_Library, FT_Done_FreeType> library;
    Owned<FT_Face, FT_Done_Face> face;
    Owned<FT_Stroker, FT_Stroker_Done> stroker;
    /// FreeType cannot read the kerning of OpenType fonts.
    Owned<hb_font_t*, hb_font_destroy> shaper;

    bool Open(int index);
};

// Needs `bytes` to be set. False when FreeType fails at any step.
bool Typeface::Handles::Open(int index)
{
    FT_Library newLibrary = nullptr;
    FT_Face newFace = nullptr;
    FT_Stroker newStroker = nullptr;
    const auto* start = reinterpret_cast<const FT_Byte*>(bytes.data());
    const bool opened =
        FT_Init_FreeType(&newLibrary) == 0 &&
        FT_New_Memory_Face(newLibrary, start, static_cast<FT_Long>(bytes.size()), index, &newFace) == 0 &&
        FT_Stroker_New(newLibrary, &newStroker) == 0;
    // Handed over even after a failure, so that whatever did open is freed. Steps that were not
    // reached leave null.
    library.reset(newLibrary);
    face.reset(newFace);
    stroker.reset(newStroker);

    // HarfBuzz counts references, so the shaper keeps the blob and the face alive after these
    // owners are gone. No scale is set on the font, so its positions come in the font's own units.
    const Owned<hb_blob_t*, hb_blob_destroy> blob(
        hb_blob_create(bytes.data(), static_cast<unsigned>(bytes.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    const Owned<hb_face_t*, hb_face_destroy> tables(hb_face_create(blob.get(), static_cast<unsigned>(index)));
    shaper.reset(hb_font_create(tables.get()));
    return opened;
}

Typeface::Typeface() : handles(std::make_unique<Handles>()) {}

Typeface::Typeface(const platform::Files& files, std::string_view assetName) : Typeface()
{
    handles->ownBytes = files.ReadAsset(assetName);
    handles->bytes = handles->ownBytes;
    // Opening is tested first because the other two tests read the face, which is null if it
    // failed.
    if (!handles->Open(0) || !FT_IS_SCALABLE(handles->face) ||
        FT_Load_Char(handles->face.get(), 'H', FT_LOAD_NO_SCALE) != 0) {
        ThrowDamagedAsset(files, assetName);
    }
    TakeMeasures();
}

std::unique_ptr<Typeface> Typeface::OpenSystemFont(const platform::FontFile& file)
{
    std::unique_ptr<Typeface> typeface(new Typeface());
    Handles& handles = *typeface->handles;
    // The mapping is kept in the handles, since the face reads from it for as long as it lives.
    handles.mapped = platform::MappedFile::Open(file.path);
    if (!handles.mapped) {
        return nullptr;
    }
    handles.bytes = handles.mapped->Bytes();
    if (!handles.Open(file.index)) {
        return nullptr;
    }
    FT_Face face = handles.face.get();
    // A font without outlines is accepted if it has colour pictures in at least one fixed size.
    // The first size is selected once, here, and `RenderInColor` scales from it.
    typeface->isColorBitmap = !FT_IS_SCALABLE(face);
    if (typeface->isColorBitmap &&
        (!FT_HAS_COLOR(face) || face->num_fixed_sizes == 0 || FT_Select_Size(face, 0) != 0)) {
        return nullptr;
    }
    typeface->isSystemFont = true;
    typeface->TakeMeasures();
    return typeface;
}

void Typeface::TakeMeasures()
{
    // FreeType gives no em to a font of pictures alone.
    unitsPerEm = static_cast<float>(hb_face_get_upem(hb_font_get_face(handles->shaper.get())));
    // A script without capitals still has text that should sit as high as the game's own.
    const bool hasCapital = FT_Load_Char(handles->face.get(), 'H', FT_LOAD_NO_SCALE) == 0;
    // Loaded without scaling, the height is in font units: 700 of 1000 gives 0.7.
    capHeight = hasCapital ? static_cast<float>(handles->face->glyph->metrics.horiBearingY) / unitsPerEm : 0;
}

// Defined here because destroying the handles needs their complete type.
Typeface::~Typeface() = default;

Typeface& Typeface::Of(Font font)
{
    Fonts& fonts = BakedOnce<Fonts>();
    return font == Font::Display ? fonts.display : fonts.body;
}

// Each face remembers its answer for a character, so fonts opened later do not change it. An id of
// 0 means that a font lacks the character. If all of them do, what is kept is glyph 0 of the
// fallback.
Typeface::Glyph Typeface::Find(char32_t character)
{
    const auto [entry, isNew] = glyphs.try_emplace(character);
    if (isNew) {
        Fonts& fonts = BakedOnce<Fonts>();
        entry->second = FindOwn(character);
        if (entry->second.id == 0) {
            entry->second = fonts.fallback.FindOwn(character);
        }
        if (entry->second.id == 0) {
            if (Typeface* system = fonts.SystemFontWith(character)) {
                entry->second = system->FindOwn(character);
            }
        }
    }
    return entry->second;
}

// Looks in this face alone. The id from FreeType is valid for HarfBuzz too, as both opened the
// same font in the same bytes.
Typeface::Glyph Typeface::FindOwn(char32_t character)
{
    const std::uint32_t id = FT_Get_Char_Index(handles->face.get(), character);
    return {this, id, static_cast<float>(hb_font_get_glyph_h_advance(handles->shaper.get(), id)) / unitsPerEm};
}

float Typeface::Kerning(char32_t left, char32_t right)
{
    // The left character fills the upper 32 bits, so "AV" and "VA" are separate entries. The 0
    // stored at first stays as the answer for a pair that gets joined.
    const auto [entry, isNew] = kerning.try_emplace(std::uint64_t{left} << 32 | right, 0.0f);
    if (!isNew) {
        return entry->second;
    }
    const std::array<hb_codepoint_t, 2> pair{left, right};
    const Owned<hb_buffer_t*, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_add_codepoints(buffer.get(), pair.data(), pair.size(), 0, pair.size());
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
    hb_shape(handles->shaper.get(), buffer.get(), nullptr, 0);

    // A pair that the font would join into one glyph is left as it is.
    if (hb_buffer_get_length(buffer.get()) == pair.size()) {
        const hb_glyph_position_t* placed = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
        const hb_codepoint_t first = hb_buffer_get_glyph_infos(buffer.get(), nullptr)->codepoint;
        // After shaping, `codepoint` holds a glyph's id. Kerning shows as a change in the first
        // glyph's advance: 610 placed against 650 plain, at 1000 units to the em, gives -0.04.
        const hb_position_t plain = hb_font_get_glyph_h_advance(handles->shaper.get(), first);
        entry->second = static_cast<float>(placed[0].x_advance - plain) / unitsPerEm;
    }
    return entry->second;
}

// Glyphs come in the order they stand from left to right, so in a run that reads from right to
// left the clusters descend. A cluster is an index into `run`, not into the whole text, and
// several glyphs may share one.
std::vector<Typeface::Shaped> Typeface::Shape(std::span<const char32_t> run, bool rightToLeft, std::uint32_t script)
{
    const std::vector<hb_codepoint_t> codepoints(run.begin(), run.end());
    const int length = static_cast<int>(codepoints.size());
    const Owned<hb_buffer_t*, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_add_codepoints(buffer.get(), codepoints.data(), length, 0, length);
    hb_buffer_set_direction(buffer.get(), rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), static_cast<hb_script_t>(script));
    // Fills in only what is still unset, such as the language, or the script if it was given as 0.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(handles->shaper.get(), buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* placed = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    std::vector<Shaped> glyphs;
    glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        glyphs.push_back({infos[i].codepoint, infos[i].cluster, static_cast<float>(placed[i].x_advance) / unitsPerEm,
                          Vec2(placed[i].x_offset, placed[i].y_offset) / unitsPerEm});
    }
    return glyphs;
}

Typeface::Bitmap Typeface::RenderInColor(std::uint32_t glyph, const Rendering& rendering)
{
    // Only pictures of four bytes per pixel get past this check, as the loops below rely on that,
    // and a size of 0 would be divided by. Slant and shift are not applied to pictures.
    FT_Face face = handles->face.get();
    // A picture has no outline to grow, and a shadow of it would only blot it.
    if (rendering.outline > 0 || FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) != 0 ||
        face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || face->size->metrics.y_ppem == 0) {
        return {};
    }
    const FT_Bitmap& source = face->glyph->bitmap;
    // A picture made for 128 pixels to the em and wanted at 32 has a factor of 0.25, so each pixel
    // averages 4 by 4 of its own.
    const float factor = rendering.em / static_cast<float>(face->size->metrics.y_ppem);
    Bitmap bitmap{static_cast<int>(std::lround(static_cast<float>(face->glyph->bitmap_left) * factor)),
                  static_cast<int>(std::lround(static_cast<float>(face->glyph->bitmap_top) * factor)),
                  std::max(static_cast<int>(std::lround(static_cast<float>(source.width) * factor)), 1),
                  std::max(static_cast<int>(std::lround(static_cast<float>(source.rows) * factor)), 1),
                  {},
                  {}};
    bitmap.colors.resize(static_cast<std::size_t>(bitmap.width * bitmap.height * 4));
    // Each pixel averages the picture's pixels that it covers; theirs are blue, green, red and alpha, premultiplied.
    for (int y = 0; y < bitmap.height; ++y) {
        // Covers at least one row even when enlarging: at a factor of 2, rows 0 and 1 both read
        // the picture's row 0. The columns work likewise.
        const int top = std::min(static_cast<int>(static_cast<float>(y) / factor), static_cast<int>(source.rows) - 1);
        const int bottom =
            std::clamp(static_cast<int>(static_cast<float>(y + 1) / factor), top + 1, static_cast<int>(source.rows));
        for (int x = 0; x < bitmap.width; ++x) {
            const int left =
                std::min(static_cast<int>(static_cast<float>(x) / factor), static_cast<int>(source.width) - 1);
            const int right = std::clamp(static_cast<int>(static_cast<float>(x + 1) / factor), left + 1,
                                         static_cast<int>(source.width));
            std::array<float, 4> sum{};
            for (int row = top; row < bottom; ++row) {
                const unsigned char* pixel = source.buffer + row * source.pitch + left * 4;
                for (int column = left; column < right; ++column, pixel += 4) {
                    for (std::size_t channel = 0; channel < 4; ++channel) {
                        sum[channel] += pixel[channel];
                    }
                }
            }
            const float alpha = sum[3];
            std::uint8_t* out = &bitmap.colors[static_cast<std::size_t>((y * bitmap.width + x) * 4)];
            // Dividing by the summed alpha undoes the premultiplying, and 2 - channel turns blue,
            // green, red around. An opaque red pixel averaged with a clear one stays full red,
            // with an alpha of 127.
            for (std::size_t channel = 0; channel < 3; ++channel) {
                out[channel] =
                    alpha > 0 ? static_cast<std::uint8_t>(std::min(sum[2 - channel] / alpha * 255, 255.0f)) : 0;
            }
            out[3] = static_cast<std::uint8_t>(alpha / static_cast<float>((bottom - top) * (right - left)));
        }
    }
    return bitmap;
}

Typeface::Bitmap Typeface::Render(std::uint32_t glyph, const Rendering& rendering)
{
    if (isColorBitmap) {
        return RenderInColor(glyph, rendering);
    }
    FT_Face face = handles->face.get();
    // Loaded in font units, as `Place` does all the scaling. A glyph without points, such as a
    // space, gives an empty bitmap.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) != 0 || face->glyph->outline.n_points == 0) {
        return {};
    }
    // Changes the outline in the slot itself, so it must run once per load; a second time would
    // scale it again.
    Place(face->glyph->outline, rendering, unitsPerEm);

    Bitmap bitmap = Rasterise(face->glyph, handles->stroker.get(), rendering.outline);
    if (rendering.outline >= 1) {
        // The plain letter comes from the same placed slot, so it lines up with its outlined form.
        // Under one pixel of outline this step is skipped.
        CloseHoles(bitmap, Rasterise(face->glyph, nullptr, 0), rendering.outline);
    }
    return bitmap;
}
