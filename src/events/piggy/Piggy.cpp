/*
 * Draws the piggy as a body with swappable eyes inside two nested wrappers, and rocks the outer
 * one while it sleeps. FallAsleep starts the endless rocking, StopRocking ends it wherever it is,
 * and OpenEyes changes only the picture, so waking takes the caller several steps. The snores are
 * started and stopped through asleepPS.
 */
#include "events/piggy/Piggy.h"

namespace {

constexpr float SLEEPING_ANGLE = 145;
// The length of half a rock: out to 155 degrees and scale 0.95 in 3 s, then back in 3 s, so a
// round takes 6.
constexpr double BREATH = 3;

Emitter Snores()
{
    return {.sprites = {"fx/snore"},
            .loops = true,
            .rate = 1.3f,
            .direction = Spread{55, 75},
            .lifetime = 2.2f,
            .speed = 95,
            .size = 90,
            .rotation = {-20, 10},
            .sizeOverLife = Curve(Ease::OutSine),
            .alphaOverLife = Curve::Through({{0, 1}, {0.7f, 1}, {1, 0}}),
            .followsNode = true};
}

} // namespace

void Piggy::FallAsleep()
{
    eyesImage->sprite = "pictures/piggy_eyes_money";
    // Set at once, so that the loop starts at the angle where it ends and repeats without a jump.
    jumpWrapper->SetRotation(SLEEPING_ANGLE);
    const Animator piggy = Animate(jumpWrapper);
    rotationSequence = Timeline()
                           .Then(piggy.Rotate(SLEEPING_ANGLE + 10, BREATH).Eased(Ease::OutSine))
                           .With(piggy.Scale(0.95f, BREATH).Eased(Ease::OutSine))
                           .Then(piggy.Rotate(SLEEPING_ANGLE, BREATH).Eased(Ease::OutSine))
                           .With(piggy.Scale(1.0f, BREATH).Eased(Ease::OutSine))
                           .Forever();
}

void Piggy::OpenEyes()
{
    eyesImage->sprite = "pictures/piggy_eyes";
}

void Piggy::Build()
{
    const ui::Element figure = ui::Stack({
        kit::Icon("pictures/piggy_body", SIZE),
        kit::Icon("pictures/piggy_eyes", SIZE).Bind(eyesImage),
    });
    ui::Stack({ui::Stack({figure.Bind(clickJumpWrapper)}).Bind(jumpWrapper)}).Build(GetNode());
    // Built beside the wrappers, not inside them, so the snores don't turn over with the body.
    kit::Particles(Snores()).At(210, 20).Bind(asleepPS).Build(GetNode());
}
