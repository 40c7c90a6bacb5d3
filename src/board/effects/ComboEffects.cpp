/*
 * Plays the rockets, barrel blasts and wind-ups of joined combos. BuildLook creates the pictures
 * and particle groups, and Initialize puts them back to their starting state and sets off the
 * tweens, sounds and bursts. The three charging effects share BuildCharge, which must run before
 * they add pictures to the wrapper, and StartCharging, which must run before their timelines.
 * Scaling the wrapper grows or hides its pictures together, while particles hang on the effect's
 * own node and keep their size.
 */
#include "board/effects/ComboEffects.h"

#include "board/BoardAssets.h"
#include "board/effects/BoardParticles.h"
#include "core/screen/TransformUtils.h"
#include "engine/effects/Trail.h"

using namespace BoardParticles;

namespace {

constexpr Color TOXIC = Color::Hex(0x8fe03a);
constexpr Color BURN_COLOR = Color::Hex(0xff7a5c);

/// Far enough off the screen for the rocket's trail to leave it too.
Vec2 ExitPoint(Vec2 from, Direction direction)
{
    // Percentages below 0 and above 100 lie beyond the screen's edges. A rocket going right heads
    // for 140 percent across and keeps its own y.
    const float percent = direction == Direction::LEFT || direction == Direction::DOWN ? -40 : 140;
    const bool horizontal = direction == Direction::LEFT || direction == Direction::RIGHT;
    return horizontal ? Vec2(TransformUtils::PercentToX(percent), from.y)
                      : Vec2(from.x, TransformUtils::PercentToY(percent));
}

// Debris grows with the square root of the size, so that large blasts do not throw huge planks:
// 3.4 scales the wood by about 1.48 and 7.5 by about 2.19.
std::vector<Spray> BarrelBlast(float size)
{
    std::vector<Spray> sprays = Explosion(size, TOXIC);
    sprays.push_back(Debris("fx/wood_", 6, 0.35f).Times(std::sqrt(size) * 0.8f));
    sprays.push_back(Debris("fx/slime_", 8, 0.25f).Times(std::sqrt(size) * 0.9f));
    return sprays;
}

} // namespace

void RocketBulletAnimation::BuildLook()
{
    AddTrail(GetNode(), 0.8f, 0.5f, Color::White()).sprite = "fx/rainbow";
    rainbowPS = AddParticles(GetNode(), {Wake("fx/smoke", 45, 0.6f, 1).Solid().In(Color::White().WithAlpha(0.7f)),
                                         Wake("fx/star", 60, 0.32f, 1).Solid().In(Rainbow()), Flash(2).In(FIRE)});
    wrapper = GetNode().AddChild("Wrapper");
    SpriteRenderer& flame = AddPicture(*wrapper, "fx/glow", 1.3f);
    flame.color = FIRE;
    // The unturned rocket faces right, so this puts the flame at its tail. As a child of the
    // wrapper it turns along with the rocket.
    flame.GetNode().SetLocalPosition({-0.4f, 0});
    AddPicture(*wrapper, PictureOf(ObjectType::OBJECT_ROCKET_FIRED), 1.25f);
}

void RocketBulletAnimation::Initialize(Direction direction)
{
    // The four sides are listed counter-clockwise from the top.
    wrapper->SetRotation(90 * (static_cast<float>(direction) + 1));
    // A reused rocket still has the full scale of its last flight.
    wrapper->SetScale(0.6f);
    Animate(wrapper).Scale(1, 0.2);
    const bool horizontal = direction == Direction::LEFT || direction == Direction::RIGHT;
    // Moves the effect's own node and not the wrapper, so that the trail and the wake come along.
    Animate().Move(ExitPoint(GetNode().Position(), direction), horizontal ? 0.7 : 1.0).Eased(Ease::Linear);
    rainbowPS->Play(Color::White(), Amount());
}

void BarrelBlowAnimation::BuildLook()
{
    blast = AddParticles(GetNode(), BarrelBlast(3.4f));
}

void BarrelBlowAnimation::Initialize()
{
    blast->Play(Color::White(), Amount());
}

// Sizes follow from the radius: 2 gives a glow of 4.4, rays of 3.8 and particle rings of radius
// 2.6 and 3.
void ChargeAnimation::BuildCharge(float radius, float seconds, Color color)
{
    wrapper = GetNode().AddChild("Wrapper");
    AddPicture(*wrapper, "fx/glow", radius * 2.2f).color = color;
    SpriteRenderer& rays = AddPicture(*wrapper, "fx/rays", radius * 1.9f);
    rays.color = color;
    rays.blend = Blend::Additive;
    drainPS = AddParticles(GetNode(), {Implosion("fx/trail", 45, radius * 1.3f, 0.35f).Stream(seconds),
                                       Implosion("fx/spark", 25, radius * 1.5f, 0.4f).In(color).Stream(seconds)});
}

// Clears what the last run left on the wrapper, such as the 1008 degrees at which the rocket and
// barrel spin ends.
void ChargeAnimation::StartCharging()
{
    wrapper->SetScale(0);
    wrapper->SetRotation(0);
    drainPS->Play();
}

