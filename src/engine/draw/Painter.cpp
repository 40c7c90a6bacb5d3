/*
 * Turns convex quads of a local space into clipped, snapped triangles in surface pixels. Fill cuts
 * a quad in its own space, transforms it, clips it and passes it to Emit, which appends to one
 * mesh. That mesh shares a single texture and blend, so a change of either flushes it to the draw
 * list first. Paint sets the state up for one graphic and flushes at its end.
 */
#include "engine/draw/Painter.h"

#include "engine/draw/SpriteData.h"

namespace {

/// Corners are rounded to this fraction of a pixel, so that edges which should meet do so whatever rounding errors
/// they have gathered on the way.
constexpr float SUBPIXELS = 16;

float Settle(float pixels)
{
    // Rounds to the nearest sixteenth: 10.03 becomes 10, and 10.04 becomes 10.0625.
    return std::floor(pixels * SUBPIXELS + 0.5f) / SUBPIXELS;
}

std::uint8_t ToByte(float channel)
{
    return channel > 0 ? static_cast<std::uint8_t>(std::lround(std::min(channel, 1.0f) * 255)) : 0;
}

// Place and colour move along with the position, so a cut edge shifts neither the picture nor the
// tint.
Painter::Corner Between(const Painter::Corner& from, const Painter::Corner& to, float factor)
{
    return {Lerp(from.position, to.position, factor), Lerp(from.place, to.place, factor),
            Lerp(from.color, to.color, factor)};
}

} // namespace

struct Painter::Polygon {
    /// Five cuts add a corner each to a convex quad; the rest is for twisted ones.
    static constexpr int CAPACITY = 12;

    std::array<Corner, CAPACITY> corners;
    int count = 0;

    std::span<Corner> Corners() { return {corners.data(), static_cast<std::size_t>(count)}; }

    void Add(const Corner& corner)
    {
        if (count < CAPACITY) {
            corners[count++] = corner;
        }
    }

    Rect Bounds() const
    {
        Rect bounds{corners[0].position, corners[0].position};
        for (int i = 1; i < count; ++i) {
            const Vec2 point = corners[i].position;
            bounds.min = {std::min(bounds.min.x, point.x), std::min(bounds.min.y, point.y)};
            bounds.max = {std::max(bounds.max.x, point.x), std::max(bounds.max.y, point.y)};
        }
        return bounds;
    }

    /// Keeps what lies above the limit on that axis when `side` is 1, and below it when `side` is -1.
    void Cut(int axis, float limit, float side)
    {
        // Add overwrites the corners while they are being read, hence the copy.
        const Polygon whole = *this;
        count = 0;
        for (int i = 0; i < whole.count; ++i) {
            const Corner& from = whole.corners[i];
            const Corner& to = whole.corners[(i + 1) % whole.count];
            // Depth is positive on the side that is kept. A corner exactly on the limit has depth
            // 0: it is kept, and adds no second corner at the crossing.
            const float fromDepth = (from.position[axis] - limit) * side;
            const float toDepth = (to.position[axis] - limit) * side;
            if (fromDepth >= 0) {
                Add(from);
            }
            if (fromDepth * toDepth < 0) {
                // From depth 3 to depth -1 the edge crosses the limit at 3 / 4 of its way.
                Add(Between(from, to, fromDepth / (fromDepth - toDepth)));
            }
        }
    }

    void CutTo(const Rect& area)
    {
        // Shapes wholly outside are dropped and shapes wholly inside stay untouched; the four cuts
        // run just for those that may cross the border.
        const Rect bounds = Bounds();
        if (!bounds.Overlaps(area)) {
            count = 0;
        } else if (!area.Contains(bounds.min) || !area.Contains(bounds.max)) {
            for (const int axis : {0, 1}) {
                Cut(axis, area.min[axis], 1);
                Cut(axis, area.max[axis], -1);
            }
        }
    }
};

void Painter::Paint(Graphic& graphic, const Affine& worldToSurface, const Rect& clipPixels, float inheritedAlpha)
{
    worldToPixels = worldToSurface;
    clip = clipPixels;
    alpha = inheritedAlpha;
    // Set directly rather than through SetBlend, as the mesh holds nothing of this graphic yet.
    // The texture carries over from the graphic before, so Use flushes only on a real change.
    blend = graphic.blend;
    cut.reset();
    mesh.Clear();
    // Needs worldToPixels, which it multiplies in, to be set already.
    SetSpace(graphic.GetNode().LocalToWorld());
    graphic.Draw(*this);
    Flush();
}

