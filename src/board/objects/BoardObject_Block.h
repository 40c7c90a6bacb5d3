#pragma once

#include "board/objects/BoardObject.h"

/// The combo that a block's group would make, which the block shows as a hint.
enum class BlockState { NORMAL, ROCKET, BARREL, STORM };

BlockState BlockStateOfGroup(int size);

/// The coloured block that the player taps.
class BoardObject_Block final : public BoardObject {
public:
    static constexpr ObjectKind KIND = ObjectKind::BLOCK;

    BoardObject_Block() : BoardObject(KIND) {}

    void Initialize(ObjectType type) override;
    BlockColor GetBlockColor() const { return blockColor; }
    void ChangeBlockColor(BlockColor color);
    /// The storm that takes blocks of its colour.
    ObjectType GetStormType() const;
    BlockState GetState() const { return blockState; }
    void SetState(BlockState state);

    /// Lights up, comes to the front and flies into the combo that its group makes.
    void MergeInto(Vec2 position);

    /// A move left over at a win is on its way to turn this block into a combo.
    bool isClaimed = false;

private:
    void BuildLook() override;
    void OnSpawn() override;
    void OnHit(HitType hitType, int hitID) override;

    void ToggleGlow(bool toggle);

    BlockColor blockColor = BlockColor::BLUE;
    BlockState blockState = BlockState::NORMAL;
    Ref<Node> glow;
};
