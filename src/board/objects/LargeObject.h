#pragma once

#include "board/objects/BoardObject.h"

#include <array>

class LargeObjectPart;

/// A clock or a rack. It stands on no tile itself: four unseen corner cells occupy its square and pass their hits on.
class LargeObject : public BoardObject {
public:
    /// Left-up, left-down, right-up, right-down, as in the order of the cells' types.
    using Corners = std::array<LargeObjectPart*, 4>;

    using BoardObject::BoardObject;

    /// Takes its place over the cells.
    void Join(const Corners& cells);
    const BoardTile& LeftUpTile() const;
    /// What is left to collect from it.
    virtual int Health() const = 0;

protected:
    /// Destroys it with its cells, and has its columns filled.
    void Collapse();

private:
    friend class LargeObjectPart;

    virtual void OnPartNeighbourCleared(LargeObjectPart& /*part*/, BlockColor /*color*/) {}
    virtual void OnPartHit(LargeObjectPart& /*part*/, HitType /*hitType*/, int /*hitID*/) {}

    std::array<Ref<LargeObjectPart>, 4> parts;
};

class LargeObjectPart final : public BoardObject {
public:
    using BoardObject::BoardObject;
    using BoardObject::Report;

    /// Null for any other occupant.
    static LargeObjectPart* On(const BoardTile& tile);

    /// Null until the board has joined the cells.
    LargeObject* Parent() const { return parent; }

    void OnNeighbourCleared(BlockColor color) override;
    void OnDestroyAnimation() override {}
    void Shake() override;

private:
    friend class LargeObject;

    void OnSpawn() override { parent = nullptr; }
    void OnHit(HitType hitType, int hitID) override;

    Ref<LargeObject> parent;
};
