/*
 * Chooses the next tap from a model of the board, without touching the game. An unskilled player
 * picks at random among the cells that can be tapped. A skilled one foresees the board after each
 * candidate tap and takes the one with the highest value: the worth of the moves it offers, less
 * the work still to be done. The random source also feeds the foresight and breaks ties.
 */
#include "support/autoplay/AutoPlayer.h"

#include "board/objects/BoardObject_Block.h"

namespace {

using enum ObjectKind;
using Piece = BoardModel::Piece;

constexpr int SIDE = BoardModel::SIDE;

// Everything is valued in hits on a plain obstacle.
constexpr float WIN = 1000;
constexpr float WANTED_BLOCK = 0.4f;
constexpr float CELL_UNDER_BIRD = 0.7f;
constexpr float ROCKET_WORTH = 1.8f;
constexpr float BARREL_WORTH = 2.2f;
constexpr float STORM_WORTH = 4.5f;
/// Touching combos are worth this much more than apart.
constexpr float JOINED_FACTOR = 2;
/// A group is worth this share of the combo that it would make.
constexpr float UNMADE_SHARE = 0.55f;
/// A combo is worth this share of the work in its line of fire.
constexpr float AIM_SHARE = 0.3f;
constexpr float GROUPED_BLOCK = 0.03f;
/// With fewer moves or less work left, there is ever less point in saving up.
constexpr float PATIENT_MOVES = 5;
constexpr float PATIENT_WORK = 8;

// The hits that a piece is reckoned to cost. Layered kinds count what they have left, and others
// have a fixed estimate. Kinds that aren't listed, such as plain blocks and combos, are no work in
// themselves.
float WorkOf(const Piece& piece)
{
    switch (piece.kind) {
    case BOX: return piece.color == BoardModel::NO_COLOR ? piece.hits : 1.6f;
    case TREE: return 1.6f;
    case PIG:
    case ICE_BOX: return 3;
    case QUICKSAND: return 1.2f;
    case LIGHTBULB: return piece.hits == 2 ? 2.2f : 1.5f;
    case TV: return piece.flag ? 0 : 1;
    case ICE:
    case SLIME:
    case EGG:
    case BEACH_BALL: return piece.hits;
    default: return 0;
    }
}

float WorkOf(const BoardModel::Whole& whole)
{
    // The cost is per point of health: a clock with 5 left is 2 of work, an egg rack with 5 left
    // is 9.
    const float each = whole.partKind == CLOCK_PART ? WANTED_BLOCK : whole.partKind == EGG_RACK_PART ? 1.8f : 1;
    return each * static_cast<float>(whole.health);
}

float WorthOfCombo(ObjectKind kind)
{
    return kind == ROCKET ? ROCKET_WORTH : kind == BARREL ? BARREL_WORTH : STORM_WORTH;
}

float WorthOfBlocks(int count)
{
    // A group big enough for a rocket is worth 0.55 * 1.8 = 0.99. Below that the worth grows with
    // the square of the size, so that gathering blocks pays: a pair gives 0.06, and four together,
    // if they make no combo yet, 0.36 against 0.12 for two pairs.
    switch (BlockStateOfGroup(count)) {
    case BlockState::ROCKET: return UNMADE_SHARE * ROCKET_WORTH;
    case BlockState::BARREL: return UNMADE_SHARE * BARREL_WORTH;
    case BlockState::STORM: return UNMADE_SHARE * STORM_WORTH;
    default: return GROUPED_BLOCK * static_cast<float>(count * (count - 1));
    }
}

/// How good a board is for the player.
class Appraisal {
public:
    explicit Appraisal(const BoardModel& board) : board(board)
    {
        // The outermost cells are left out, so their entries in cellWork stay zero. The columns
        // must be weighed before Value is called, which reads both the cell values and the total.
        for (int x = 1; x < SIDE - 1; ++x) {
            WeighColumn(x);
        }
        for (const BoardModel::Whole& whole : board.Wholes()) {
            work += WorkOf(whole);
        }
        for (int color = 0; color < BLOCK_COLOR_COUNT; ++color) {
            work += WANTED_BLOCK * static_cast<float>(board.WantedBlocks(color));
        }
        work += static_cast<float>(board.Wanted(GameObjectiveType::OBJECTIVE_CAULDRON));
    }

