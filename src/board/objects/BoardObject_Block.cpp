/*
 * Handles a coloured block's colour, hint, flight into a combo and end. BlockStateOfGroup turns
 * the size of a group into a state, and SetState shows that state as a picture. Initialize and
 * ChangeBlockColor go back to the plain look, so the hint has to be set again after them.
 */
#include "board/objects/BoardObject_Block.h"

#include "board/BoardAssets.h"
#include "board/GameBoard.h"
#include "level/data/Scores.h"

// Tested from the largest down: 5 and 6 give a rocket, 7 and 8 a barrel, 9 and more a storm.
BlockState BlockStateOfGroup(int size)
{
    if (size >= 9) {
        return BlockState::STORM;
    }
    if (size >= 7) {
        return BlockState::BARREL;
    }
    return size >= 5 ? BlockState::ROCKET : BlockState::NORMAL;
}

void BoardObject_Block::BuildLook()
{
    glow = AddPicture(*scaleContainer, PictureOf(ObjectType::OBJECT_BLOCK_GLOW), 1.65f).GetNode();
    glow->depth = 0.3f;
}

void BoardObject_Block::OnSpawn()
{
    isClaimed = false;
    ToggleGlow(false);
}

void BoardObject_Block::Initialize(ObjectType type)
{
    blockColor = GlobalAssets::GetBlockColorByBlockType(type);
    blockState = BlockState::NORMAL;
    // Stores the plain type of the colour, which SetState counts from.
    SetType(GlobalAssets::GetBlockTypeByBlockColor(blockColor));
}

void BoardObject_Block::ChangeBlockColor(BlockColor color)
{
    Initialize(GlobalAssets::GetBlockTypeByBlockColor(color));
}

ObjectType BoardObject_Block::GetStormType() const
{
    return GlobalAssets::GetStormObjectTypeByBlockType(Type());
}

void BoardObject_Block::SetState(BlockState state)
{
    // An unchanged state costs no new picture. BARREL shows the picture two after the plain one.
    // SetPicture leaves Type() alone, so the steps do not add up from one state to the next.
    if (std::exchange(blockState, state) != state) {
        // Each colour's hint pictures follow its plain one, in the order of the states.
        SetPicture(static_cast<ObjectType>(static_cast<int>(Type()) + static_cast<int>(state)));
    }
}

void BoardObject_Block::ToggleGlow(bool toggle)
{
    if (glow) {
        glow->SetActive(toggle);
    }
}

void BoardObject_Block::MergeInto(Vec2 position)
{
    ToggleGlow(true);
    // Waits out the 0.3 of the flight below, so the block shrinks only once it has arrived.
    ScaleTo(0, 0.1f, 0.3f, EaseType::NORMAL);
    MoveTo(position, 0.3f, 0, EaseType::IN_OUT_BACK_HIGH);
    scaleContainer->depth = GlobalAssets::OBJECTS_DEFAULT_Z_POS - 1;
}

void BoardObject_Block::OnHit(HitType hitType, int /*hitID*/)
{
    const bool fliesToClock = gameBoard->ReportBlock(Type(), *CurrentTile());
    // A block that flies to a clock leaves without its break effect. It scores all the same.
    gameBoard->DestroyBoardObject(*this, !fliesToClock, 0);
    if (hitType == HitType::USER_POWER) {
        PlaySound(FxType::BLOCK_BREAK_PLAYER);
    }
    gameBoard->Referee().AddScore(Scores::SCORE_BLOCK);
}
