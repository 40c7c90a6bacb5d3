/*
 * Decides how many copies of each template a level needs and keeps those copies for the game
 * scene. `Initialize` passes `LevelDemand::CopiesOf` to the base pool's `Preload`, which asks it
 * about each template by name. The answer comes from the level's counts, from the table of
 * objectives, or is left to the template itself. The caller's callback is kept until the first
 * frame.
 */
#include "core/pools/GamePool.h"

#include "core/util/Log.h"
#include "core/util/RegisterInstance.h"

namespace {

using enum GameObjectiveType;

// Where copies that stay switched on wait while idle.
constexpr Vec2 PARKING_PLACE{10000, 10000};
constexpr int SPARE_BLOCKS = 50;
constexpr int CUPS_PER_RACK = 9;
constexpr int PARTS_PER_RACK = 4;

/// A template that is needed only with an objective: `each` copies for every thing to break, and `spare` more.
struct ObjectiveRule {
    std::string_view templateName;
    GameObjectiveType objective;
    int each = 1;
    int spare = 0;
};

// One objective may have several rows, for the thing itself, its parts and its break animation. A
// template is looked up by name and the first match counts, so a name belongs here once.
constexpr ObjectiveRule OBJECTIVE_RULES[] = {
    {"BoardObject_Bird", OBJECTIVE_BIRD},
    {"BoardObject_Ice", OBJECTIVE_ICE},
    {"BoardObject_Pig", OBJECTIVE_PIG},
    {"BoardObject_Cauldron", OBJECTIVE_CAULDRON},
    {"BoardObject_Egg", OBJECTIVE_EGG},
    {"BoardObject_Quicksand", OBJECTIVE_QUICKSAND},
    {"BoardObject_OrangeCage", OBJECTIVE_ORANGE_CAGE},
    {"BoardObject_BeachBall", OBJECTIVE_BEACHBALL},
    {"BoardObject_Egg_Rack", OBJECTIVE_RACK_EGG},
    {"BoardObject_Egg_Rack_Part", OBJECTIVE_RACK_EGG, PARTS_PER_RACK},
    {"BoardObject_Cup_Rack", OBJECTIVE_RACK_CUP},
    {"BoardObject_Cup_Rack_Part", OBJECTIVE_RACK_CUP, PARTS_PER_RACK},
    {"QuicksandCreationParticles", OBJECTIVE_QUICKSAND},
    {"BoardObject_Lightbulb", OBJECTIVE_LIGHTBULB},
    {"BoardObject_Slime", OBJECTIVE_POISON_SLIME},
    {"BoardObject_Clock", OBJECTIVE_CLOCK},
    {"BoardObject_Clock_Part", OBJECTIVE_CLOCK},
    {"BoardIconMove", OBJECTIVE_CLOCK, 0, 15},
    {"BoardObject_Ice_Box", OBJECTIVE_ICE_BOX},
    {"BoardObject_TV", OBJECTIVE_TV},
    {"BreakAnimation_Ice", OBJECTIVE_ICE},
    {"BreakAnimation_Box", OBJECTIVE_BOX_COLOR},
    {"BreakAnimation_BoxNormal", OBJECTIVE_BOX},
    {"BreakAnimation_Pig", OBJECTIVE_PIG},
    {"BreakAnimation_Bird", OBJECTIVE_BIRD},
    {"BreakAnimation_Egg", OBJECTIVE_EGG},
    {"BreakAnimation_Tree", OBJECTIVE_TREE_COLOR},
    {"BreakAnimation_Quicksand", OBJECTIVE_QUICKSAND},
    {"BreakAnimation_OrangeCage", OBJECTIVE_ORANGE_CAGE},
    {"BreakAnimation_BeachBall", OBJECTIVE_BEACHBALL},
    {"BreakAnimation_Cup_Rack_Cup", OBJECTIVE_RACK_CUP, 1, 10},
    {"BreakAnimation_Egg_Rack_Egg", OBJECTIVE_RACK_EGG, 1, 5},
    {"BreakAnimation_Egg_Rack", OBJECTIVE_RACK_EGG},
    {"BreakAnimation_Cup_Rack", OBJECTIVE_RACK_CUP},
    {"BreakAnimation_Lightbulb", OBJECTIVE_LIGHTBULB},
    {"BreakAnimation_Slime", OBJECTIVE_POISON_SLIME},
    {"BreakAnimation_Clock", OBJECTIVE_CLOCK},
    {"BreakAnimation_Ice_Box", OBJECTIVE_ICE_BOX},
    {"BreakAnimation_TV", OBJECTIVE_TV},
};

/// How much of an objective one thing on the board is worth.
int UnitsPerThing(GameObjectiveType objective, int colours)
{
    if (objective == OBJECTIVE_RACK_EGG) {
        // An egg rack counts for as many units as the level has colours. At least 1, because
        // `CopiesBy` divides by it.
        return std::max(colours, 1);
    }
    return objective == OBJECTIVE_RACK_CUP ? CUPS_PER_RACK : 1;
}

int CopiesBy(const ObjectiveRule& rule, const LevelDemand& level)
{
    const auto objective = level.objectives.find(rule.objective);
    if (objective == level.objectives.end()) {
        // The level lacks this objective, so no copy is made in advance. `Spawn` can still make
        // one when asked.
        return 0;
    }
    // The added 1 gives single things a spare: 5 birds make 6 copies. For 27 cups, 28 / 9 gives 3
    // racks, and the rack parts then come to 3 × 4 = 12.
    const int things = (objective->second + 1) / UnitsPerThing(rule.objective, level.colours);
    // An `each` of 0 makes the number independent of the objective's size: the move icon gets 0 +
    // 15 copies. Whatever the sum, an objective that is present gets at least one.
    return std::max(things * rule.each + rule.spare, 1);
}

} // namespace

