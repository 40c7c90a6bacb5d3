/*
 * Holds the table that says which particles fly when a board object breaks. Each entry ties a
 * template name and a range of object types to sprays, and some add a colour function, extra
 * sprays for single types or a longer lifetime. The table is built on the first call to
 * BreakRecipes and then shared by reference. BreakAnimation::Show searches it from the top, so the
 * first range that holds a type wins and ranges should not overlap.
 */
#include "board/effects/BreakAnimation.h"
#include "core/assets/GlobalAssets.h"

namespace {

using namespace BoardParticles;
using namespace GlobalAssets;
using enum ObjectType;

constexpr Color CREAM = Color::Hex(0xfff1d6);
constexpr Color FROST = Color::Hex(0xcdefff);
constexpr Color SAND = Color::Hex(0xe9c27a);
constexpr Color POISON = Color::Hex(0x7be03c);
// Serves both the pig's smoke and one of the bird colours.
constexpr Color PINK = Color::Hex(0xff9cc4);

// The distance from OBJECT_BIRD1 is the index into PLUMAGE: a type two places after it gives 2,
// which is PINK. There is no range check, so the function is fit only for the recipe that runs
// from OBJECT_BIRD1 to OBJECT_BIRD4, and those values must stay consecutive. Another bird needs
// another colour here.
Color ColorOfBird(ObjectType type)
{
    constexpr Color PLUMAGE[] = {BLOCK_YELLOW, BLOCK_BLUE, PINK, BLOCK_GREEN};
    return PLUMAGE[static_cast<int>(type) - static_cast<int>(OBJECT_BIRD1)];
}

// The fields go by position: name, first type, last type, sprays, colorOf, stages, lifetime. Those
// left out keep their defaults, so a nullptr or {} is written only to reach a later field, as
// where blocks set 1.5 seconds. Stage sprays come on top of the common ones: OBJECT_EGG_OPENED
// plays smoke, shells and the leaping chick, OBJECT_EGG_CLOSED just smoke and shells. A tinted
// spray in an entry without colorOf, as in BreakAnimation_Egg_Rack_Egg, takes the colour passed to
// Show, or white.
std::vector<BreakRecipe> MakeRecipes()
{
    // These sprays are shared by several recipes. In and Times return changed copies, so
    // poof.In(PINK) in one entry leaves poof as it is for the next.
    const Spray poof = Smoke(5, 0.7f);
    const Spray bigPoof = Smoke(9, 1.3f);
    const Spray splinters = Crumbs("fx/wood_", 8, 0.22f);
    const Spray glints = Sparks("fx/spark", 6, 3.5f, 0.4f);
    const Spray slimeDrops = Crumbs("fx/slime_", 9, 0.24f);
    // Both racks break with the same sprays and differ just in the plank colour that is mixed with
    // CREAM. The lambda captures locals by reference, so it must not outlive MakeRecipes; the
    // table stores its result, not the lambda.
    const auto booth = [&](Color awning) {
        return std::vector{bigPoof, Debris("fx/wood_", 10, 0.55f).Times(1.4f),
                           Debris("fx/plank_", 8, 0.5f).Times(1.4f).In({awning, CREAM}),
                           Drift("fx/confetti_", 20, 0.14f).Times(1.8f).In(Rainbow())};
    };

    // clang-format off
    return {
        {"BreakAnimation_Block", OBJECT_BLOCK_BLUE_NORMAL, OBJECT_BLOCK_YELLOW_STORM,
            {Pulse("fx/square", 1.25f, 0.16f).Solid().Tinted(), Debris("fx/chunk_", 6, 0.5f).Tinted(),
             Crumbs("fx/chunk_", 5, 0.17f).Tinted(), Pulse("fx/glow", 1.7f, 0.18f).In(Color::White().WithAlpha(0.45f))},
            GetColorByBlockType, {}, 1.5f},
        {"BreakAnimation_BoxNormal", OBJECT_WOODEN_BOX_NORMAL, OBJECT_WOODEN_BOX_NORMAL,
            {poof.In(CREAM), Debris("fx/wood_", 7, 0.55f), splinters}},
        {"BreakAnimation_Box", OBJECT_WOODEN_BOX_BLUE, OBJECT_WOODEN_BOX_PURPLE,
            {poof, Debris("fx/plank_", 5, 0.55f).Tinted(), Debris("fx/wood_", 3, 0.5f),
             Crumbs("fx/plank_", 8, 0.22f).Tinted()},
            GetColorByBoxType},
        {"BreakAnimation_BoxLocked", OBJECT_WOODEN_BOX_LOCKED1, OBJECT_WOODEN_BOX_LOCKED2,
            {poof.Times(0.7f), Debris("fx/link", 8, 0.3f), Streaks(6, 6).In(GOLD)}, nullptr,
            {{OBJECT_WOODEN_BOX_LOCKED1, {Leap("fx/padlock", 0.55f)}}}},
        {"BreakAnimation_Tree", OBJECT_TREE_NORMAL, OBJECT_TREE_PURPLE,
            {poof, Debris("fx/wood_", 3, 0.38f), Drift("fx/leaf", 14, 0.36f).Tinted()}, GetColorByTreeType},
        {"BreakAnimation_Ice", OBJECT_ICE1, OBJECT_ICE3,
            {poof.In(FROST.WithAlpha(0.6f)), Debris("fx/ice_", 6, 0.42f), Crumbs("fx/ice_", 8, 0.18f), glints}},
        {"BreakAnimation_Ice_Box", OBJECT_ICE_BOX, OBJECT_ICE_BOX,
            {poof.In(FROST), Debris("fx/ice_", 6, 0.45f), Debris("fx/metal_", 4, 0.36f),
             Pulse("fx/shockwave", 2.4f, 0.35f).In(FROST), glints}},
        {"BreakAnimation_Egg", OBJECT_EGG_OPENED, OBJECT_EGG_CLOSED,
            {poof.Times(0.8f), Debris("fx/shell_", 5, 0.38f).In(CREAM), Crumbs("fx/shell_", 6, 0.17f).In(CREAM)}, nullptr,
            {{OBJECT_EGG_OPENED, {Leap("board/chick", 0.95f)}}}},
        {"BreakAnimation_Bird", OBJECT_BIRD1, OBJECT_BIRD4,
            {poof, Drift("fx/feather", 12, 0.42f).Tinted(), glints}, ColorOfBird},
        {"BreakAnimation_Pig", OBJECT_PIG, OBJECT_PIG,
            {poof.In(PINK), Debris("fx/pig_", 7, 0.46f), Debris("fx/coin", 6, 0.28f).Times(1.25f), glints}},
        {"BreakAnimation_Quicksand", OBJECT_QUICKSAND, OBJECT_QUICKSAND,
            {poof.In(SAND), Pulse("fx/whirl", 1.7f, 0.45f).Solid().In(SAND), Debris("fx/sand_", 6, 0.36f),
             Crumbs("fx/dot", 16, 0.1f).In(SAND)}},
        {"BreakAnimation_OrangeCage", OBJECT_ORANGE_CAGE_FRONT, OBJECT_ORANGE_CAGE_FRONT,
            {Pulse("fx/ring", 2, 0.3f).Solid().In(FIRE), Crumbs("fx/bubble", 9, 0.34f).In({FIRE, GOLD}),
             Debris("fx/drop", 6, 0.2f).In(FIRE)}},
        {"BreakAnimation_BeachBall", OBJECT_BEACHBALL, OBJECT_BEACHBALL,
            {poof, Pulse("fx/burst", 1.7f, 0.18f).Solid(),
             Debris("fx/shell_", 7, 0.42f).In({BLOCK_RED, BLOCK_BLUE, BLOCK_YELLOW, CREAM}),
             Drift("fx/confetti_", 10, 0.18f).In(Rainbow())}},
        {"BreakAnimation_Lightbulb", OBJECT_LIGHTBULB_OFF, OBJECT_LIGHTBULB_ON,
            {poof.Times(0.6f), Flash(2.8f).In(GOLD), Streaks(9, 6).In(GOLD)}, nullptr,
            {{OBJECT_LIGHTBULB_ON, {Debris("fx/glass_", 8, 0.38f), Debris("fx/spring", 1, 0.35f)}}}},
        {"BreakAnimation_Slime", OBJECT_POISON_BOTTLE, OBJECT_POISON_SLIME,
            {poof.In(POISON.WithAlpha(0.6f)), slimeDrops}, nullptr,
            {{OBJECT_POISON_BOTTLE, {Debris("fx/ice_", 7, 0.32f).In(Color::Hex(0xd8ffe0))}},
             {OBJECT_POISON_SLIME, {Pulse("fx/splash", 2, 0.4f).Solid().In(POISON), Debris("fx/slime_", 7, 0.42f)}}}},
        {"BreakAnimation_TV", OBJECT_TV_1, OBJECT_TV_4,
            {poof, Debris("fx/chunk_", 5, 0.4f).In(FIRE), Debris("fx/spring", 2, 0.36f), Debris("fx/metal_", 3, 0.3f),
             Sparks("fx/zap", 4, 3, 0.6f).In(ELECTRIC)}},
        {"BreakAnimation_Clock", OBJECT_CLOCK_BLUE, OBJECT_CLOCK_YELLOW,
            {bigPoof, Debris("fx/chunk_", 12, 0.42f).Times(1.4f).Tinted(), Debris("fx/gear", 5, 0.42f).Times(1.4f),
             Debris("fx/spring", 3, 0.36f).Times(1.5f), Pulse("fx/shockwave", 4, 0.4f)},
            GetColorByClockType},
        {"BreakAnimation_Cup_Rack_Cup", OBJECT_CUP_RACK_BG_LEFT_UP, OBJECT_CUP_RACK_BG_RIGHT_DOWN,
            {poof.Times(0.6f), Leap("board/OBJECT_CUP_RACK_CUP", 0.55f), Crumbs("fx/shell_", 6, 0.2f).In({BLOCK_RED, CREAM})}},
        {"BreakAnimation_Cup_Rack", OBJECT_CUP_RACK, OBJECT_CUP_RACK, booth(BLOCK_RED)},
        {"BreakAnimation_Egg_Rack_Egg", OBJECT_EGG_RACK_BG_LEFT_UP, OBJECT_EGG_RACK_BG_RIGHT_DOWN,
            {poof.Times(0.7f), Debris("fx/shell_", 7, 0.34f).Tinted()}},
        {"BreakAnimation_Egg_Rack", OBJECT_EGG_RACK, OBJECT_EGG_RACK, booth(BLOCK_BLUE)},
    };
    // clang-format on
}

} // namespace

const std::vector<BreakRecipe>& BreakRecipes()
{
    // Built once and not changed afterwards, because each BreakAnimation keeps a reference to its
    // recipe. Show also compares an iterator from one call with the end from another, which works
    // because both calls return this same vector.
    static const std::vector<BreakRecipe> recipes = MakeRecipes();
    return recipes;
}
