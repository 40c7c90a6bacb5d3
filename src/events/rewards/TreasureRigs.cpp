/*
 * Builds the bones and animation clips of two containers that open to give rewards. Parts hang
 * from a root bone on the ground line, and tracks find them by bone name, so a name in a clip has
 * to match one in Chest or Gift. Squashed pairs the root's heights with widths, and WithKicks adds
 * the hops timed to the cards.
 */
#include "events/rewards/TreasureRigs.h"

namespace TreasureRigs {
namespace {

using enum RigData::Channel;
using Keys = std::vector<RigData::Key>;

/// Heights on the parts' canvas, from its top.
constexpr float MIDDLE = 250;
// The root sits at this height, so a squash keeps the bottom in place.
constexpr float GROUND = 456;

RigData::Bone Root()
{
    return {.name = "root", .position = {0, MIDDLE - GROUND}};
}

// The pivot cancels out, so a sprite stays centred on the node at rest but turns and scales about
// its pivot. For a lid at 280, root, position and offset give -206 + 176 + 30 = 0.
RigData::Bone Part(std::string name, const std::string& sprite, float pivotY, float alpha = 1)
{
    return {.name = std::move(name),
            .parent = "root",
            .sprite = "rigs/" + sprite,
            .position = {0, GROUND - pivotY},
            .spriteOffset = {0, pivotY - MIDDLE},
            .alpha = alpha};
}

/// Appends a crouch and a spring for each card that leaves.
Keys WithKicks(Keys heights, std::initializer_list<float> times, float beat)
{
    // A card at 1.8 with a beat of 0.24 adds keys at 1.56, 1.72, 1.88 and 2.04. Nothing sorts
    // them, so times must rise, lie over two beats apart and follow the given heights.
    for (const float time : times) {
        heights.insert(heights.end(),
                       {{time - beat, 1}, {time - beat / 3, 0.88f}, {time + beat / 3, 1.1f}, {time + beat, 1}});
    }
    return heights;
}

/// Adds the root's changes of height, and those of width that keep its volume.
RigData::Clip Squashed(RigData::Clip clip, Keys heights)
{
    // Pushed as a copy, because the loop below turns the same keys into widths.
    clip.tracks.push_back({"root", ScaleY, heights});
    for (RigData::Key& key : heights) {
        // Height times width squared stays 1: a height of 0.72 gives a width of about 1.18.
        // Heights must be above 0.
        key.value = 1 / std::sqrt(key.value);
    }
    clip.tracks.push_back({"root", ScaleX, std::move(heights)});
    return clip;
}

RigData::Clip ChestFall()
{
    // The flattest height, 0.72 at 0.66 s, comes just after the landing at 0.6 s.
    const Keys height{{0, 1500}, {0.6f, 0, Ease::InQuad}, {0.7f, 0}, {0.86f, 60, Ease::OutQuad}, {1, 0, Ease::InQuad}};
    return Squashed({ANIMATION_FALL,
                     1.25f,
                     {{"root", Y, height},
                      {"root", Rotation, {{0, 14}, {0.6f, 0}, {0.86f, -4}, {1, 0}}},
                      {"lid", Y, {{0.7f, 0}, {0.9f, 26}, {1.05f, 0, Ease::InQuad}}}}},
                    {{0, 1}, {0.58f, 1.2f}, {0.66f, 0.72f}, {0.82f, 1.08f}, {1.05f, 0.92f}, {1.25f, 1}});
}

RigData::Clip ChestIdle()
{
    // Each track ends on the value it starts with, so the clip can repeat without a jump.
    return Squashed({ANIMATION_IDLE,
                     2,
                     {{"root", Rotation, {{1.2f, 0}, {1.3f, 3}, {1.42f, -3}, {1.54f, 2}, {1.66f, 0}}},
                      {"lid", Y, {{1.2f, 0}, {1.3f, 14}, {1.42f, 2}, {1.54f, 10}, {1.66f, 0}}},
                      {"glow", Alpha, {{1.2f, 0}, {1.35f, 0.7f}, {1.7f, 0}}}}},
                    {{0, 1}, {0.6f, 1.025f}, {1.15f, 0.96f}, {1.35f, 1.04f}, {2, 1}});
}

RigData::Clip ChestOpen()
{
    constexpr float POP = 0.68f;
    // Two keys at one time make a step: the open lid and the treasure appear at the instant the
    // closed lid vanishes.
    const Keys appears{{POP, 0}, {POP, 1}};
    const Keys rattle{{0, 0}, {0.1f, 3}, {0.2f, -4}, {0.28f, 6}, {0.36f, -7}, {0.43f, 7}, {0.5f, -5}, {0.58f, 0}};
    // The leap after POP is the first card's kick, so WithKicks adds just the other two.
    return Squashed(
        {ANIMATION_OPEN,
         3.2f,
         {{"root", Rotation, rattle},
          {"root", Y, {{0.6f, 0}, {0.8f, 50, Ease::OutQuad}, {1, 0, Ease::InQuad}}},
          {"lid", Y, {{0.3f, 0}, {0.55f, 10}, {POP, 0}}},
          {"lid", ScaleY, {{0.6f, 1}, {POP, 0.25f, Ease::InQuad}}},
          {"lid", Alpha, {{POP, 1}, {POP, 0}}},
          {"openLid", Alpha, appears},
          {"openLid", ScaleY, {{POP, 0.2f}, {0.95f, 1, Ease::OutBack}}},
          {"treasure", Alpha, appears},
          {"treasure", Scale, {{POP, 0.7f}, {0.95f, 1, Ease::OutBack}}},
          {"glow", Alpha, {{0.2f, 0}, {POP, 1}, {2.9f, 0.85f}, {3.2f, 0.55f}}},
          {"glow",
           Scale,
           {{0.2f, 0.6f}, {0.85f, 1.6f}, {1.4f, 1.1f}, {1.85f, 1.5f}, {2.4f, 1.1f}, {2.85f, 1.5f}, {3.2f, 1.25f}}}}},
        WithKicks({{0, 1}, {0.55f, 0.78f}, {0.75f, 1.18f}, {1.02f, 0.92f}, {1.2f, 1}}, {1.8f, 2.8f}, 0.24f));
}

RigData::Clip GiftFlying()
{
    return Squashed({ANIMATION_IDLE,
                     2.4f,
                     {{"root", Y, {{0, 0}, {1.2f, 34}, {2.4f, 0}}},
                      {"root", Rotation, {{0, -3}, {1.2f, 3}, {2.4f, -3}}},
                      {"lid", Y, {{0.9f, 0}, {1.45f, 16}, {2, 0}}},
                      {"lid", Rotation, {{0.9f, 0}, {1.45f, -3}, {2, 0}}},
                      {"glow", Alpha, {{0.9f, 0}, {1.45f, 0.7f}, {2, 0}}}}},
                    {{0, 0.97f}, {0.8f, 1.03f}, {1.6f, 1}, {2.4f, 0.97f}});
}

RigData::Clip GiftOpen()
{
    constexpr float POP = 0.26f;
    // The stretch to 1.22 at 0.32 s is the first of the five kicks, and WithKicks adds four.
    return Squashed({ANIMATION_OPEN,
                     1.8f,
                     {{"lid", Y, {{POP, 0}, {0.9f, 620, Ease::OutQuad}}},
                      {"lid", X, {{POP, 0}, {0.9f, -260, Ease::Linear}}},
                      {"lid", Rotation, {{POP, 0}, {0.9f, 110, Ease::Linear}}},
                      {"lid", Alpha, {{0.6f, 1}, {0.9f, 0}}},
                      {"glow", Alpha, {{0.1f, 0}, {POP, 1}}},
                      {"glow", Scale, {{POP, 0.6f}, {0.45f, 1.7f}, {1.8f, 1}}}}},
                    WithKicks({{0, 1}, {0.2f, 0.7f}, {0.32f, 1.22f}}, {0.6f, 0.9f, 1.2f, 1.5f}, 0.14f));
}

} // namespace

RigData Chest(const std::string& colour)
{
    // The parts with alpha 0 stay hidden until a clip raises them, so the chest starts out closed.
    return {{Root(), Part("openLid", "chest_lid_open_" + colour, 284, 0), Part("glow", "chest_glow", 284, 0),
             Part("treasure", "chest_treasure", 290, 0), Part("lid", "chest_lid_" + colour, 280),
             Part("body", "chest_body_" + colour, GROUND)},
            {ChestFall(), ChestIdle(), ChestOpen()}};
}

RigData Gift()
{
    return {{Root(), Part("body", "gift_body_purple", GROUND), Part("glow", "gift_glow", MIDDLE, 0),
             Part("lid", "gift_lid_purple", 240)},
            {GiftFlying(), GiftOpen()}};
}

} // namespace TreasureRigs
