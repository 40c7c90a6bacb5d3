/*
 * Moves a picture's alpha a share of the remaining way on each frame, until it is close enough to
 * be set to the target.
 */
#include "core/motion/SpriteFade.h"

namespace {

constexpr float CLOSE_ENOUGH = 0.01f;
constexpr float EAGERNESS = 10;

} // namespace

void SpriteFade::Fade(float alpha, float seconds)
{
    targetAlpha = alpha;
    time = seconds;
    transition = true;
}

void SpriteFade::FadeInstantly(float alpha)
{
    spriteRenderer->SetAlpha(alpha);
    transition = false;
}

void SpriteFade::OnCreated()
{
    if (!spriteRenderer) {
        spriteRenderer = GetNode().GetInChildren<Graphic>();
    }
}

void SpriteFade::Update()
{
    if (!transition) {
        return;
    }
    const float alpha = spriteRenderer->color.a;
    if (time <= 0 || std::abs(targetAlpha - alpha) < CLOSE_ENOUGH) {
        FadeInstantly(targetAlpha);
    } else {
        // With a time of 1 second and a frame of 0.016, the step is 16% of what remains. The clamp
        // keeps a long frame from overshooting.
        spriteRenderer->SetAlpha(Lerp(alpha, targetAlpha, Clamp01(EAGERNESS / time * Time::Delta())));
    }
}