float Painter::PixelsPerUnit() const
{
    return std::max(glm::length(toPixels.xAxis), glm::length(toPixels.yAxis));
}

void Painter::SetBlend(Blend value)
{
    if (value != blend) {
        // Flush reads the current blend, so the waiting shapes must go out before it changes.
        Flush();
        blend = value;
    }
}

bool Painter::Use(const Sprite& sprite)
{
    // An empty sprite stops here, before its data is read. A flat one passes a null texture on,
    // which counts as usable.
    return sprite && Use(sprite.Data()->texture.get(), sprite.Data()->texels);
}

bool Painter::Use(Texture* source, const Rect& texels)
{
    // A failed load leaves the previous texture and the waiting mesh as they were.
    if (source && !source->Load(renderer)) {
        return false;
    }
    if (source != texture) {
        Flush();
        texture = source;
    }
    const Vec2 size = source ? Vec2(source->Size().width, source->Size().height) : Vec2{1, 1};
    // Texels count down from the top while places count up from the bottom, so y starts at the
    // lower edge and its span is negative. Texels 64 to 128 of a 256 high texture give origin 0.5
    // and span -0.25.
    uvOrigin = {texels.min.x / size.x, texels.max.y / size.y};
    uvSpan = {(texels.max.x - texels.min.x) / size.x, (texels.min.y - texels.max.y) / size.y};
    return true;
}

void Painter::Fill(const Quad& quad)
{
    Polygon polygon{{quad[0], quad[1], quad[2], quad[3]}, 4};
    // The cut is an x of the current space, so it has to come before the transform to pixels.
    if (cut) {
        polygon.Cut(0, *cut, -1);
    }
    for (Corner& corner : polygon.Corners()) {
        corner.position = toPixels.Apply(corner.position);
    }
    polygon.CutTo(clip);
    if (polygon.count >= 3) {
        Emit(polygon);
    }
}

void Painter::Fill(const Rect& rect, const Rect& part, const Color& top, const Color& bottom)
{
    Fill({{{rect.min, part.min, bottom},
           {{rect.max.x, rect.min.y}, {part.max.x, part.min.y}, bottom},
           {rect.max, part.max, top},
           {{rect.min.x, rect.max.y}, {part.min.x, part.max.y}, top}}});
}

void Painter::Draw(const Sprite& sprite, const Rect& rect, const Color& tint)
{
    if (tint.a > 0 && Shows(rect) && Use(sprite)) {
        Fill(rect, WHOLE_PICTURE, tint, tint);
    }
}

void Painter::Emit(const Polygon& polygon)
{
    // Indices count from the start of the shared mesh, so each polygon's are offset by the
    // vertices already there.
    const int base = static_cast<int>(mesh.vertices.size());
    const Rect bounds = polygon.Bounds();
    meshBounds = base == 0 ? bounds : Rect{glm::min(meshBounds.min, bounds.min), glm::max(meshBounds.max, bounds.max)};
    for (int i = 0; i < polygon.count; ++i) {
        const auto& [position, place, color] = polygon.corners[i];
        mesh.vertices.push_back({Settle(position.x), Settle(position.y), ToByte(color.r), ToByte(color.g),
                                 ToByte(color.b), ToByte(Clamp01(color.a) * alpha),
                                 Clamp01(uvOrigin.x + uvSpan.x * place.x), Clamp01(uvOrigin.y + uvSpan.y * place.y)});
    }
    // A fan around the first corner, which relies on the polygon being convex: five corners give
    // (0, 1, 2), (0, 2, 3) and (0, 3, 4).
    for (int i = 2; i < polygon.count; ++i) {
        mesh.indices.insert(mesh.indices.end(), {base, base + i - 1, base + i});
    }
}

void Painter::Flush()
{
    if (mesh.indices.empty()) {
        return;
    }
    // Snapped the same way as the vertices, so that the bounds match what the mesh holds.
    const Rect bounds{{Settle(meshBounds.min.x), Settle(meshBounds.min.y)},
                      {Settle(meshBounds.max.x), Settle(meshBounds.max.y)}};
    list.Add(texture, blend == Blend::Additive ? platform::Blend::Additive : platform::Blend::Alpha, mesh, bounds);
    mesh.Clear();
}
