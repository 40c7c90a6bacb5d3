/*
 * Builds emitter settings for the game's effects; nothing here plays or keeps state. A preset
 * starts from `Steady` for a loop or `Once` for a single burst, either directly or through another
 * preset or `Bloom`, and then overrides fields. Shared looks come from helpers such as
 * `MakePaper`, `MakeSmoke` and `Fling`, which write several fields at once, so a preset's own
 * changes to those fields have to come after the call. Lengths, speeds and gravity are fractions
 * of the size passed in, which lets one preset serve a board cell and a whole dialog.
 */
#include "core/effects/ParticlePresets.h"

#include "core/assets/GlobalAssets.h"

namespace ParticlePresets {
namespace {

using Shape = Emitter::Shape;

constexpr Spread ANY_ANGLE{0, 360};

// Zero at both ends, so that a particle neither pops in nor vanishes abruptly; used for size by
// some presets and for alpha by others.
Curve Twinkle()
{
    return Curve::Through({{0, 0}, {0.4f, 1}, {1, 0}});
}

// Starts at 0.4 of the size, is full at 15 percent of the life, and then shrinks to nothing, so no
// fade is needed to hide the end.
Curve PopAndShrink()
{
    return Curve::Through({{0, 0.4f}, {0.15f, 1}, {0.6f, 0.75f}, {1, 0}});
}

Curve FadeAway(float from = 0)
{
    return Curve::Through({{0, 1}, {from + 0.01f, 1}, {1, 0}});
}

// Turns fractions of a size into a range: a size of 200 with 0.07 and 0.17 gives 14 to 34.
Spread Times(float size, float min, float max)
{
    return {size * min, size * max};
}

/// A colour with paler and white companions, which is what makes a cloud of sparks glitter.
std::vector<Color> Glitter(Color color)
{
    // The colour itself is listed twice, so the tint holds half of the entries against the two
    // paler ones.
    return {color, color, Lerp(color, Color::White(), 0.5f), Color::White()};
}

Emitter Steady(std::vector<std::string> sprites, float rate)
{
    return {.sprites = std::move(sprites), .loops = true, .autoPlay = true, .rate = rate};
}

Emitter Once(std::vector<std::string> sprites, int count)
{
    // The whole count leaves at time 0; the short duration only has to contain that moment.
    return {.sprites = std::move(sprites), .duration = 0.1f, .bursts = {{0, count}}};
}

/// One picture that grows and fades.
Emitter Bloom(const char* sprite, float size, Color color, float seconds)
{
    Emitter emitter = Once({sprite}, 1);
    emitter.blend = Blend::Additive;
    emitter.lifetime = seconds;
    emitter.size = size;
    emitter.colors = {color};
    emitter.sizeOverLife = Curve(Ease::OutCubic);
    emitter.alphaOverLife = FadeAway(0.25f);
    return emitter;
}

/// Flung outwards and braked, so that the fastest come to rest `reach` from the centre.
void Fling(Emitter& emitter, float reach, float drag, float slowest)
{
    emitter.direction = ANY_ANGLE;
    emitter.drag = drag;
    // With drag proportional to speed, a particle travels its speed divided by the drag before it
    // stops, hence the product. `StarBurst(200)` has a reach of 110 and a drag of 5: the top speed
    // is 550, and the slowest, at 0.4 of that, is 220 and stops after 44. A short lifetime or
    // gravity changes where particles really end.
    emitter.speed = Times(reach * drag, slowest, 1);
}

void MakePaper(Emitter& emitter, float width)
{
    using namespace GlobalAssets;
    emitter.sprites = {"fx/confetti_0", "fx/confetti_1", "fx/confetti_2", "fx/confetti_3"};
    emitter.colors = {BLOCK_BLUE, BLOCK_GREEN, BLOCK_RED, BLOCK_YELLOW, BLOCK_PURPLE, Color::White()};
    emitter.size = Times(width, 0.7f, 1.3f);
    emitter.rotation = ANY_ANGLE;
    emitter.spin = {-220, 220};
    emitter.flutter = {0.8f, 2.4f};
    emitter.alphaOverLife = FadeAway(0.8f);
}

void MakeSmoke(Emitter& emitter, Spread size, Color color)
{
    emitter.sprites = {"fx/smoke"};
    emitter.lifetime = {0.4f, 0.7f};
    emitter.size = size;
    emitter.rotation = ANY_ANGLE;
    emitter.spin = {-70, 70};
    emitter.colors = {color};
    emitter.sizeOverLife = PopAndShrink();
    emitter.alphaOverLife = FadeAway(0.4f);
}

} // namespace

Emitter Sparkles(Vec2 area, Color color)
{
    const float shorter = std::min(area.x, area.y);
    const float side = std::sqrt(area.x * area.y);
    // A square area gets 9 a second. A long strip gets more, as its particles are sized by the
    // mean side and would look sparse: 400 by 100 has a mean side of 200 and gets 18. The floor of
    // a third of the mean side caps the rate at 27 however thin the strip is.
    Emitter emitter = Steady({"fx/spark", "fx/spark", "fx/flash"}, 9 * side / std::max(shorter, side / 3));
    emitter.shape = Shape::Box;
    emitter.area = area;
    emitter.lifetime = {0.6f, 1.2f};
    emitter.size = Times(side, 0.07f, 0.17f);
    emitter.spin = {-50, 50};
    emitter.colors = Glitter(color);
    emitter.sizeOverLife = Twinkle();
    emitter.followsNode = true;
    return emitter;
}

Emitter Sparkles(float size, Color color)
{
    Emitter emitter = Sparkles(Vec2{size, size}, color);
    // The square area passed on makes the rate 9; only the shape has to change.
    emitter.shape = Shape::Disc;
    return emitter;
}

Emitter Glints(float size)
{
    // Keeps the twinkle, the disc and the following of the node from `Sparkles`, and replaces the
    // rest. The smaller disc leaves room for glints that are large against the size.
    Emitter emitter = Sparkles(size * 0.75f, Color::White());
    emitter.sprites = {"fx/flash"};
    emitter.rate = 1.3f;
    emitter.lifetime = {0.5f, 0.7f};
    emitter.size = Times(size, 0.3f, 0.45f);
    emitter.spin = 110;
    return emitter;
}

Emitter Motes(Vec2 area, Color color)
{
    const float side = std::sqrt(area.x * area.y);
    Emitter emitter = Steady({"fx/glow"}, 9);
    emitter.blend = Blend::Additive;
    emitter.shape = Shape::Box;
    emitter.area = area;
    // Angles are in degrees with 90 pointing up, so this is a narrow upward cone; `ConfettiRain`
    // centres on 270 to fall.
    emitter.direction = Spread{70, 110};
    emitter.lifetime = {2, 3.5f};
    emitter.speed = Times(side, 0.02f, 0.06f);
    emitter.size = Times(side, 0.025f, 0.075f);
    emitter.colors = Glitter(color);
    emitter.alphaOverLife = Twinkle();
    emitter.followsNode = true;
    return emitter;
}

Emitter Aura(float size, Color color)
{
    // Two glows a second that live 1.4 seconds overlap, so one swells while another fades and the
    // halo never goes dark for long.
    Emitter emitter = Steady({"fx/glow"}, 2);
    emitter.blend = Blend::Additive;
    emitter.lifetime = 1.4f;
    emitter.size = Times(size, 1.1f, 1.4f);
    // Scales the alpha of the given colour instead of replacing it, so a translucent tint stays
    // fainter than an opaque one.
    emitter.colors = {color.WithAlpha(color.a * 0.6f)};
    emitter.alphaOverLife = Twinkle();
    emitter.followsNode = true;
    return emitter;
}

Emitter Radiance(float size, Color color)
{
    Emitter emitter = Steady({"fx/spark", "fx/star", "fx/dot"}, 22);
    emitter.shape = Shape::Ring;
    emitter.area = Vec2{size, size} * 0.25f;
    emitter.lifetime = {0.9f, 1.4f};
    emitter.speed = Times(size, 0.2f, 0.36f);
    emitter.size = Times(size, 0.02f, 0.06f);
    emitter.spin = {-120, 120};
    emitter.colors = Glitter(color);
    emitter.sizeOverLife = Twinkle();
    emitter.followsNode = true;
    return emitter;
}

Emitter SparkleTrail(float size, Color color)
{
    Emitter emitter = Steady({"fx/spark", "fx/star"}, 55);
    emitter.shape = Shape::Disc;
    emitter.area = Vec2{size, size} * 0.6f;
    emitter.lifetime = {0.3f, 0.65f};
    emitter.speed = Times(size, 0.1f, 0.6f);
    emitter.size = Times(size, 0.14f, 0.36f);
    emitter.spin = {-200, 200};
    emitter.gravity = size * 1.5f;
    emitter.colors = Glitter(color);
    emitter.sizeOverLife = PopAndShrink();
    return emitter;
}

Emitter SmokeTrail(float size, Color color)
{
    // The sprite list is left empty because `MakeSmoke` fills it in.
    Emitter emitter = Steady({}, 45);
    MakeSmoke(emitter, Times(size, 0.4f, 0.75f), color);
    Fling(emitter, size * 0.2f, 3, 0.2f);
    return emitter;
}

Emitter ConfettiRain(Vec2 area)
{
    constexpr float FALL_SECONDS = 4;
    Emitter emitter = Steady({}, 26);
    MakePaper(emitter, area.x * 0.032f);
    emitter.shape = Shape::Box;
    // No height, so that the paper starts along a line and not all over the area.
    emitter.area = {area.x, 0};
    emitter.direction = Spread{258, 282};
    emitter.lifetime = FALL_SECONDS;
    // One lifetime at speed 1 crosses the height. For a height of 800 the base is 200 a second,
    // and the range of 150 to 260 covers 600 to 1040 in four seconds, so slow pieces fade out
    // before the bottom.
    emitter.speed = Times(area.y / FALL_SECONDS, 0.75f, 1.3f);
    return emitter;
}

Emitter StarBurst(float size, Color color)
{
    Emitter emitter = Once({"fx/star", "fx/star", "fx/spark"}, 18);
    Fling(emitter, size * 0.55f, 5, 0.4f);
    emitter.lifetime = {0.5f, 0.9f};
    emitter.size = Times(size, 0.07f, 0.17f);
    emitter.rotation = ANY_ANGLE;
    emitter.spin = {-260, 260};
    emitter.gravity = size * 0.5f;
    emitter.colors = Glitter(color);
    emitter.sizeOverLife = PopAndShrink();
    return emitter;
}

Emitter SparkBurst(float size, Color color)
{
    Emitter emitter = Once({"fx/trail"}, 16);
    Fling(emitter, size * 0.55f, 8, 0.55f);
    emitter.lifetime = {0.25f, 0.45f};
    emitter.size = Times(size, 0.12f, 0.22f);
    emitter.streak = 1;
    emitter.colors = Glitter(color);
    emitter.sizeOverLife = PopAndShrink();
    return emitter;
}

Emitter Shockwave(float size, Color color)
{
    return Bloom("fx/shockwave", size, color, 0.45f);
}

Emitter Flash(float size, Color color)
{
    return Bloom("fx/flash", size, color, 0.3f);
}

Emitter Puff(float size, Color color)
{
    Emitter emitter = Once({}, 11);
    MakeSmoke(emitter, Times(size, 0.25f, 0.45f), color);
    Fling(emitter, size * 0.38f, 6, 0.45f);
    // Negative, so the smoke rises; a positive value pulls down, as in the bursts.
    emitter.gravity = -size * 0.5f;
    return emitter;
}

Emitter Confetti(float size)
{
    Emitter emitter = Once({}, 70);
    MakePaper(emitter, size * 0.04f);
    Fling(emitter, size, 2.6f, 0.3f);
    // Has to follow `Fling`, which sets every angle; this narrows the shot to a cone around
    // straight up.
    emitter.direction = Spread{50, 130};
    emitter.lifetime = {1.8f, 2.8f};
    emitter.gravity = size * 0.95f;
    return emitter;
}

Emitter Firework(float size, Color color)
{
    Emitter emitter = Once({"fx/spark", "fx/flash", "fx/dot"}, 64);
    Fling(emitter, size * 0.5f, 4, 0.45f);
    emitter.lifetime = {0.8f, 1.4f};
    emitter.size = Times(size, 0.025f, 0.075f);
    emitter.gravity = size * 0.4f;
    emitter.colors = Glitter(color);
    emitter.sizeOverLife = PopAndShrink();
    return emitter;
}

Emitter Fountain(float size, std::vector<std::string> sprites, int count)
{
    Emitter emitter = Once(std::move(sprites), count);
    emitter.direction = Spread{62, 118};
    emitter.lifetime = {1, 1.4f};
    // Speed and gravity together set the height of the toss, v * v / 2g: the fastest picture, shot
    // straight up, rises about 0.59 of the size and is back at its start after some 1.2 seconds,
    // close to the longest lifetimes. Changing one without the other alters both height and
    // timing.
    emitter.speed = Times(size, 1.1f, 2);
    emitter.size = Times(size, 0.1f, 0.16f);
    emitter.spin = {-240, 240};
    emitter.gravity = size * 3.4f;
    emitter.alphaOverLife = FadeAway(0.75f);
    return emitter;
}

// Works on its own copy, so the caller's emitter keeps its setting unless it is moved in.
Emitter OnDemand(Emitter emitter)
{
    emitter.autoPlay = false;
    return emitter;
}

} // namespace ParticlePresets
