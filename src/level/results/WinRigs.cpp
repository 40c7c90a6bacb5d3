/*
 * Describes the two win animations as data: bones with their pictures, and one clip of keyed
 * tracks for each. Part and Rays make the bones, PopIn and Sway the common movements, and Logo and
 * Victory put them together. A track names the bone that it moves, so a renamed bone must be
 * renamed in its tracks too. Each key holds a time in seconds, a value and, where given, the
 * easing that leads to it.
 */
#include "level/results/WinRigs.h"

#include "core/effects/ParticlePresets.h"
#include "engine/draw/Sprite.h"

namespace {

using enum RigData::Channel;
using enum Ease;

// Pivots are given in the units of these canvases, so a canvas of another size needs new pivots.
constexpr Vec2 LOGO_CANVAS{1060, 680};
constexpr Vec2 VICTORY_CANVAS{660, 660};

/// The pictures of a rig share one canvas, on which `pivot` is measured from the top left.
RigData::Bone Part(const char* rig, const char* name, Vec2 canvas, Vec2 pivot)
{
    // Turns the pivot into a point from the centre, with y upwards. On the logo's canvas {446,
    // 240} becomes {-84, 100}. The opposite sprite offset puts the picture back where it was
    // drawn, while the bone turns and scales about the pivot.
    const Vec2 joint{pivot.x - canvas.x / 2, canvas.y / 2 - pivot.y};
    return {.name = name,
            .parent = "root",
            .sprite = fmt::format("rigs/{}_{}", rig, name),
            .position = joint,
            .spriteOffset = -joint};
}

RigData::Bone Rays()
{
    return {.name = "rays",
            .parent = "root",
            .sprite = "fx/rays",
            .scale = 1200 / Sprite("fx/rays").Size().x,
            .tint = ParticlePresets::GOLD};
}

/// Grows from nothing, with a bounce.
RigData::Track PopIn(const char* bone, float from, float to)
{
    // The key at 0 keeps the bone invisible until `from`; OutBack overshoots 1 before settling,
    // which is the bounce.
    return {bone, Scale, {{0, 0}, {from, 0}, {to, 1, OutBack}}};
}

/// Rocks by `amount` to either side, and comes to rest.
RigData::Track Sway(const char* bone, RigData::Channel channel, float from, float period, float amount)
{
    // Takes 1.75 periods in all. From 0.6 with a period of 1.1 and an amount of 2.5, the keys are
    // 0 at 0.6, 2.5 at 0.875, -2.5 at 1.425, 2.5 at 1.975 and 0 at 2.525. A negative amount starts
    // to the other side.
    return {bone,
            channel,
            {{from, 0},
             {from + period * 0.25f, amount},
             {from + period * 0.75f, -amount},
             {from + period * 1.25f, amount},
             {from + period * 1.75f, 0}}};
}

} // namespace

// The title falls from 1400 and lands at 0.3, and the other parts pop up from then on. It is
// stretched to 0.8 by 1.25 in the fall, squashed to 1.12 by 0.75 at 0.36, and springs back by 0.9.
// The root shrinks from 2.4 to 2.9 and takes all parts with it. LogoDialog times its burst and
// sounds by these moments, so they must change together.
RigData WinRigs::Logo()
{
    const auto part = [](const char* name, Vec2 pivot) { return Part("logo", name, LOGO_CANVAS, pivot); };
    return {
        .bones = {{.name = "root", .scale = 0.95f},
                  Rays(),
                  part("blocks", {530, 340}),
                  part("bird", {446, 240}),
                  part("crush", {535, 530}),
                  part("tumblix", {530, 300})},
        .clips = {{CLIP,
                   3.2f,
                   {
                       {"tumblix", Y, {{0, 1400}, {0.3f, 0, InQuad}, {0.45f, 50, OutQuad}, {0.6f, 0, InQuad}}},
                       {"tumblix", ScaleX, {{0, 0.8f}, {0.28f, 0.8f}, {0.36f, 1.12f}, {0.9f, 1, OutElastic}}},
                       {"tumblix", ScaleY, {{0, 1.25f}, {0.28f, 1.25f}, {0.36f, 0.75f}, {0.9f, 1, OutElastic}}},
                       PopIn("rays", 0.3f, 0.8f),
                       {"rays", Rotation, {{0, 0}, {3.2f, -110, Linear}}},
                       PopIn("blocks", 0.32f, 0.75f),
                       Sway("blocks", Rotation, 0.6f, 1.1f, 2.5f),
                       PopIn("crush", 0.5f, 0.85f),
                       Sway("crush", Rotation, 0.6f, 0.45f, 4),
                       PopIn("bird", 0.85f, 1.2f),
                       Sway("bird", Rotation, 1.2f, 0.7f, 9),
                       {"root", Scale, {{2.4f, 1}, {2.9f, 0, InBack}}},
                       {"root", Rotation, {{2.4f, 0}, {2.9f, 20, InBack}}},
                   }}},
    };
}

// The trophy comes first, and its squash ends at 0.7, just as the bird appears and leaps: 90 high,
// then 40. The laurels sway by 5 and -5 so that they mirror each other. All has shrunk away by
// 3.1, within the clip's 3.2, which VictoryAnimationDialog waits for.
RigData WinRigs::Victory()
{
    // The laurels' pivots lie 68 to either side of the middle at 330. The trophy's is near the
    // bottom of the canvas, so it is squashed towards its foot.
    const auto part = [](const char* name, Vec2 pivot) { return Part("victory", name, VICTORY_CANVAS, pivot); };
    return {
        .bones = {{.name = "root", .scale = 1.2f},
                  Rays(),
                  part("stars", {330, 330}),
                  part("laurel_left", {262, 622}),
                  part("laurel_right", {398, 622}),
                  part("bird", {330, 290}),
                  part("trophy", {330, 632})},
        .clips =
            {{CLIP,
              3.2f,
              {
                  PopIn("trophy", 0, 0.4f),
                  {"trophy", ScaleY, {{0.55f, 1}, {0.7f, 0.86f}, {1.4f, 1, OutElastic}}},
                  PopIn("rays", 0.1f, 0.6f),
                  {"rays", Rotation, {{0, 0}, {3.2f, 100, Linear}}},
                  PopIn("laurel_left", 0.25f, 0.65f),
                  PopIn("laurel_right", 0.25f, 0.65f),
                  Sway("laurel_left", Rotation, 0.5f, 1.1f, 5),
                  Sway("laurel_right", Rotation, 0.5f, 1.1f, -5),
                  PopIn("bird", 0.7f, 1.05f),
                  {"bird",
                   Y,
                   {{0.7f, 0}, {0.98f, 90, OutQuad}, {1.26f, 0, InQuad}, {1.46f, 40, OutQuad}, {1.66f, 0, InQuad}}},
                  Sway("bird", Rotation, 1.5f, 0.6f, 7),
                  PopIn("stars", 0.8f, 1.2f),
                  Sway("stars", Rotation, 1.1f, 0.9f, 4),
                  {"root", Scale, {{2.65f, 1}, {3.1f, 0, InBack}}},
              }}},
    };
}
