/*
 * Converts between block colours and the board objects that come in those colours, and gives their
 * tints and sprites. One table holds a row for each colour, and most functions find a row by one
 * column and return another. Block types are first rounded down to their plain face, which ties
 * the code to the numbering of `ObjectType`. Sprites are made on first request and kept in a cache
 * for the run.
 */
#include "core/assets/GlobalAssets.h"
#include "engine/base/PerRun.h"
#include "engine/base/Random.h"

namespace GlobalAssets {
namespace {

using enum ObjectType;

// Each colour takes four values in a row in `ObjectType`: plain, rocket, barrel and storm,
// starting at a multiple of four. Another order or a gap would break `FamilyOfBlock` and
// `IsBlockStormType`.
constexpr int FACES_PER_BLOCK = 4;
constexpr int TV_SCREENS = 4;

/// Everything that comes in one block colour.
struct Family {
    BlockColor color;
    Color tint;
    Color light;
    const char* coloringDot;
    ObjectType block;
    ObjectType storm;
    ObjectType clock;
    ObjectType box;
    ObjectType tree;
    ObjectType egg;
};

// Green's tree is `OBJECT_TREE_NORMAL`, so that type matches green blocks and is not a tree for
// any colour.
constexpr Family FAMILIES[] = {
    {BlockColor::BLUE, BLOCK_BLUE, Color::Hex(0x6fd0ff), "board/coloring_dot_blue", OBJECT_BLOCK_BLUE_NORMAL,
     OBJECT_STORM_BLUE, OBJECT_CLOCK_BLUE, OBJECT_WOODEN_BOX_BLUE, OBJECT_TREE_BLUE, OBJECT_EGG_RACK_EGG_BLUE},
    {BlockColor::GREEN, BLOCK_GREEN, Color::Hex(0xa5ef5a), "board/coloring_dot_green", OBJECT_BLOCK_GREEN_NORMAL,
     OBJECT_STORM_GREEN, OBJECT_CLOCK_GREEN, OBJECT_WOODEN_BOX_GREEN, OBJECT_TREE_NORMAL, OBJECT_EGG_RACK_EGG_GREEN},
    {BlockColor::RED, BLOCK_RED, Color::Hex(0xff8a80), "board/coloring_dot_red", OBJECT_BLOCK_RED_NORMAL,
     OBJECT_STORM_RED, OBJECT_CLOCK_RED, OBJECT_WOODEN_BOX_RED, OBJECT_TREE_RED, OBJECT_EGG_RACK_EGG_RED},
    {BlockColor::YELLOW, BLOCK_YELLOW, Color::Hex(0xffe96b), "board/coloring_dot_yellow", OBJECT_BLOCK_YELLOW_NORMAL,
     OBJECT_STORM_YELLOW, OBJECT_CLOCK_YELLOW, OBJECT_WOODEN_BOX_YELLOW, OBJECT_TREE_YELLOW,
     OBJECT_EGG_RACK_EGG_YELLOW},
    {BlockColor::PURPLE, BLOCK_PURPLE, Color::Hex(0xd79bff), "board/coloring_dot_purple", OBJECT_BLOCK_PURPLE_NORMAL,
     OBJECT_STORM_PURPLE, OBJECT_CLOCK_PURPLE, OBJECT_WOODEN_BOX_PURPLE, OBJECT_TREE_PURPLE,
     OBJECT_EGG_RACK_EGG_PURPLE},
};
// Bound to a row by its position, as is the red one, so moving rows would change the fallbacks.
constexpr const Family& BLUE_FAMILY = FAMILIES[0];
constexpr const Family& RED_FAMILY = FAMILIES[2];

// `member` names the column to search, so one loop serves colours and object types alike. The
// result points into the constant table, or is null when no row has the key.
template <class Key>
const Family* FindFamily(Key Family::*member, Key key)
{
    for (const Family& family : FAMILIES) {
        if (family.*member == key) {
            return &family;
        }
    }
    return nullptr;
}

const Family& FamilyOf(BlockColor color, const Family& fallback)
{
    const Family* family = FindFamily(&Family::color, color);
    return family ? *family : fallback;
}

const Family& FamilyOfBlock(ObjectType type)
{
    // Integer division drops the face: type 6 gives 6 / 4 * 4 = 4, the plain block of its colour.
    // A type that is no block finds no row and counts as blue.
    const auto plain = static_cast<ObjectType>(static_cast<int>(type) / FACES_PER_BLOCK * FACES_PER_BLOCK);
    const Family* family = FindFamily(&Family::block, plain);
    return family ? *family : BLUE_FAMILY;
}

Color TintOf(ObjectType Family::*kind, ObjectType type, Color fallback)
{
    const Family* family = FindFamily(kind, type);
    return family ? family->tint : fallback;
}

bool Matches(BlockColor color, ObjectType Family::*kind, ObjectType type)
{
    const Family* family = FindFamily(kind, type);
    // An object that belongs to no family matches no colour.
    return family && family->color == color;
}

PerRun<std::array<Sprite, OBJECT_TYPE_COUNT>> ingameSprites;

} // namespace

const Sprite& GetSpriteByObjectType(ObjectType type)
{
    // `at` throws for a type outside the array, before any sprite is made. The caller gets a
    // reference to the cached entry, not a copy.
    Sprite& sprite = ingameSprites->at(static_cast<std::size_t>(type));
    if (!sprite) {
        sprite = Sprite(std::string("board/") + NameOf(type));
    }
    return sprite;
}

ObjectType GetBlockTypeByBlockColor(BlockColor color)
{
    return FamilyOf(color, BLUE_FAMILY).block;
}

BlockColor GetBlockColorByBlockType(ObjectType type)
{
    return FamilyOfBlock(type).color;
}

BlockColor GetBlockBreakType(ObjectType type)
{
    return GetBlockColorByBlockType(type);
}

ObjectType GetStormObjectTypeByBlockType(ObjectType type)
{
    return FamilyOfBlock(type).storm;
}

bool IsBlockStormType(ObjectType type)
{
    // The storm is the last of the four faces, so 7 % 4 = 3 passes and 6 does not. The upper bound
    // keeps out later objects whose number happens to leave 3 as well.
    return type <= OBJECT_BLOCK_YELLOW_STORM && static_cast<int>(type) % FACES_PER_BLOCK == FACES_PER_BLOCK - 1;
}

ObjectType GetClockTypeByBlockColor(BlockColor color)
{
    // An unknown colour falls back to red here, but to blue in `GetBlockTypeByBlockColor`.
    return FamilyOf(color, RED_FAMILY).clock;
}

ObjectType GetRandomTVONObjectType()
{
    // The draw is added to the first screen's number, so the TV screens must stay consecutive in
    // `ObjectType`.
    return static_cast<ObjectType>(static_cast<int>(OBJECT_TV_1) + Random::Rules().Range(0, TV_SCREENS));
}

bool BlockMatchesBox(BlockColor color, ObjectType box)
{
    // The plain box takes a block of any colour; a coloured box takes its own.
    return box == OBJECT_WOODEN_BOX_NORMAL || Matches(color, &Family::box, box);
}

bool BlockMatchesTree(BlockColor color, ObjectType tree)
{
    return Matches(color, &Family::tree, tree);
}

Color GetColorByBlockColor(BlockColor color)
{
    return FamilyOf(color, RED_FAMILY).tint;
}

Color GetColorByBlockType(ObjectType type)
{
    return FamilyOfBlock(type).tint;
}

Color GetColorByBoxType(ObjectType type)
{
    return TintOf(&Family::box, type, BOX_NORMAL);
}

Color GetColorByClockType(ObjectType type)
{
    return TintOf(&Family::clock, type, BLOCK_BLUE);
}

Color GetColorByStarType(ObjectType type)
{
    const Family* family = FindFamily(&Family::storm, type);
    // Takes the row's `light` where `GetColorByStormType` takes its `tint` for the same storm.
    return family ? family->light : STAR_NORMAL;
}

Color GetColorByStormType(ObjectType type)
{
    return TintOf(&Family::storm, type, BLOCK_BLUE);
}

Color GetColorByTreeType(ObjectType type)
{
    return TintOf(&Family::tree, type, TREE_NORMAL);
}

Sprite GetColoringDotByBlockColor(BlockColor color)
{
    return FamilyOf(color, RED_FAMILY).coloringDot;
}

Sprite GetEggRackSpriteByColor(BlockColor color)
{
    return GetSpriteByObjectType(FamilyOf(color, BLUE_FAMILY).egg);
}

} // namespace GlobalAssets
