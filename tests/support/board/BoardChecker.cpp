/*
 * Inspects a live game board and reports each broken rule as a line of text.
 * BoardChecker::Problems runs one Inspection, which goes from tiles to their objects, then from
 * the objects in play back to their tiles, and finally compares the objectives with what the board
 * holds. The two directions catch different faults: a tile with a bad object, and an object that
 * no tile knows. IsAtRest tells when to look, since a board in motion breaks several of these
 * rules.
 */
#include "support/board/BoardChecker.h"

#include "board/BoardAssets.h"
#include "board/GameBoard.h"
#include "board/objects/BoardObject_Block.h"
#include "board/objects/BoardObject_Clock.h"
#include "board/objects/ComboBoardObject.h"
#include "board/objects/Obstacles.h"
#include "level/data/LevelData.h"

#include <fmt/format.h>

namespace {

// A share of a tile's size for positions, and an absolute difference for scales.
constexpr float TOLERANCE = 0.01f;

bool IsBelowFixedObject(GameBoard& board, const BoardTile& tile)
{
    // The nearest object above decides. If it could move, it should have fallen into the gap; with
    // nothing above, new blocks should have filled it.
    for (int y = tile.yIndex - 1; y >= 0; --y) {
        if (const BoardObject* above = board.TileAt(tile.xIndex, y).GetBoardObject()) {
            return above->IsImmovable();
        }
    }
    return false;
}

/// What the object still has to give to its objective.
int UnitsLeft(BoardObject& object)
{
    if (const auto* large = dynamic_cast<const LargeObject*>(&object)) {
        // A clock counts as one however much health it has left, while a rack counts each cup or
        // egg.
        return object.Kind() == ObjectKind::CLOCK ? 1 : large->Health();
    }
    const auto* tv = object.As<BoardObject_TV>();
    // The condition covers both tests before the question mark. A part gives 0 because its whole
    // is counted already, and a television that is on has been collected.
    return dynamic_cast<const LargeObjectPart*>(&object) || (tv && tv->IsOn()) ? 0 : 1;
}

class Inspection {
public:
    explicit Inspection(GameBoard& board) : board(board), objects(board.ObjectsInPlay()) {}

    std::vector<std::string> Run()
    {
        for (BoardTile& tile : board.Tiles()) {
            CheckTile(tile);
            CheckMarks(tile);
        }
        for (BoardObject* object : objects) {
            CheckObject(*object);
        }
        for (const GameObjective& objective : board.Level().objectives) {
            CheckObjective(objective);
        }
        // Moves the list out, so an Inspection is good for one run.
        return std::move(problems);
    }

private:
    void Expect(bool holds, const BoardTile& tile, std::string_view fault)
    {
        if (!holds) {
            problems.push_back(fmt::format("tile {}, {}: {}", tile.xIndex, tile.yIndex, fault));
        }
    }

    void CheckTile(const BoardTile& tile)
    {
        // The cage is checked before the early return below, so one over an empty tile is checked
        // too.
        if (const BoardObject* cage = tile.orangeCage) {
            CheckStanding(*cage, tile);
        }
        const BoardObject* object = tile.GetBoardObject();
        if (!object) {
            Expect(!tile.isPlayableTile || IsBelowFixedObject(board, tile), tile, "empty, under nothing fixed");
            return;
        }
        CheckStanding(*object, tile);
        // A bird with no playable tile below it should have been collected.
        Expect(object->Kind() != ObjectKind::BIRD || tile.playableNeighbourBelow, tile, "a bird rests on the floor");
        if (const LargeObjectPart* part = LargeObjectPart::On(tile)) {
            Expect(part->Parent() && !part->Parent()->IsDead(), tile, "a corner without its whole");
        }
    }

