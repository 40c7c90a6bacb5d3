#pragma once

#include "core/types/BlockColor.h"
#include "core/types/GameObjectiveType.h"
#include "core/types/ObjectType.h"

#include <optional>
#include <string_view>

/// The families of board objects, one for each pooled template. An `ObjectType` is one colour or stage of a kind.
enum class ObjectKind {
    BLOCK,
    ROCKET,
    BARREL,
    STORM,
    BOX,
    ICE,
    ICE_BOX,
    ORANGE_CAGE,
    QUICKSAND,
    SLIME,
    LIGHTBULB,
    TV,
    TREE,
    BEACH_BALL,
    BIRD,
    CAULDRON,
    EGG,
    PIG,
    CLOCK,
    CLOCK_PART,
    CUP_RACK,
    CUP_RACK_PART,
    EGG_RACK,
    EGG_RACK_PART,
};

struct KindTraits {
    const char* templateName;
    /// Its types run from one to the other.
    ObjectType firstType;
    ObjectType lastType;
    /// Of its picture, in tiles; 0 for the cells of a large object, which have none.
    float width = 1;
    bool immovable = false;
    bool castsShadow = false;
    std::optional<GameObjectiveType> objective;
};

const KindTraits& TraitsOf(ObjectKind kind);
/// Nothing for ground pieces and for the types that only name a picture.
std::optional<ObjectKind> KindOf(ObjectType type);
/// The objective that an object of this type counts for, if any.
std::optional<GameObjectiveType> ObjectiveOf(ObjectType type);
/// Whether a level file may put this type on a tile.
bool HasPlacementRule(ObjectType type);

/// The colour of exactly that name.
std::optional<BlockColor> ParseBlockColor(std::string_view name);

constexpr bool IsBetween(ObjectType type, ObjectType first, ObjectType last)
{
    return type >= first && type <= last;
}

/// Ground and border pieces.
constexpr bool IsGroundType(ObjectType type)
{
    return IsBetween(type, ObjectType::BG_CORNER_LEFT_UP, ObjectType::BG_EMPTY);
}

/// The ground pieces that make a tile playable.
constexpr bool IsPlayableGroundType(ObjectType type)
{
    return IsBetween(type, ObjectType::BG_CENTER_LEFT, ObjectType::BG_CENTER_RIGHT) ||
           type == ObjectType::BG_CENTER_BOTH;
}

constexpr bool IsColorBoxType(ObjectType type)
{
    return IsBetween(type, ObjectType::OBJECT_WOODEN_BOX_BLUE, ObjectType::OBJECT_WOODEN_BOX_PURPLE);
}

constexpr bool IsLockedBoxType(ObjectType type)
{
    return IsBetween(type, ObjectType::OBJECT_WOODEN_BOX_LOCKED1, ObjectType::OBJECT_WOODEN_BOX_LOCKED2);
}
