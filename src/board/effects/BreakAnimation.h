#pragma once

#include "board/effects/BoardEffect.h"
#include "board/effects/BoardParticles.h"
#include "core/types/ObjectType.h"

/// How one family of objects breaks.
struct BreakRecipe {
    /// Extra particles for one stage only.
    struct Stage {
        ObjectType type;
        std::vector<Spray> sprays;
    };

    const char* templateName;
    /// The types that it serves run from one to the other.
    ObjectType firstType;
    ObjectType lastType;
    std::vector<Spray> sprays;
    /// The colour of its tinted sprays.
    Color (*colorOf)(ObjectType) = nullptr;
    std::vector<Stage> stages;
    float lifetime = 1.1f;
};

const std::vector<BreakRecipe>& BreakRecipes();

/// The debris of an object that breaks or loses a stage.
class BreakAnimation final : public BoardEffect {
public:
    /// Does nothing for a type that has no such effect. `color` replaces that of the type.
    static void Show(ObjectType type, Vec2 position, std::optional<Color> color = {});

    explicit BreakAnimation(const BreakRecipe& recipe) : BoardEffect(recipe.lifetime), recipe(recipe) {}

private:
    void BuildLook() override;
    void Initialize(ObjectType type, Color color);

    const BreakRecipe& recipe;
    Ref<ParticleGroup> particles;
    std::vector<Ref<ParticleGroup>> stageParticles;
};
