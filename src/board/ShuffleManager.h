#pragma once

#include "engine/Core.h"

class BoardObject_Block;

/// Rearranges the blocks when no two of one colour touch.
class ShuffleManager : public Component {
public:
    static inline Ref<ShuffleManager> Instance;

    bool IsBlockMovePossible() const;
    bool IsThereComboObject() const;
    /// Whether two blocks share a colour, and two blocks touch.
    bool IsShufflePossible();
    /// True when the player has something to tap afterwards.
    bool Shuffle();

private:
    void OnCreated() override;

    void FetchAllBlocks();
    void Permute();
    /// Swaps two blocks so that a pair touches. False if no swap can.
    bool ForcePair();
    Routine PlayShuffleSound();

    /// Valid only within one call.
    std::vector<BoardObject_Block*> allBlocks;
};
