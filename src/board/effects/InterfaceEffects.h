#pragma once

#include "board/effects/BoardEffect.h"
#include "core/types/QuestType.h"

class Image;
class ParticleSystem;
class Text;

/// The icon of the daily challenge, which rises from the board with the count that was just made.
class GameQuestIcon final : public TimedEffect {
public:
    static constexpr const char* TEMPLATE = "GameQuestIcon";

    GameQuestIcon() : TimedEffect(1.2f) {}

    void Initialize(Vec2 startPos, int count, QuestType quest);

private:
    void Build() override;

    Ref<SpriteRenderer> sprite;
    Ref<Text> text;
};

/// Makes its node, the moves counter, pulse as a warning.
class MovesTextAnimation : public Component {
public:
    void ToggleAnimation(bool toggle);

private:
    Sequence scaleSequence;
};

/// Draws the particles of its node towards a target, the older and farther ones harder.
class MovesMovingParticles : public Component {
public:
    Ref<Node> target;

    void Activate(float timeToLive);

private:
    void Update() override;

    Ref<ParticleSystem> particles;
    float timeLeft = 0;
};

/// A heart of the menu pool, which flies from where it is to the lives counter.
class HeartIconMove final : public TimedEffect {
public:
    static constexpr const char* TEMPLATE = "HeartIconMove";

    HeartIconMove() : TimedEffect(1) {}

    /// To a point of the world.
    void Move(Vec2 targetPos);

private:
    void Build() override;
    void OnTimeUp() override;

    Ref<Node> innerImage;
    Sequence sequence;
};
