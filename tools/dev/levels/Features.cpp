/*
 * Lists the pieces that levels introduce, and finds the entry for a name or for an object in a
 * level file. Lookups return references or pointers into the one fixed table, so features can be
 * compared by address.
 */
#include "dev/levels/Features.h"

#include "board/objects/ObjectKind.h"
#include "level/data/LevelData.h"

#include <stdexcept>

namespace {

using enum LevelTutorialType;
using enum ObjectType;
using enum Placing;

// The two egg racks share a piece type, so a search by type finds the earlier "egg-booth".
// FeatureOf must tell "colour-booth" apart before it searches.
constexpr Feature FEATURES[] = {
    {"ball", BEACHBALL, OBJECT_BEACHBALL, Zone, 6, 40},
    {"bird", BIRD, OBJECT_BIRD1, Perch, 2, 6},
    {"cage", ORANGE_CAGE, OBJECT_ORANGE_CAGE_FRONT, Zone, 6, 45},
    {"box", BOX_NORMAL, OBJECT_WOODEN_BOX_NORMAL, Zone, 6, 45},
    {"cauldron", CAULDRON, OBJECT_CAULDRON, Floor, 2, 9},
    {"chains", BOX_LOCKED, OBJECT_WOODEN_BOX_LOCKED1, Zone, 4, 36},
    {"quicksand", QUICKSAND, OBJECT_QUICKSAND, Zone, 5, 36},
    {"egg", EGG, OBJECT_EGG_CLOSED, Zone, 4, 32},
    {"tree", TREE_COLOR, OBJECT_TREE_NORMAL, Zone, 4, 32},
    {"colour-box", BOX_COLOR, OBJECT_WOODEN_BOX_BLUE, Zone, 4, 32},
    {"pig", PIG, OBJECT_PIG, Zone, 3, 20},
    {"cups", CUP_RACK, OBJECT_CUP_RACK_BG_LEFT_UP, Square, 4, 24},
    {"ice", ICE_CUBE, OBJECT_ICE1, Zone, 4, 28},
    {"egg-booth", EGG_RACK, OBJECT_EGG_RACK_BG_LEFT_UP, Square, 4, 16},
    {"clock", CLOCK, OBJECT_CLOCK_LEFT_UP, Square, 4, 16},
    {"bulb", LIGHTBULB, OBJECT_LIGHTBULB_OFF, Zone, 4, 24},
    {"slime", SLIME, OBJECT_POISON_BOTTLE, Zone, 4, 28},
    {"tv", TV, OBJECT_TV, Zone, 6, 36},
    {"ice-box", ICE_BOX, OBJECT_ICE_BOX, Zone, 3, 20},
    {"colour-booth", EGG_RACK_SINGLE_COLOR, OBJECT_EGG_RACK_BG_LEFT_UP, Square, 4, 16},
};

} // namespace

std::span<const Feature> Features()
{
    return FEATURES;
}

const Feature& FeatureNamed(std::string_view name)
{
    const auto* feature = std::ranges::find(FEATURES, name, &Feature::name);
    if (feature == std::end(FEATURES)) {
        throw std::runtime_error(fmt::format("There is no feature \"{}\"", name));
    }
    return *feature;
}

const Feature* FeatureOf(const ImportedObject& object)
{
    // Locked boxes are settled by type first, before the search by objective can match them with
    // another entry.
    if (IsLockedBoxType(object.type)) {
        return &FeatureNamed("chains");
    }
    if (!object.GetProperty("RACK_COLOR").value_or("").empty()) {
        return &FeatureNamed("colour-booth");
    }
    const auto objective = ObjectiveOf(object.type);
    // A square matches by its exact left-up type, so that its four parts count once. Other pieces
    // match by objective, which lets different types that serve the same objective lead to one
    // feature.
    const auto* feature = std::ranges::find_if(FEATURES, [&](const Feature& candidate) {
        return candidate.placing == Square ? candidate.type == object.type : ObjectiveOf(candidate.type) == objective;
    });
    return feature == std::end(FEATURES) ? nullptr : feature;
}