    float Value(int movesLeft) const
    {
        float prospects = 0;
        board.ForEachMove([&](const BoardModel::Group& group) { prospects += WorthOf(group); });
        // The smallest ratio decides how much the prospects count. With 2 moves and 20 of work
        // left it is 2 / 5 = 0.4; with no moves or no work left it is 0, and only the work remains
        // in the value.
        const float patience = std::min({1.0f, static_cast<float>(movesLeft) / PATIENT_MOVES, work / PATIENT_WORK});
        return patience * prospects - work;
    }

private:
    void WeighColumn(int x)
    {
        bool underBird = false;
        for (int y = 1; y < SIDE - 1; ++y) {
            const int cell = BoardModel::CellAt(x, y);
            const Piece& piece = board.At(cell);
            // A bird costs 1, and each piece at a higher y in its column another 0.7 on top of its
            // own work. A bird at y 3 with plain blocks at 4 and 5 thus adds 2.4. The flag is
            // raised after the cell is weighed, so that a bird isn't charged for itself.
            cellWork[cell] = (piece.kind == BLOCK ? 0 : WorkOf(piece)) + (board.IsCaged(cell) ? 1.0f : 0) +
                             (underBird && piece ? CELL_UNDER_BIRD : 0) + (piece.Is(BIRD) ? 1.0f : 0);
            underBird |= piece.Is(BIRD);
            work += cellWork[cell];
        }
    }

    float WorthOf(const BoardModel::Group& group) const
    {
        // The first cell stands for the whole group, which is either all blocks or all combos.
        if (!board.At(group.cells[0]).IsCombo()) {
            return WorthOfBlocks(group.size);
        }
        float worth = 0;
        for (const int cell : group.Cells()) {
            worth += WorthOfCombo(board.At(cell).kind);
        }
        // Only two of them count towards what they make together.
        const float pair = 2 * worth / static_cast<float>(group.size);
        // Two touching rockets give 2 * 3.6 = 7.2, against 3.6 before what they aim at is counted
        // if they lie apart. Three give 7.2 as well, since the average is taken for two. Only a
        // lone combo is credited with the work in its reach.
        return group.size > 1 ? JOINED_FACTOR * pair : worth + AIM_SHARE * WorkInReach(group.cells[0]);
    }

    float WorkInReach(int cell) const
    {
        const Piece& combo = board.At(cell);
        float sum = 0;
        // A rocket sweeps its row when its flag is set, or else its column. For a barrel, steps 0
        // to 8 become offsets from -1 to 1 in x and y, the square around it; these nine cells fill
        // the loop exactly when SIDE - 2 is 9. A storm ends the loop at once and adds nothing.
        for (int step = 0; step < SIDE - 2 && combo.kind != STORM; ++step) {
            const int inLine =
                combo.flag ? BoardModel::CellAt(step + 1, cell % SIDE) : BoardModel::CellAt(cell / SIDE, step + 1);
            sum += cellWork[combo.kind == ROCKET ? inLine : cell + BoardModel::CellAt(step / 3 - 1, step % 3 - 1)];
        }
        return sum;
    }

    const BoardModel& board;
    std::array<float, BoardModel::CELL_COUNT> cellWork{};
    float work = 0;
};

} // namespace

std::optional<int> AutoPlayer::Choose(const BoardModel& board, int movesLeft)
{
    return skill == Skill::Skilled ? ChooseBest(board, movesLeft) : ChooseAny(board);
}

std::optional<int> AutoPlayer::ChooseAny(const BoardModel& board)
{
    std::vector<int> cells;
    // Cells are collected rather than groups, so a group of six has six entries to a pair's two.
    // An empty list means that no move exists, and gives no choice.
    board.ForEachMove(
        [&](const BoardModel::Group& group) { std::ranges::copy(group.Cells(), std::back_inserter(cells)); });
    return cells.empty() ? std::nullopt : std::optional(random.Pick(cells));
}

std::optional<int> AutoPlayer::ChooseBest(const BoardModel& board, int movesLeft)
{
    constexpr float TIE_BREAK = 0.01f;
    constexpr int MOST_PLACES_TRIED = 6;
    // Drawn once, so that all candidates are foreseen with the same guess and differ by the tap
    // alone.
    const std::uint64_t guess = random.Next();
    std::optional<int> best;
    float bestValue = 0;
    board.ForEachMove([&](const BoardModel::Group& group) {
        // Where the tap lands matters only when it leaves a combo there or fires from there.
        const bool placeMatters =
            board.At(group.cells[0]).IsCombo() || BlockStateOfGroup(group.size) != BlockState::NORMAL;
        // An ordinary group is tried at its first cell only, because the stride is its whole size.
        // Otherwise at most six places are tried: a group of 6 has stride 1 and all its cells
        // tried, one of 7 has stride 2 and is tried at 0, 2, 4 and 6.
        const int stride = placeMatters ? 1 + (group.size - 1) / MOST_PLACES_TRIED : group.size;
        for (int place = 0; place < group.size; place += stride) {
            const int cell = group.cells[place];
            const BoardModel after = board.Foresee(cell, guess);
            // A won board gets a fixed value in place of an appraisal. Others are appraised with
            // one move fewer, the one that the tap uses up.
            const float value =
                (after.IsWon() ? WIN : Appraisal(after).Value(movesLeft - 1)) + TIE_BREAK * random.Value();
            // Values are often negative, as the work is subtracted, so the first candidate is
            // taken whatever its value.
            if (!best || value > bestValue) {
                best = cell;
                bestValue = value;
            }
        }
    });
    return best;
}
