/*
 * Turns the two ways of being hurt into one step of damage. A group cleared at its side goes
 * through IsHurtBy() and is scheduled as a PLAYER hit, while other hits arrive at OnHit() directly
 * and skip the colour test. Both end in TakeDamage(), which subclasses override to change stage.
 */
#include "board/objects/Obstacle.h"

#include "board/BoardAssets.h"
#include "board/GameBoard.h"

namespace {

using enum ObjectType;

// Both ends of the range are included, and a type that no row covers makes no sound.
struct HitSound {
    ObjectType first;
    ObjectType last;
    FxType sound;
};

/// By the stage that takes the hit. Every row that matches is played.
constexpr HitSound HIT_SOUNDS[] = {
    {OBJECT_WOODEN_BOX_NORMAL, OBJECT_WOODEN_BOX_PURPLE, FxType::GAME_BOX_EXPLOSION},
    {OBJECT_WOODEN_BOX_LOCKED1, OBJECT_WOODEN_BOX_LOCKED1, FxType::CHAINS_HIT},
    {OBJECT_WOODEN_BOX_LOCKED2, OBJECT_WOODEN_BOX_LOCKED2, FxType::CHAINS_BREAK},
    {OBJECT_ICE1, OBJECT_ICE3, FxType::GAME_ICE_EXPLOSION},
    {OBJECT_ICE_BOX, OBJECT_ICE_BOX, FxType::ICE_BOX_CRACK},
    {OBJECT_QUICKSAND, OBJECT_QUICKSAND, FxType::QUICKSAND_EXPLOSION},
    {OBJECT_POISON_BOTTLE, OBJECT_POISON_BOTTLE, FxType::SLIME_BOTTLE_BREAK_1},
    {OBJECT_POISON_BOTTLE, OBJECT_POISON_BOTTLE, FxType::SLIME_BOTTLE_BREAK_2},
    {OBJECT_POISON_SLIME, OBJECT_POISON_SLIME, FxType::SLIME_BREAK},
    {OBJECT_LIGHTBULB_OFF, OBJECT_LIGHTBULB_OFF, FxType::LIGHTBULB_ON},
    {OBJECT_LIGHTBULB_ON, OBJECT_LIGHTBULB_ON, FxType::LIGHBULB_BREAK},
    {OBJECT_TV, OBJECT_TV, FxType::TV_ON},
    {OBJECT_TREE_NORMAL, OBJECT_TREE_PURPLE, FxType::GAME_TREE_EXPLOSION},
    {OBJECT_BEACHBALL, OBJECT_BEACHBALL, FxType::BEACHBALL_EXPLOSION},
    {OBJECT_EGG_CLOSED, OBJECT_EGG_CLOSED, FxType::GAME_EGG_EXPLOSION},
    {OBJECT_EGG_OPENED, OBJECT_EGG_OPENED, FxType::EGG_BIRD_JUMP},
    {OBJECT_PIG, OBJECT_PIG, FxType::GAME_PIG_EXPLOSION},
};

} // namespace

void Obstacle::OnNeighbourCleared(BlockColor color)
{
    if (!IsHurtBy(color)) {
        return;
    }
    PlayHitSound();
    ScheduleHit(0, HitType::PLAYER);
    // A locked box loses a lock and stays on its tile, so no gap opens in the column.
    if (!IsLockedBoxType(Type())) {
        gameBoard->ScheduleFill(0.1, CurrentTile()->ColumnID());
    }
}

void Obstacle::OnHit(HitType hitType, int /*hitID*/)
{
    // The player's own hit was heard when the group was tapped.
    if (hitType != HitType::PLAYER) {
        PlayHitSound();
    }
    // Comes after the sound, which is chosen by Type(): damage may already have moved the object
    // to its next stage.
    TakeDamage();
}

void Obstacle::PlayHitSound() const
{
    for (const HitSound& row : HIT_SOUNDS) {
        if (IsBetween(Type(), row.first, row.last)) {
            PlaySound(row.sound);
        }
    }
}
