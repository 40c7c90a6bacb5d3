/*
 * Flies collected pieces from the board to the objective panel or to a clock. Both kinds of icon
 * are pooled, so `Begin` clears the last flight before `Initialize` starts a new one. Blocks and
 * clock icons dip and then swoop along a curve, spaced out by a delay shared among them, while
 * cauldron and bird objectives have flights of their own. A timeline set at the start reports the
 * arrival and then returns the icon to its pool.
 */
#include "level/objectives/IconMoves.h"

#include "board/GameBoard.h"
#include "board/objects/BoardObject_Clock.h"
#include "core/assets/Curves.h"
#include "core/assets/GlobalAssets.h"
#include "core/effects/ParticlePresets.h"
#include "core/motion/Anim.h"
#include "core/motion/ObjectMover.h"
#include "core/screen/TransformUtils.h"
#include "engine/draw/SpriteRenderer.h"
#include "level/objectives/ObjectiveManager.h"

namespace {

constexpr float DIP_DEPTH = 1.5f;
constexpr float SHORTEST_DIP = 0.1f;

ObjectiveIconMoveType MoveTypeOf(GameObjectiveType type)
{
    switch (type) {
    case GameObjectiveType::OBJECTIVE_CAULDRON: return ObjectiveIconMoveType::FLY_WITH_PARTICLES;
    case GameObjectiveType::OBJECTIVE_BIRD: return ObjectiveIconMoveType::SCALE;
    default: return ObjectiveIconMoveType::INSTANT;
    }
}

// The longer the queue, the closer its icons follow one another.

float PanelStagger(float delay)
{
    // For icons started in the same frame from a delay of 0, the delays run 0.1, 0.2, 0.3, then
    // 0.35, 0.4 and so on, as the step shrinks.
    if (delay < 0.25f) {
        return 0.1f;
    }
    return delay > 0.25f && delay < 0.5f ? 0.05f : 0.025f;
}

float ClockStagger(float delay)
{
    if (delay < 1) {
        return 0.07f;
    }
    return delay < 1.5f ? 0.02f : 0.005f;
}

} // namespace

void IconMove::Build()
{
    GetNode().sortingOrder = GlobalAssets::UI_GAME_PARTICLES_SORTING_ORDER;
    wrapper = GetNode().AddChild("Wrapper");
    spriteRenderer = wrapper->AddChild("Picture").Add<SpriteRenderer>();
    mover = GetNode().Add<ObjectMover>();
    scaler = wrapper->Add<ObjectScaler>();
}

void IconMove::Begin(Sprite sprite)
{
    // A reused icon may still have a move or scaling from its last flight, which would fight with
    // the new one and with the reset scale.
    mover->StopMoving();
    scaler->StopScaling();
    wrapper->SetScale(1);
    spriteRenderer->sprite = std::move(sprite);
    TransformUtils::SetWidthInBlocks(*spriteRenderer, 1);
}

void IconMove::DipAndSwoop(Vec2 offset, float delay, Vec2 control, Vec2 target, float swoopTime, Action onSwoop)
{
    const float dipTime = delay + SHORTEST_DIP;
    mover->MoveTo(GetNode().Position() + offset, dipTime);
    Timeline()
        .At(dipTime,
            [this, control, target, swoopTime] {
                // The mover and the curve routine both set the node's position, so the dip has to
                // end before the swoop begins.
                mover->StopMoving();
                StartRoutine(Anim::curve(GetNode(), control, target, swoopTime, GlobalAssets::blockObjectiveIconMove));
            })
        .At(dipTime, std::move(onSwoop));
}

void IconMove::ScaleTo(float scale, float time, float delay)
{
    scaler->ScaleTo({scale, scale}, time, delay);
}

void ObjectiveIconMove::Build()
{
    followPS =
        GetNode().AddChild("Trail").Add<ParticleSystem>(ParticlePresets::OnDemand(ParticlePresets::SparkleTrail(0.6f)));
    IconMove::Build();
}

void ObjectiveIconMove::Update()
{
    // The delay is shared, so with four icons in flight 0.4 seconds wear off in about 0.1. It
    // stops at zero, which lets the next lone icon start almost at once.
    dynamicDelay = std::max(*dynamicDelay - Time::Delta(), 0.0f);
}

