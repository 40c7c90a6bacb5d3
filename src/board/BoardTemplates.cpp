/*
 * Ties the board's classes to the template names under which the pools find them, adds the board
 * to a scene, and sums up what a level needs from the pool. Object names come from the traits of a
 * kind, effect names from the effect class itself, and break animations from their recipes.
 * Registration has to come before the first spawn by name.
 */
#include "board/BoardTemplates.h"

#include "board/GameBoard.h"
#include "board/effects/BreakAnimation.h"
#include "board/effects/ComboEffects.h"
#include "board/effects/CreationEffects.h"
#include "board/effects/InterfaceEffects.h"
#include "board/effects/StormEffects.h"
#include "board/effects/TimedPowerEffects.h"
#include "board/effects/UserPowerEffects.h"
#include "board/objects/BoardObject_Block.h"
#include "board/objects/BoardObject_Clock.h"
#include "board/objects/Collectables.h"
#include "board/objects/ComboBoardObject.h"
#include "board/objects/Obstacles.h"
#include "board/objects/Racks.h"
#include "engine/scene/Scenes.h"
#include "level/data/LevelData.h"

namespace {

std::string PathOf(const std::string& templateName)
{
    return "GamePrefabs/" + templateName;
}

// For classes that stand for exactly one kind, which each names in its KIND constant.
template <class... Classes>
void RegisterObjects()
{
    (Templates::Register<Classes>(PathOf(TraitsOf(Classes::KIND).templateName)), ...);
}

/// For a class that serves several kinds.
template <class T>
void RegisterKinds(std::initializer_list<ObjectKind> kinds)
{
    for (const ObjectKind kind : kinds) {
        // The kind is captured by value, because the loop variable is gone by the time a copy is
        // made.
        Templates::Register(PathOf(TraitsOf(kind).templateName), [kind](Node& root) { root.Add<T>(kind); });
    }
}

template <class... Classes>
void RegisterEffects()
{
    (Templates::Register<Classes>(PathOf(Classes::TEMPLATE)), ...);
}

} // namespace

void RegisterBoardTemplates()
{
    RegisterObjects<BoardObject_Block, BoardObject_Rocket, BoardObject_Barrel, BoardObject_Storm, BoardObject_Box,
                    BoardObject_Ice, BoardObject_OrangeCage, BoardObject_Quicksand, BoardObject_Slime,
                    BoardObject_Lightbulb, BoardObject_TV, BoardObject_Tree, BoardObject_Bird, BoardObject_Cauldron,
                    BoardObject_Egg, BoardObject_Clock, BoardObject_Cup_Rack, BoardObject_Egg_Rack>();
    RegisterKinds<Obstacle>({ObjectKind::BEACH_BALL});
    RegisterKinds<ToughObstacle>({ObjectKind::PIG, ObjectKind::ICE_BOX});
    RegisterKinds<LargeObjectPart>({ObjectKind::CLOCK_PART, ObjectKind::CUP_RACK_PART, ObjectKind::EGG_RACK_PART});

    for (const BreakRecipe& recipe : BreakRecipes()) {
        // The recipe is captured by reference, so the list from BreakRecipes must stay in place
        // for as long as copies can be made.
        Templates::Register(PathOf(recipe.templateName), [&recipe](Node& root) { root.Add<BreakAnimation>(recipe); });
    }
    RegisterEffects<ComboItemCreationParticles, BoosterCreationParticles, MovesItemCreationParticles, MovesTrail,
                    MultiComboGlowAnimation, RocketBulletAnimation, BarrelBlowAnimation, DoubleRocketInitialAnimation,
                    RocketSunBurstInitialAnimation, BarrelShakeAnimation, StormInitialAnimation, DrainLine,
                    UserPowerWand, UserPowerBoomerang, UserPowerBowlingBall, HittingBoltBullet, ColoringCookieDot,
                    GameQuestIcon>();
    // Registered under the menu's path and not the board's, so PathOf cannot be used.
    Templates::Register<HeartIconMove>(std::string("MenuPrefabs/") + HeartIconMove::TEMPLATE);
}

// The board becomes the owner of the referee, and the caller's pointer is empty afterwards.
GameBoard& BuildBoard(Node& sceneRoot, std::unique_ptr<BoardReferee> referee)
{
    return sceneRoot.AddChild("GameBoard").Add<GameBoard>(std::move(referee));
}

LevelDemand DemandOf(const LevelData& level)
{
    // Counts by kind, not by type: if three types of box cover 2, 4 and 1 tiles, the result is 7.
    const auto count = [&level](ObjectKind kind) {
        return level.GetTilesCount([kind](ObjectType type) { return KindOf(type) == kind; });
    };
    // Designated initialisers must keep the order in which LevelDemand declares its members.
    LevelDemand demand{.colours = static_cast<int>(level.availableBlockTypes.size()),
                       .groundTiles = level.GetPlayableGroundTilesCount(),
                       .boxes = count(ObjectKind::BOX),
                       .lockedBoxes = level.GetLockedBoxesCount(),
                       .trees = count(ObjectKind::TREE)};
    for (const GameObjective& objective : level.objectives) {
        demand.objectives.emplace(objective.type, objective.count);
    }
    return demand;
}
