#pragma once

#include "board/objects/LargeObject.h"
#include "core/audio/FxType.h"

#include <span>

/// A booth whose items are knocked out one by one. It falls apart with the last.
class Rack : public LargeObject {
public:
    using LargeObject::LargeObject;

    int Health() const final;

protected:
    struct Item {
        Ref<SpriteRenderer> picture;
        bool isPresent = false;
    };

    /// Puts an item at each place, in world units from the middle. Later ones stand in front.
    void Stock(std::span<const Vec2> places);
    /// The items that are left jump when there are at least `fewestToJump` of them.
    void KnockOut(Item& item, LargeObjectPart& part, FxType itemSound, FxType rackSound, int fewestToJump);

    std::vector<Item> items;

private:
    void Jump(Node& item);
};

/// Holds nine cups, and loses one for every hit on any of its cells.
class BoardObject_Cup_Rack final : public Rack {
public:
    static constexpr ObjectKind KIND = ObjectKind::CUP_RACK;

    BoardObject_Cup_Rack() : Rack(KIND) {}

    void Initialize(ObjectType type) override;

private:
    void OnPartNeighbourCleared(LargeObjectPart& part, BlockColor color) override;
    void OnPartHit(LargeObjectPart& part, HitType hitType, int hitID) override;
};

/// Holds coloured eggs. A group takes an egg of its own colour; one firing of a combo or a power takes any one egg.
class BoardObject_Egg_Rack final : public Rack {
public:
    static constexpr ObjectKind KIND = ObjectKind::EGG_RACK;

    BoardObject_Egg_Rack() : Rack(KIND) {}

    /// Five eggs of one colour or, without a colour, one egg for each of the level's.
    void LayEggs(std::optional<BlockColor> singleColor);
    bool HoldsEgg(BlockColor color) const;

private:
    void OnPartNeighbourCleared(LargeObjectPart& part, BlockColor color) override;
    void OnPartHit(LargeObjectPart& part, HitType hitType, int hitID) override;

    /// The indices of the eggs that are left, of one colour or of any.
    std::vector<std::size_t> EggsLeft(std::optional<BlockColor> color) const;

    std::array<BlockColor, 5> eggColors{};
    BlockColor storedHitColor = BlockColor::BLUE;
    std::vector<int> hitIDs;
};
