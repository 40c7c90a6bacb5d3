#include "board/effects/BirdEyes.h"

#include "board/BoardAssets.h"

namespace {

/// The middle between the eyes of each bird, in the units of its picture.
const Vec2 FACES[] = {{0, 12}, {-15, 12}, {-9, 12}, {-6.5f, -10}};
constexpr float EYE_OFFSET = 16 / SpriteRenderer::UNITS_PER_WORLD_UNIT;

/// Each shuts the eyes to the curve's value, and ends with them open.
const Curve EYES_ANIMATIONS[] = {
    Curve::Through({{0, 0}, {0.1f, 1}, {0.25f, 0}, {1, 0}}),
    Curve::Through({{0, 0}, {0.1f, 1}, {0.22f, 0}, {0.34f, 1}, {0.48f, 0}, {1, 0}}),
    Curve::Through({{0, 0}, {0.35f, 1}, {0.7f, 1}, {0.8f, -0.2f}, {1, 0}}),
};

} // namespace

void BirdEyes::Build()
{
    eyes = GetNode().AddChild("Lids");
    const auto addEye = [this](ObjectType picture, float x) -> Node& {
        Node& eye = eyes->AddChild(NameOf(picture)).Add<SpriteRenderer>(PictureOf(picture)).GetNode();
        eye.SetLocalPosition({x, 0});
        return eye;
    };
    addEye(ObjectType::BIRD_EYE_LEFT, -EYE_OFFSET);
    rightEye = addEye(ObjectType::BIRD_EYE_RIGHT, EYE_OFFSET);
    nextAnimation = Time::Now() + Random::Effects().Range(3.0f, 10.0f);
}

void BirdEyes::FitTo(ObjectType birdType)
{
    const Vec2 face = FACES[static_cast<int>(birdType) - static_cast<int>(ObjectType::OBJECT_BIRD1)];
    GetNode().SetLocalPosition(face / SpriteRenderer::UNITS_PER_WORLD_UNIT);
    // The fourth bird is seen from the side.
    rightEye->SetActive(birdType != ObjectType::OBJECT_BIRD4);
}

void BirdEyes::Update()
{
    if (Time::Now() > nextAnimation) {
        nextAnimation = Time::Now() + Random::Effects().Range(7.0f, 12.0f);
        Animate(eyes).ScaleY(0, 1.2).Eased(Random::Effects().Pick(EYES_ANIMATIONS));
    }
}