void DoubleRocketInitialAnimation::BuildLook()
{
    BuildCharge(2, 0.6f, ELECTRIC);
    rocket1 = AddPicture(*wrapper, PictureOf(ObjectType::OBJECT_ROCKET_HORIZONTAL), 1.7f);
    rocket2 = AddPicture(*wrapper, PictureOf(ObjectType::OBJECT_ROCKET_VERTICAL), 1.7f);
    blastPS = AddParticles(GetNode(), Flourish(4));
}

void DoubleRocketInitialAnimation::Initialize()
{
    StartCharging();
    PlaySound(FxType::GAME_DOUBLEROCKET_CHARGING);
    // The wrapper shrinks from 0.7 to 1.0, so the burst at 0.95 covers its last moment. Flourish
    // takes the group's colour, hence the GOLD.
    Timeline()
        .At(0, Animate(rocket1).Turn(360, 0.8).Eased(Ease::InSine))
        .At(0, Animate(rocket2).Turn(-360, 0.8).Eased(Ease::InSine))
        .At(0, Animate(wrapper).Scale(1, 0.5).Eased(Ease::OutCirc))
        .At(0.7, Animate(wrapper).Scale(0, 0.3).Eased(Ease::InOutBack))
        .At(0.9, [] { PlaySound(FxType::GAME_ROCKET); })
        .At(0.95, [this] { blastPS->Play(GOLD); });
}

void RocketSunBurstInitialAnimation::BuildLook()
{
    BuildCharge(2.6f, 1.1f, GOLD);
    AddPicture(*wrapper, PictureOf(ObjectType::OBJECT_BARREL_BIG), 2.1f);
    // Side -1 puts a rocket above the barrel facing left, and side 1 one below it facing right, so
    // both point along the spin.
    for (const float side : {-1.0f, 1.0f}) {
        Node& rocket = AddPicture(*wrapper, PictureOf(ObjectType::OBJECT_ROCKET_FIRED), 1.5f).GetNode();
        rocket.SetLocalPosition({0, -1.35f * side});
        rocket.SetRotation(side > 0 ? 0 : 180);
    }
    blastPS = AddParticles(GetNode(), BarrelBlast(5));
}

void RocketSunBurstInitialAnimation::Initialize()
{
    constexpr float SECONDS = 1.4f;
    constexpr float START_SPEED = 300;
    constexpr float ACCELERATION = 600;
    StartCharging();
    PlaySound(FxType::GAME_ROCKETBARREL_CHARGING);
    // Start speed times time plus half the acceleration times time squared: 600 degrees after 1
    // second, 1008 after 1.4. The speed-up is in the formula, so the tween that feeds in the time
    // must be linear.
    const auto spin = [this](float time) { wrapper->SetRotation((START_SPEED + ACCELERATION * time / 2) * time); };
    // The wrapper grows for 1 second and shrinks over the remaining 0.4, so it is gone when the
    // blast goes off.
    Timeline()
        .At(0, Animate().Float(0.0f, SECONDS, SECONDS, spin).Eased(Ease::Linear))
        .At(0, Animate(wrapper).Scale(1, 1))
        .At(1, Animate(wrapper).Scale(0, SECONDS - 1).Eased(Ease::InQuad))
        .At(SECONDS, [this] {
            blastPS->Play();
            PlaySound(FxType::GAME_ROCKETBARREL_EXPLOSION);
        });
}

void BarrelShakeAnimation::BuildLook()
{
    BuildCharge(2.6f, 1.55f, TOXIC);
    barrel = AddPicture(*wrapper, PictureOf(ObjectType::OBJECT_BARREL_BIG), 2.5f);
    blastPS = AddParticles(GetNode(), BarrelBlast(7.5f));
}

void BarrelShakeAnimation::Initialize()
{
    StartCharging();
    // The last run left the barrel in BURN_COLOR.
    barrel->color = Color::White();
    PlaySound(FxType::GAME_DOUBLEBARREL_CHARGING);
    Timeline()
        .At(0, Animate(wrapper).Scale(1.2f, 0.8).Eased(Ease::OutExpo))
        .At(0.8, Animate(wrapper).Scale(1.4f, 1).Eased(Ease::OutExpo))
        .At(0.8, Animate(barrel).Tint(BURN_COLOR, 1))
        .At(1.9, [this] {
            wrapper->SetScale(0);
            blastPS->Play();
            PlaySound(FxType::GAME_DOUBLEBARREL_EXPLOSION);
        });
    // Runs beside the main timeline and turns just the barrel, not its halo. One round is seven
    // steps of 0.1, or 0.7 seconds, so the loops outlast the blast at 1.9; by then the wrapper's
    // scale of 0 hides them.
    const Sequence shake = Timeline();
    for (const float angle : {-15, 0, 15, 0, 30, 0, -20}) {
        shake.Then(Animate(barrel).Rotate(angle, 0.1));
    }
    shake.Looped(5);
}
