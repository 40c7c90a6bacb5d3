/*
 * Builds a star icon carrying a component that turns its node a little further on each update.
 */
#include "events/common/TwirlingStar.h"

#include "core/kit/Kit.h"

namespace {

class StarClashWhiteStarAnimation final : public Component {
    void Update() override { GetNode().SetRotation(GetNode().Rotation() + speed * Time::Delta()); }

    // Drawn separately for each component, so neighbouring stars drift apart.
    float speed = Random::Effects().Range(30.0f, 100.0f);
};

} // namespace

ui::Element TwirlingStar(Sprite star, float size)
{
    return kit::Icon(std::move(star), size).With<StarClashWhiteStarAnimation>();
}
