/*
 * Lays a sprite over its node's local rectangle as quads for the Painter. Draw turns away whatever
 * cannot show, finds where the whole picture would lie and which part of it falls inside the
 * rectangle, and packs both into a Mapping with the two tints. A nine-patch grid, a rounded fan or
 * a single quad is then filled from that Mapping. Painter::Use has to succeed before the first
 * Fill, since it sets the texture and the coordinates that Fill reads.
 */
#include "engine/draw/Image.h"

#include "engine/draw/Painter.h"

namespace {

/// A picture laid over a rectangle: which place of it, and which tint, each point gets.
struct Mapping {
    Rect picture;
    /// The part that is shown.
    Rect shown;
    Color top;
    Color bottom;

    // The y axis points up: with `shown` from 0 to 200, a y of 150 gives 0.75, three quarters of
    // the way from bottom to top.
    Color TintAt(float y) const { return Lerp(bottom, top, Clamp01((y - shown.min.y) / shown.Size().y)); }
    // The clamp makes points just outside the picture, such as the rounded fringe, repeat its
    // edge.
    Vec2 PlaceAt(Vec2 point) const { return glm::clamp((point - picture.min) / picture.Size(), 0.0f, 1.0f); }
    Painter::Corner At(Vec2 point, float alpha = 1) const
    {
        const Color tint = TintAt(point.y);
        return {point, PlaceAt(point), tint.WithAlpha(tint.a * alpha)};
    }
};

Rect PictureRect(const Sprite& sprite, Image::Fit fit, const Rect& rect)
{
    if (fit == Image::Fit::Stretch || sprite == Sprite::Flat() || (fit == Image::Fit::Auto && sprite.IsSliced())) {
        return rect;
    }
    // For a 50 by 50 sprite in a 200 by 100 rectangle the ratios are 4 and 2: Cover takes 4 and
    // overflows to 200 by 200, the others take 2 and give 100 by 100.
    const Vec2 ratio = rect.Size() / sprite.Size();
    const float scale = fit == Image::Fit::Cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y);
    return Rect::Around(rect.Centre(), sprite.Size() * scale);
}

/// Both axes shrink alike, so that round corners stay round.
float FittingBorderScale(const Insets& slice, Vec2 room, float wanted)
{
    for (const int axis : {0, 1}) {
        // An axis without borders sets no limit and would divide by zero. Borders of 20 + 20 in a
        // room of 30 bring a scale of 1 down to 0.75.
        if (slice.Total()[axis] > 0) {
            wanted = std::min(wanted, room[axis] / slice.Total()[axis]);
        }
    }
    return wanted;
}

void FillSliced(Painter& painter, const Sprite& sprite, const Mapping& mapping, float borderScale)
{
    const Rect& rect = mapping.shown;
    const Insets slice = sprite.Slice();
    const float scale = FittingBorderScale(slice, rect.Size(), borderScale);
    const Vec2 low{slice.left, slice.bottom};
    const Vec2 high{slice.right, slice.top};
    const Vec2 innerMin = rect.min + low * scale;
    // With borders of 16 on a 64 wide sprite, a 200 wide rectangle has lines at 0, 16, 184 and 200
    // and places at 0, 0.25, 0.75 and 1. The max keeps the middle from turning inside out when
    // borders take all the room.
    const std::array lines{rect.min, innerMin, glm::max(innerMin, rect.max - high * scale), rect.max};
    const std::array places{Vec2{0, 0}, low / sprite.Size(), 1.0f - high / sprite.Size(), Vec2{1, 1}};

    const auto cell = [](const auto& grid, int column, int row) {
        return Rect{{grid[column].x, grid[row].y}, {grid[column + 1].x, grid[row + 1].y}};
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect patch = cell(lines, column, row);
            if (patch.max.x > patch.min.x && patch.max.y > patch.min.y) {
                painter.Fill(patch, cell(places, column, row), mapping.TintAt(patch.max.y),
                             mapping.TintAt(patch.min.y));
            }
        }
    }
}

/// A fan from the middle, inside a fringe one pixel wide that fades out.
void FillRounded(Painter& painter, const Mapping& mapping, float wantedRadius)
{
    constexpr int MAX_STEPS = 24;
    const Vec2 middle = mapping.shown.Centre();
    const Vec2 half = mapping.shown.Size() * 0.5f;
    const float radius = std::min({wantedRadius, half.x, half.y});
    const float fringe = std::min(0.5f / painter.PixelsPerUnit(), radius);
    // The gap between an arc and its chords grows with the radius but shrinks with the square of
    // the steps, hence the root: 100 pixels give 15 steps.
    const int steps = std::clamp(static_cast<int>(1.5f * std::sqrt(radius * painter.PixelsPerUnit())), 2, MAX_STEPS);

    const auto edge = [&](int index) {
        constexpr std::array<Vec2, 4> QUADRANTS{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
        // Each quadrant has steps + 1 points, so the joint angle occurs twice, around two corner
        // centres, and the straight side spans them. The last index wraps to quadrant 0 and closes
        // the outline.
        const int quadrant = index / (steps + 1) % 4;
        const Vec2 outwards = UnitVector(90.0f * static_cast<float>(quadrant * steps + index % (steps + 1)) / steps);
        const Vec2 centre = middle + (half - radius) * QUADRANTS[quadrant];
        return std::pair{mapping.At(centre + outwards * (radius - fringe)),
                         mapping.At(centre + outwards * (radius + fringe), 0)};
    };
    const Painter::Corner hub = mapping.At(middle);
    auto from = edge(0);
    for (int index = 1; index <= 4 * (steps + 1); ++index) {
        const auto to = edge(index);
        // The hub stands twice, which makes this quad a triangle.
        painter.Fill({hub, from.first, to.first, hub});
        painter.Fill({from.first, from.second, to.second, to.first});
        from = to;
    }
}

} // namespace

Sprite Image::Solid()
{
    return Sprite::Flat();
}

Vec2 Image::PreferredSize(float /*maxWidth*/) const
{
    return sprite == Solid() ? Vec2{} : sprite.Size();
}

void Image::Draw(Painter& painter)
{
    const Rect rect = GetNode().LocalRect();
    const bool hasArea = rect.max.x > rect.min.x && rect.max.y > rect.min.y;
    // Use comes last because it may load a texture, which a hidden image should not cause.
    if (color.a <= 0 || fill <= 0 || !hasArea || !painter.Shows(rect) || !painter.Use(sprite)) {
        return;
    }
    const Rect picture = PictureRect(sprite, fit, rect);
    const Color bottom = bottomColor ? bottomColor->WithAlpha(bottomColor->a * color.a) : color;
    const Mapping mapping{picture, picture.Intersection(rect), color, bottom};
    const Rect& shown = mapping.shown;
    if (fill < 1) {
        // Measured over the shown part, not the node's rectangle. The cut applies to every Fill
        // below.
        painter.CutAt(Lerp(shown.min.x, shown.max.x, fill));
    }

    if (sprite.IsSliced() && fit != Fit::Cover) {
        FillSliced(painter, sprite, mapping, borderScale);
    } else if (cornerRadius > 0) {
        FillRounded(painter, mapping, cornerRadius);
    } else {
        painter.Fill(shown, {mapping.PlaceAt(shown.min), mapping.PlaceAt(shown.max)}, color, bottom);
    }
}
