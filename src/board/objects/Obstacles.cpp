/*
 * Gives the obstacles their own stages of damage. In most of them TakeDamage() looks at Type(),
 * which is the stage, and either breaks the object or sets the next type. Quicksand and
 * televisions also tell the board, which handles what concerns more than one tile.
 */
#include "board/objects/Obstacles.h"

#include "board/BoardAssets.h"
#include "board/GameBoard.h"
#include "board/effects/BoardParticles.h"

using enum ObjectType;

bool BoardObject_Box::IsHurtBy(BlockColor color) const
{
    // Any colour takes off a lock; the colour counts once the locks are gone.
    return IsLockedBoxType(Type()) || GlobalAssets::BlockMatchesBox(color, Type());
}

void BoardObject_Box::TakeDamage()
{
    if (!IsLockedBoxType(Type())) {
        Break();
        return;
    }
    ShowBreakEffect();
    // A box with two locks takes three hits: LOCKED2 to LOCKED1, then to NORMAL, and the third
    // breaks it.
    SetType(Type() == OBJECT_WOODEN_BOX_LOCKED2 ? OBJECT_WOODEN_BOX_LOCKED1 : OBJECT_WOODEN_BOX_NORMAL);
}

bool BoardObject_Tree::IsHurtBy(BlockColor color) const
{
    // Asked just for groups cleared beside the tree. A combo's hit does not pass through here.
    return GlobalAssets::BlockMatchesTree(color, Type());
}

void BoardObject_Ice::TakeDamage()
{
    if (Type() == OBJECT_ICE3) {
        Break();
        return;
    }
    SetType(Type() == OBJECT_ICE1 ? OBJECT_ICE2 : OBJECT_ICE3);
    ShowBreakEffect();
}

void BoardObject_Quicksand::BuildLook()
{
    using namespace BoardParticles;
    constexpr Color SAND = Color::Hex(0xf0c878);
    creationParticles = AddParticles(GetNode(), {Pulse("fx/square", 1.5f, 0.5f).Solid().In(SAND.WithAlpha(0.6f)),
                                                 Implosion("fx/dot", 18, 1.3f, 0.4f).Solid().In(SAND)});
}

void BoardObject_Quicksand::PlayCreationParticles()
{
    PlayIfBuilt(creationParticles);
}

void BoardObject_Quicksand::TakeDamage()
{
    Break();
    gameBoard->OnQuicksandDestroyed();
}

void BoardObject_Slime::Initialize(ObjectType type)
{
    SetType(type);
    const bool isSlime = type == OBJECT_POISON_SLIME;
    // The slime is taller than its tile.
    bodySpriteRenderer->GetNode().SetLocalPosition({0, isSlime ? 0.086f : 0});
    // Set both ways, because a bottle turns into slime in place and a pooled object may have been
    // slime before.
    ToggleShadow(!isSlime);
}

void BoardObject_Slime::TakeDamage()
{
    if (Type() == OBJECT_POISON_SLIME) {
        Break();
        return;
    }
    ShowBreakEffect();
    Initialize(OBJECT_POISON_SLIME);
    PopIn(0, 0.1f, EaseType::IN_OUT_BACK_LIGHT);
}

void BoardObject_Lightbulb::TakeDamage()
{
    if (Type() == OBJECT_LIGHTBULB_ON) {
        Break();
        return;
    }
    justActivated = true;
    ShowBreakEffect();
    SetType(OBJECT_LIGHTBULB_ON);
}

bool BoardObject_Lightbulb::EndMove()
{
    // A bulb lit in this move uses up its flag here and stays on. If the next move ends without a
    // second hit, the flag is already false and the bulb goes out. An unlit bulb returns before
    // the flag is touched.
    if (Type() != OBJECT_LIGHTBULB_ON || std::exchange(justActivated, false)) {
        return false;
    }
    SetType(OBJECT_LIGHTBULB_OFF);
    return true;
}

void BoardObject_TV::BuildLook()
{
    using namespace BoardParticles;
    constexpr Color SCREEN_LIGHT = Color::Hex(0x9fe8ff);
    switchOnParticles =
        AddParticles(GetNode(), {Flash(2.2f).In(SCREEN_LIGHT), Sparks("fx/zap", 5, 3.5f, 0.5f).In(SCREEN_LIGHT)});
}

void BoardObject_TV::Initialize(ObjectType /*type*/)
{
    SetType(OBJECT_TV);
}

void BoardObject_TV::TakeDamage()
{
    // A further hit does nothing, so a television is reported once.
    if (IsOn()) {
        return;
    }
    SetType(GlobalAssets::GetRandomTVONObjectType());
    Report();
    PlayIfBuilt(switchOnParticles);
    // Told last, when IsOn() is already true for this television.
    gameBoard->OnTVObjectActivated(*this);
}

void BoardObject_OrangeCage::OnHit(HitType /*hitType*/, int /*hitID*/)
{
    Break();
    // The cage is no Obstacle, so it has to play its own sound.
    PlaySound(FxType::ORANGE_CAGE_EXPLOSION);
}