void ObjectiveIconMove::Initialize(GameObjectiveType type, Vec2 target, ObjectType additionalObjectType)
{
    objectiveType = type;
    const ObjectiveIconMoveType moveType = MoveTypeOf(objectiveType);
    // `additionalObjectType` picks the bird's picture and is ignored for the other objectives.
    Begin(moveType == ObjectiveIconMoveType::SCALE ? GlobalAssets::GetBirdObjectiveSprite(additionalObjectType)
                                                   : GlobalAssets::GetObjectiveIcon(objectiveType));
    followPS->Stop();

    double arrival = 0;
    switch (moveType) {
    case ObjectiveIconMoveType::INSTANT: arrival = FlyLikeBlock(target); break;
    case ObjectiveIconMoveType::FLY_WITH_PARTICLES: arrival = FlyLikeRing(target); break;
    case ObjectiveIconMoveType::SCALE: arrival = FlyLikeBird(target); break;
    }
    Timeline().At(arrival, [this] { DespawnAndPlayAnimation(); });
}

double ObjectiveIconMove::FlyLikeBlock(Vec2 target)
{
    constexpr float SWOOP_TIME = 0.7f;
    // Raises the shared delay and takes the new total as this icon's own wait. After a quiet spell
    // that is 0.1, so the dip ends at 0.2 seconds and the icon arrives at 0.9.
    const float delay = *dynamicDelay += PanelStagger(dynamicDelay);
    const Vec2 start = GetNode().Position();
    // Points to the middle of the screen: 1 from the left half, -1 from the right. The dip leans
    // slightly the other way, and the control point bends the swoop inwards.
    const float inwards = TransformUtils::XToPercent(start.x) < 50 ? 1 : -1;
    const Vec2 control =
        start + Vec2{inwards * 0.3f * TransformUtils::ScreenWidth(), 0.1f * TransformUtils::ScreenHeight()};
    DipAndSwoop({inwards * -0.2f, -DIP_DEPTH}, delay, control, target, SWOOP_TIME,
                [this] { ScaleTo(0.6f, 0.3f, 0.3f); });
    return delay + SHORTEST_DIP + SWOOP_TIME;
}

double ObjectiveIconMove::FlyLikeRing(Vec2 target)
{
    followPS->Play();
    // `Begin` left the scale at 1; starting from 0 makes the icon grow out of the board while it
    // rises.
    wrapper->SetScale(0);
    ScaleTo(1, 0.3f);
    mover->MoveTo(GetNode().Position() + Vec2{0, 0.1f * TransformUtils::ScreenHeight()}, 0.7f, 0,
                  EaseType::IN_OUT_BACK);
    const auto headForPanel = [this, target] { mover->MoveTo(target, 0.7f, 0, EaseType::OBJECTIVE_ICON_MOVE); };
    Timeline().At(0.7, headForPanel).At(0.8, headForPanel);
    return 1.42;
}

double ObjectiveIconMove::FlyLikeBird(Vec2 target)
{
    followPS->Play();
    ScaleTo(1.7f, 0.45f);
    mover->MoveTo(target, 0.8f, 0, EaseType::IN_OUT_BACK);
    // The growth ends at 0.45 seconds, before this shrinking starts. It finishes at 0.85, the
    // arrival time returned, just after the 0.8 second flight.
    Timeline().At(0.5, [this] { ScaleTo(0.7f, 0.35f); });
    return 0.85;
}

void ObjectiveIconMove::DespawnAndPlayAnimation()
{
    // The counter is told first, while the icon still holds its objective; after `Despawn` it may
    // be reused for another.
    ObjectiveManager::Instance->ShowCollected(objectiveType);
    Despawn();
}

float BoardIconMove::Initialize(BoardObject_Clock& clock, Vec2 targetPosition, ObjectType objectType)
{
    constexpr float SWOOP_TIME = 1;
    Begin(GlobalAssets::GetSpriteByObjectType(objectType));
    // A reference into the board, so every icon sent to a clock queues behind the earlier ones.
    // From 0 the first waits 0.07 seconds and the second 0.14.
    float& sharedDelay = GameBoard::Instance->boardIconMoveGlobalDelay;
    sharedDelay += ClockStagger(sharedDelay);

    const Vec2 control = (GetNode().Position() - targetPosition) * 0.5f;
    DipAndSwoop({0, -DIP_DEPTH}, sharedDelay, control, targetPosition, SWOOP_TIME,
                [this] { ScaleTo(0.3f, 0.3f, 0.4f); });
    const float arrival = sharedDelay + SWOOP_TIME;
    Timeline().At(arrival, [this, target = Ref{&clock}] {
        // The clock may be gone by the time the icon lands. The board is then not told, but the
        // icon still goes back to its pool.
        if (target) {
            GameBoard::Instance->OnBoardIconMoveCompleted(*target);
        }
        Despawn();
    });
    return arrival;
}