    void CheckStanding(const BoardObject& object, const BoardTile& tile)
    {
        Expect(tile.isPlayableTile, tile, "occupied but not playable");
        Expect(!object.IsDead() && object.IsSpawned(), tile, "holds a dead object");
        Expect(object.CurrentTile() == &tile, tile, "its object stands elsewhere");
        Expect(object.GetNode().IsActive() &&
                   glm::distance(object.GetNode().Position(), tile.position) < TOLERANCE * TileSize(),
               tile, "its object is not drawn there");
        Expect(glm::distance(object.ScaleContainer().Scale(), Vec2(1)) < TOLERANCE, tile, "its object is out of scale");
    }

    // Starts from every tile, so a group of three is checked three times and a fault in it can be
    // reported as often.
    void CheckMarks(BoardTile& start)
    {
        chain.FindChain(start);
        for (const BoardTile* tile : chain.Tiles()) {
            // The hint on a block must show the combo that its whole group would make, so all
            // tiles of a chain are held to the same state.
            Expect(tile->GetBlock()->GetState() == BlockStateOfGroup(chain.Length()), *tile, "shows the wrong hint");
        }
        chain.FindComboChain(start);
        for (const BoardTile* tile : chain.Tiles()) {
            Expect(tile->GetComboObject()->HasComboGlow() == (chain.Length() > 1), *tile, "has the wrong glow");
        }
    }

    void CheckObject(BoardObject& object)
    {
        const auto* large = dynamic_cast<const LargeObject*>(&object);
        // A large object is looked up by its upper left tile, and its part there must point back
        // to it. Any other object must be its tile's object or its cage.
        const BoardTile& tile = large ? large->LeftUpTile() : *object.CurrentTile();
        const LargeObjectPart* part = LargeObjectPart::On(tile);
        const bool stands = large ? part && part->Parent() == large
                                  : tile.GetBoardObject() == &object || tile.orangeCage.Get() == &object;
        // The text is put together only for a fault, not for every object.
        if (!stands) {
            Expect(false, tile, fmt::format("{} is neither on the board nor in the pool", NameOf(object.Type())));
        }
    }

    void CheckObjective(const GameObjective& objective)
    {
        // Blocks keep falling in, and cauldrons never leave.
        if (objective.type <= GameObjectiveType::OBJECTIVE_BLOCK_YELLOW ||
            objective.type == GameObjectiveType::OBJECTIVE_CAULDRON) {
            return;
        }
        int units = 0;
        for (BoardObject* object : objects) {
            // The sum must match exactly. Two cup racks with 9 and 4 cups left give 13, and their
            // parts add nothing.
            units += ObjectiveOf(object->Type()) == objective.type ? UnitsLeft(*object) : 0;
        }
        if (units != objective.count) {
            problems.push_back(
                fmt::format("{} wants {}, but the board holds {}", NameOf(objective.type), objective.count, units));
        }
    }

    GameBoard& board;
    std::vector<BoardObject*> objects;
    TileChain chain;
    std::vector<std::string> problems;
};

bool AwaitsIcons(const GameObjective& objective)
{
    // The count drops before the number on display does, so a higher visual count means that the
    // display has yet to catch up.
    return objective.visualCount > objective.count;
}

bool AwaitsBlocks(BoardObject* object)
{
    const auto* clock = object->As<BoardObject_Clock>();
    // A clock's shown health can lag behind its real health in the same way.
    return clock && clock->VisualHealth() != clock->Health();
}

} // namespace

bool BoardChecker::IsAtRest(const GameBoard& board)
{
    // A board that is no longer busy may still have counters to update, so all three conditions
    // have to hold.
    return !board.IsBusy() && std::ranges::none_of(board.Level().objectives, AwaitsIcons) &&
           std::ranges::none_of(board.ObjectsInPlay(), AwaitsBlocks);
}

std::vector<std::string> BoardChecker::Problems(GameBoard& board)
{
    // Call it on a board at rest: an object that is still falling would fail the position check.
    return Inspection(board).Run();
}