std::optional<int> LevelDemand::CopiesOf(std::string_view templateName) const
{
    // These depend on the board's contents and not on an objective. They are looked up before the
    // table, so they would win over a row of the same name.
    const std::pair<std::string_view, int> counted[] = {
        {"BoardObject_Block", groundTiles + SPARE_BLOCKS},
        {"BreakAnimation_Block", groundTiles + SPARE_BLOCKS},
        {"BoardObject_Box", boxes},
        {"BoardObject_Tree", trees},
        {"BreakAnimation_BoxLocked", lockedBoxes + 1},
    };
    for (const auto& [name, count] : counted) {
        if (name == templateName) {
            return count;
        }
    }
    const auto* rule = std::ranges::find(OBJECTIVE_RULES, templateName, &ObjectiveRule::templateName);
    // No value is not the same as 0: it tells `Preload` to use the template's own `poolCount`.
    return rule == std::end(OBJECTIVE_RULES) ? std::nullopt : std::optional(CopiesBy(*rule, *this));
}

void GamePool::Initialize(const LevelDemand& demand, Action callback)
{
    // The rule holds `demand` by reference, which is enough because `Preload` uses it before
    // returning and does not keep it.
    Preload("GamePrefabs", [&demand](const std::string& name) { return demand.CopiesOf(name); });
    onInitialize = std::move(callback);
}

void GamePool::OnCreated()
{
    RegisterInstance(this);
}

void GamePool::OnFirstFrame()
{
    // Set before the callback runs, so that code called from there already finds the pool
    // initialized.
    initialized = true;
    Log::Info(typeid(GamePool), "GamePool objects initialized");
    if (onInitialize) {
        std::exchange(onInitialize, {})();
    }
}

void GamePool::Store(PoolableObject& copy)
{
    // `poolDeactivation` chooses between switching a copy off and moving it out of view while it
    // stays active.
    if (copy.poolDeactivation) {
        copy.SetActive(false);
    } else {
        copy.GetNode().SetPosition(PARKING_PLACE);
    }
}
