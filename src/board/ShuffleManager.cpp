/*
 * Mixes the blocks on the board until a move exists. IsShufflePossible collects the blocks into a
 * shared list, which Permute and ForcePair then work on, so it must come first. A random mix is
 * tried once; if it leaves no pair touching, two blocks are exchanged to make one, and failing
 * that a booster on the board still counts as a move.
 */
#include "board/ShuffleManager.h"

#include "board/BoardAssets.h"
#include "board/GameBoard.h"
#include "board/objects/BoardObject_Block.h"
#include "core/util/Log.h"
#include "core/util/RegisterInstance.h"

namespace {

bool TouchesBlock(const BoardObject_Block* block)
{
    return block->CurrentTile()->HasBlockNeighbour();
}

/// The first other block of the same colour.
BoardObject_Block* FindTwin(const std::vector<BoardObject_Block*>& blocks, const BoardObject_Block* block)
{
    const auto twin = std::ranges::find_if(blocks, [block](const BoardObject_Block* other) {
        return other != block && other->GetBlockColor() == block->GetBlockColor();
    });
    return twin == blocks.end() ? nullptr : *twin;
}

void Send(BoardObject& block, BoardTile& tile)
{
    GameBoard::TransferObject(block, tile, 0.7f, 0, EaseType::IN_OUT_BACK_LIGHT);
}

} // namespace

void ShuffleManager::OnCreated()
{
    RegisterInstance(this);
}

bool ShuffleManager::IsBlockMovePossible() const
{
    return std::ranges::any_of(GameBoard::Instance->PlayableTiles(), &BoardTile::HasSameColorBlockNeighbour);
}

bool ShuffleManager::IsThereComboObject() const
{
    return GameBoard::Instance->GetRemainingBoostersCount() > 0;
}

void ShuffleManager::FetchAllBlocks()
{
    allBlocks.clear();
    for (const BoardTile* tile : GameBoard::Instance->PlayableTiles()) {
        if (BoardObject_Block* block = tile->GetBlock()) {
            allBlocks.push_back(block);
        }
    }
}

// Both conditions are needed: a colour that occurs twice, and two neighbouring cells with blocks
// to put the pair on. As a side effect it refreshes the block list.
bool ShuffleManager::IsShufflePossible()
{
    FetchAllBlocks();
    return std::ranges::any_of(allBlocks, [this](const auto* block) { return FindTwin(allBlocks, block); }) &&
           std::ranges::any_of(allBlocks, TouchesBlock);
}

bool ShuffleManager::Shuffle()
{
    if (!IsShufflePossible()) {
        return allBlocks.size() != 1 && IsThereComboObject();
    }
    Permute();
    StartRoutine(PlayShuffleSound());
    // The order matters, because ForcePair moves blocks: it runs just when the mix left no move.
    return IsBlockMovePossible() || ForcePair() || IsThereComboObject();
}

void ShuffleManager::Permute()
{
    // The tiles are noted and the blocks detached in a first pass, before any block is sent, since
    // a destination may be the old place of a block that has not moved yet. Each tile is given out
    // once, so the same cells stay filled.
    std::vector<BoardTile*> tiles;
    for (BoardObject_Block* block : allBlocks) {
        tiles.push_back(block->CurrentTile());
        block->Unparent();
    }
    Random::Rules().Shuffle(tiles);
    for (std::size_t index = 0; index < tiles.size(); ++index) {
        Send(*allBlocks[index], *tiles[index]);
    }
}

// Brings a twin next to an anchor by exchanging it with the anchor's neighbour. With red on A,
// blue beside it on B and the second red on C, blue goes to C and the second red to B. No equal
// colours touch when this is called, so the neighbour is never the twin itself.
bool ShuffleManager::ForcePair()
{
    for (BoardObject_Block* anchor : allBlocks) {
        BoardObject_Block* partner = FindTwin(allBlocks, anchor);
        if (!partner) {
            continue;
        }
        Log::Info(typeid(*this), "Connection target: {} and {}", anchor->ObjectUID(), partner->ObjectUID());
        // An anchor with no block beside it changes roles with its twin. If neither has a
        // neighbour, the loop goes on to the next block.
        if (!TouchesBlock(anchor)) {
            std::swap(anchor, partner);
        }
        if (BoardTile* beside = anchor->CurrentTile()->GetRandomNeighbour(BoardTile::HoldsBlock)) {
            BoardTile& vacated = *partner->CurrentTile();
            // The twin lets go of its tile first, and the neighbour then leaves before the twin
            // arrives, so a tile does not have to hold two blocks.
            partner->Unparent();
            Send(*beside->GetBlock(), vacated);
            Send(*partner, *beside);
            return true;
        }
    }
    return false;
}

Routine ShuffleManager::PlayShuffleSound()
{
    co_await Wait::Seconds(0.4);
    PlaySound(FxType::GAME_SHUFFLE);
}
