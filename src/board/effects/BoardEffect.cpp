/*
 * Gives board effects their lifetime, their scale and an optional object to stay with. Update
 * counts the time down and returns the effect to its pool, while LateUpdate copies the position of
 * the followed object.
 */
#include "board/effects/BoardEffect.h"

#include "board/BoardAssets.h"
#include "board/GameBoard.h"
#include "engine/effects/Trail.h"

void TimedEffect::Update()
{
    timeLeft -= Time::Delta();
    if (timeLeft < 0) {
        // Called before the despawn, so that an override still finds the effect in play.
        OnTimeUp();
        Despawn();
    }
}

void BoardEffect::Build()
{
    GetNode().SetScale(TileSize());
    GetNode().sortingOrder = GlobalAssets::COMBOS_SPRITE_OBJECTS_SORTING_ORDER;
    if (Engine::Draws()) {
        BuildLook();
    } else {
        // Without drawing there is no look to build, and one instance is enough.
        poolCount = 1;
    }
}

void BoardEffect::Follow(BoardObject& object)
{
    followed = object;
}

void BoardEffect::OnDespawned()
{
    // The instance will be used again and must not stick to its former object.
    followed = nullptr;
}

void BoardEffect::LateUpdate()
{
    if (followed && !followed->IsDead()) {
        GetNode().SetPosition(followed->GetNode().Position());
    } else {
        // Once the object has died the effect stays where it last was until its time runs out.
        followed = nullptr;
    }
}

float BoardEffect::Amount()
{
    const GameBoard& board = *GameBoard::Instance;
    return board.ActiveStorms() > 0 || board.ActivationSequence() ? 0.5f : 1;
}

Trail& BoardEffect::AddTrail(Node& parent, float width, float time, Color color)
{
    Node& node = parent.AddChild("Trail");
    node.sortingOrder = GlobalAssets::PARTICLES_ALPHA_SORTING_ORDER;
    auto& trail = node.Add<Trail>("fx/beam", width, time);
    trail.color = color;
    return trail;
}
