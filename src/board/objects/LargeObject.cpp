/*
 * Ties a two-by-two object to the four cells that hold its place on the board. Join() links both
 * ways, after which a cell forwards its hits and shakes to the parent, and Collapse() removes them
 * all together. The cells must be joined before anything reaches them, as the forwarding does not
 * test the parent.
 */
#include "board/objects/LargeObject.h"

#include "board/GameBoard.h"

void LargeObject::Join(const Corners& cells)
{
    for (std::size_t corner = 0; corner < cells.size(); ++corner) {
        parts[corner] = cells[corner];
        cells[corner]->parent = this;
    }
    const BoardTile& rightDown = *cells.back()->CurrentTile();
    GetNode().SetPosition((LeftUpTile().position + rightDown.position) / 2.0f);
    SetDepthOfRow(rightDown.yIndex);
}

const BoardTile& LargeObject::LeftUpTile() const
{
    return *parts.front()->CurrentTile();
}

void LargeObject::Collapse()
{
    gameBoard->DestroyBoardObject(*this, true, 0);
    for (LargeObjectPart* part : parts) {
        gameBoard->DestroyBoardObject(*part, false, 0);
    }
    gameBoard->ScheduleFill(0.1, LeftUpTile().ColumnID());
    gameBoard->ScheduleFill(0.1, LeftUpTile().ColumnID() + 1);
}

LargeObjectPart* LargeObjectPart::On(const BoardTile& tile)
{
    // The cast gives null for an empty tile too, not just for another kind.
    return dynamic_cast<LargeObjectPart*>(tile.GetBoardObject());
}

void LargeObjectPart::OnNeighbourCleared(BlockColor color)
{
    parent->OnPartNeighbourCleared(*this, color);
}

void LargeObjectPart::OnHit(HitType hitType, int hitID)
{
    parent->OnPartHit(*this, hitType, hitID);
}

void LargeObjectPart::Shake()
{
    parent->Shake();
}
