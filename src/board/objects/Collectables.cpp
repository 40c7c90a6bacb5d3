/*
 * Defines how birds, cauldrons and eggs give up what they hold. A bird is collected when a move
 * ends at the bottom of its column, a cauldron pays out on each hit that an objective still wants,
 * and an egg takes one blow to open and another to break.
 */
#include "board/objects/Collectables.h"

#include "board/BoardAssets.h"
#include "board/GameBoard.h"
#include "board/effects/BirdEyes.h"
#include "board/effects/BoardParticles.h"
#include "core/util/Log.h"

void BoardObject_Bird::BuildLook()
{
    eyes = bodySpriteRenderer->GetNode().AddChild("Eyes").Add<BirdEyes>();
}

void BoardObject_Bird::Initialize(ObjectType type)
{
    SetType(type);
    if (eyes) {
        eyes->FitTo(type);
    }
}

void BoardObject_Bird::OnMoveCompleted()
{
    if (!GameBoard::IsLastPlayableTileInColumn(*CurrentTile())) {
        return;
    }
    Log::Info(typeid(*this), "IDIZE: {}", NameOf(Type()));
    // A bird that no objective wants stays on its tile.
    if (!Report()) {
        return;
    }
    gameBoard->BlockInputFor(0.5);
    gameBoard->DestroyBoardObject(*this, true, 0);
    // The bird still knows its tile after it has been destroyed, so the column can be read here.
    gameBoard->ScheduleFill(0.2, CurrentTile()->ColumnID());
    PlaySound(FxType::GAME_BIRD_EXPLOSION);
}

void BoardObject_Cauldron::BuildLook()
{
    using namespace BoardParticles;
    constexpr Color BREW = Color::Hex(0xff8fe0);
    circlesPS = AddParticles(GetNode(), {Pulse("fx/ring", 1.8f, 0.45f).In(BREW), Flash(1.6f).In(BREW),
                                         Rising("fx/bubble", 7, 0.3f).Solid().In(BREW)});
    circlesPS->GetNode().SetLocalPosition({0, 0.25f});
}

void BoardObject_Cauldron::OnNeighbourCleared(BlockColor /*color*/)
{
    ScheduleHit(0, HitType::PLAYER);
}

// The cauldron is not destroyed, so it can be hit again and again.
void BoardObject_Cauldron::OnHit(HitType /*hitType*/, int /*hitID*/)
{
    if (Report()) {
        PlayIfBuilt(circlesPS);
        PlaySound(FxType::GAME_CAULDRON_FLY);
    }
}

void BoardObject_Egg::TakeDamage()
{
    if (Type() == ObjectType::OBJECT_EGG_OPENED) {
        Break();
        return;
    }
    // Has to come before the change of type, because the effect is chosen by the current one.
    ShowBreakEffect();
    SetType(ObjectType::OBJECT_EGG_OPENED);
    Shake();
}
