/*
 * Finds the recipe whose type range holds the broken object, spawns an effect under that recipe's
 * template name and plays its particles. BuildLook makes one group for the common sprays and one
 * for each stage. Initialize then plays the common group and the stages that match the type.
 */
#include "board/effects/BreakAnimation.h"

#include "board/objects/ObjectKind.h"

void BreakAnimation::Show(ObjectType type, Vec2 position, std::optional<Color> color)
{
    if (!Engine::Draws()) {
        return;
    }
    const auto recipe = std::ranges::find_if(BreakRecipes(), [type](const BreakRecipe& candidate) {
        return IsBetween(type, candidate.firstType, candidate.lastType);
    });
    if (recipe == BreakRecipes().end()) {
        return;
    }
    if (const auto effect = GamePool::Instance->Spawn<BreakAnimation>(recipe->templateName, position)) {
        // The caller's colour wins, then that of colorOf, then white.
        effect->Initialize(type, color.value_or(recipe->colorOf ? recipe->colorOf(type) : Color::White()));
    }
}

void BreakAnimation::BuildLook()
{
    particles = AddParticles(GetNode(), recipe.sprays);
    for (const BreakRecipe::Stage& stage : recipe.stages) {
        stageParticles.emplace_back(AddParticles(GetNode(), stage.sprays));
    }
}

void BreakAnimation::Initialize(ObjectType type, Color color)
{
    particles->Play(color, Amount());
    // BuildLook fills stageParticles in the order of recipe.stages, so one index serves both.
    for (std::size_t index = 0; index < recipe.stages.size(); ++index) {
        if (recipe.stages[index].type == type) {
            stageParticles[index]->Play(color, Amount());
        }
    }
}
