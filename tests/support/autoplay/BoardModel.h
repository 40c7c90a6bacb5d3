#pragma once

#include "board/objects/ObjectKind.h"
#include "engine/base/Random.h"

#include <array>
#include <span>
#include <vector>

class BoardObject;
class GameBoard;
struct LevelData;

/// The board's rules without time or pictures, small enough to copy for every move that a player considers.
/// Cells are numbered column by column, like the board's tiles.
class BoardModel {
public:
    static constexpr int SIDE = 11;
    static constexpr int CELL_COUNT = SIDE * SIDE;
    static constexpr std::array<int, 4> SIDE_STEPS{-1, 1, -SIDE, SIDE};
    /// Of an object that has no colour, and of a block that has yet to fall in.
    static constexpr std::int8_t NO_COLOR = BLOCK_COLOR_COUNT;

    struct Piece {
        ObjectKind kind = ObjectKind::BLOCK;
        std::int8_t color = NO_COLOR;
        /// Still to take. An empty cell has none.
        std::int8_t hits = 0;
        /// The number of a part's whole or of a television's group; 1 for a combo that a storm is about to fire.
        std::int8_t group = 0;
        /// A rocket that is horizontal, a television that is on, or a bulb that was lit in this move.
        bool flag = false;

        explicit operator bool() const { return hits > 0; }
        bool Is(ObjectKind wanted) const { return hits > 0 && kind == wanted; }
        bool IsCombo() const { return hits > 0 && kind >= ObjectKind::ROCKET && kind <= ObjectKind::STORM; }
        bool IsFixed() const;
        /// Both are blocks, of one colour.
        bool Matches(const Piece& other) const
        {
            return color == other.color && color != NO_COLOR && kind == ObjectKind::BLOCK && other.kind == kind;
        }
    };

    /// A rack or a clock.
    struct Whole {
        ObjectKind partKind = ObjectKind::CUP_RACK_PART;
        int leftUp = 0;
        int health = 0;
        std::int8_t color = NO_COLOR;
        std::array<std::int8_t, BLOCK_COLOR_COUNT> eggs{};
        int lastFiring = 0;
    };

    /// Cells that a tap would take together.
    struct Group {
        std::array<std::uint8_t, CELL_COUNT> cells;
        int size = 0;

        std::span<const std::uint8_t> Cells() const { return std::span(cells).first(static_cast<std::size_t>(size)); }
    };
    using Marks = std::array<bool, CELL_COUNT>;

    /// A new attempt at the level.
    BoardModel(const LevelData& level, std::uint64_t seed);
    /// What a player sees of a board at rest.
    explicit BoardModel(GameBoard& board);

    static int CellAt(int x, int y) { return x * SIDE + y; }
    const Piece& At(int cell) const { return pieces[cell]; }
    bool IsPlayable(int cell) const { return playable[cell]; }
    bool IsCaged(int cell) const { return caged[cell]; }
    std::span<const Whole> Wholes() const { return std::span(wholes).first(wholeCount); }
    int Wanted(GameObjectiveType type) const { return wanted[static_cast<int>(type)]; }
    int WantedBlocks(int color) const;
    bool IsWon() const;

    /// Gathers and marks the blocks of one colour, or the combos, that hang together with `start`.
    void FindGroup(int start, Marks& marks, Group& group) const;
    /// Calls `visit` with every group whose tap would be a move.
    template <class Visit>
    void ForEachMove(Visit visit) const
    {
        Marks marks{};
        Group group;
        for (int cell = SIDE; cell < CELL_COUNT - SIDE; ++cell) {
            // The first cell of a group has its partner below or to the right.
            const Piece& piece = pieces[cell];
            if (!marks[cell] &&
                (piece.Matches(pieces[cell + 1]) || piece.Matches(pieces[cell + SIDE]) || piece.IsCombo())) {
                FindGroup(cell, marks, group);
                visit(group);
            }
        }
    }

    /// The board after a tap, as far as a player can tell: what falls in has no colour, and chance is a guess.
    BoardModel Foresee(int cell, std::uint64_t guess) const;
    /// Plays a whole move, up to the shuffle that it may call for.
    void Play(int cell);

private:
    static constexpr std::size_t MOST_WHOLES = 16;
    static constexpr std::array<int, 4> SQUARE_STEPS{0, 1, SIDE, SIDE + 1};

    void Begin(const LevelData& level);
    void Place(int cell, ObjectType type);
    Whole& AddWhole(int leftUp, ObjectKind partKind);
    void ReadWhole(int cell, BoardObject& whole);
    void GroupTVs();
    Piece NewBlock();

    void Tap(int cell);
    void ClearBlocks(const Group& group);
    void JoinCombos(const Group& group);
    void HitFromSide(int cell, int color);
    void Hit(int cell, int firing);
    void Damage(int cell);
    Piece Remove(int cell);
    void TakeBlock(int cell);
    void BreakCage(int cell);
    void SwitchOn(Piece& tv);
    void TakeEgg(Whole& rack, int color);
    void Drain(Whole& whole);
    void Collect(GameObjectiveType type);

    void Fire(int cell, Piece combo);
    void FireRocket(int cell, bool horizontal);
    void Blast(int cell, int reach);
    void Sweep();
    void Convert(int color, ObjectKind kind);
    Group BlocksOf(int color) const;

    void Settle();
    void SettleColumn(int x);
    void EndMove();
    void SpreadQuicksand();
    /// 0 when it is hemmed in.
    int QuicksandTarget(int cell);
    void ShuffleIfStuck();

    std::array<Piece, CELL_COUNT> pieces{};
    Marks playable{};
    Marks caged{};
    std::array<Whole, MOST_WHOLES> wholes{};
    std::size_t wholeCount = 0;
    std::array<std::int16_t, GAME_OBJECTIVE_TYPE_COUNT> wanted{};
    std::array<std::int8_t, BLOCK_COLOR_COUNT> colors{};
    int colorCount = 0;
    /// One bit for each column that has lost something since it last settled.
    unsigned looseColumns = 0;
    int firings = 0;
    bool quicksandDestroyed = false;
    bool foreseeing = false;
    Random random;
};
