/*
 * Plays out a tap on the model. Tap finds the group, then clears blocks, joins combos or fires a
 * single one; afterwards Settle lets the columns fall and EndMove gives quicksand and bulbs their
 * turn. Effects reach obstacles by two ways: HitFromSide for neighbours of cleared blocks, and Hit
 * for cells struck by a combo, which may fire further combos in turn. Remove marks the column as
 * loose and Collect lowers the objectives, so a new effect should go through both.
 */
#include "board/objects/BoardObject_Block.h"
#include "support/autoplay/BoardModel.h"
#include "support/board/ColorSets.h"

namespace {

using enum GameObjectiveType;
using enum ObjectKind;

constexpr int BARREL_REACH = 1;
constexpr int DOUBLE_BARREL_REACH = 3;

GameObjectiveType ObjectiveOfObstacle(const BoardModel::Piece& piece)
{
    if (piece.kind == BOX) {
        return piece.color == BoardModel::NO_COLOR ? OBJECTIVE_BOX : OBJECTIVE_BOX_COLOR;
    }
    // Throws if the kind has no objective, so kinds that Damage sends here need one in their
    // traits.
    return TraitsOf(piece.kind).objective.value();
}

} // namespace

void BoardModel::Tap(int cell)
{
    Marks marks{};
    Group group;
    FindGroup(cell, marks, group);
    if (!pieces[cell].IsCombo()) {
        ClearBlocks(group);
    } else if (group.size > 1) {
        JoinCombos(group);
    } else {
        Hit(cell, 0);
    }
    // Quicksand must spread over the refilled board, so the columns settle before the move ends.
    Settle();
    EndMove();
}

void BoardModel::ClearBlocks(const Group& group)
{
    const int tapped = group.cells[0];
    const std::int8_t color = pieces[tapped].color;
    Marks touched{};
    for (const int cell : group.Cells()) {
        for (const int step : SIDE_STEPS) {
            // A cell is hit once per tap, however many cleared blocks it borders: a box between
            // two of them loses one hit, not two. A rack covers four cells, though, and can be
            // touched at more than one.
            if (!std::exchange(touched[cell + step], true)) {
                HitFromSide(cell + step, color);
            }
        }
        TakeBlock(cell);
    }
    // The new combo goes in after the blocks are taken, or TakeBlock would remove it again. Its
    // column is already marked as loose, so it falls with the rest.
    switch (BlockStateOfGroup(group.size)) {
    case BlockState::NORMAL: break;
    case BlockState::ROCKET: pieces[tapped] = {.kind = ROCKET, .hits = 1, .flag = random.Range(0, 2) == 0}; break;
    case BlockState::BARREL: pieces[tapped] = {.kind = BARREL, .hits = 1}; break;
    case BlockState::STORM: pieces[tapped] = {.kind = STORM, .color = color, .hits = 1}; break;
    }
}

void BoardModel::JoinCombos(const Group& group)
{
    const int tapped = group.cells[0];
    int storms = 0;
    int barrels = 0;
    int stormColor = NO_COLOR;
    for (const int cell : group.Cells()) {
        const Piece combo = Remove(cell);
        BreakCage(cell);
        barrels += combo.kind == BARREL ? 1 : 0;
        // With several storms the colour no longer matters, so the first one's is enough.
        if (combo.kind == STORM && ++storms == 1) {
            stormColor = combo.color;
        }
    }
    // The combos are gone by now and the gaps refill first, so the joint effect strikes the new
    // blocks as well.
    Settle();
    if (storms > 1) {
        Sweep();
    } else if (storms == 1) {
        Convert(stormColor, barrels > 0 ? BARREL : ROCKET);
    } else if (barrels > 1) {
        Blast(tapped, DOUBLE_BARREL_REACH);
    } else {
        // Two rockets clear one row and one column. With a barrel, offsets -1 to 1 make it three
        // of each: a tap on cell 60, at 5, 5, clears rows 4 to 6 and columns 4 to 6.
        for (int offset = -barrels; offset <= barrels; ++offset) {
            FireRocket(tapped + offset, true);
            FireRocket(tapped + offset * SIDE, false);
        }
    }
}

void BoardModel::HitFromSide(int cell, int color)
{
    const Piece& piece = pieces[cell];
    // Blocks and combos come up to STORM in the order of kinds and ignore their neighbours. Pigs
    // and ice boxes ignore them too, but Hit can still damage them.
    if (!piece || piece.kind <= STORM || piece.kind == PIG || piece.kind == ICE_BOX) {
        return;
    }
    if (piece.kind == EGG_RACK_PART) {
        TakeEgg(wholes[piece.group], color);
    } else if (piece.color == NO_COLOR || piece.color == color) {
        Damage(cell);
    }
}

void BoardModel::Hit(int cell, int firing)
{
    // A copy, because the calls below empty the cell.
    const Piece piece = pieces[cell];
    if (piece.Is(BLOCK)) {
        TakeBlock(cell);
    } else if (piece.IsCombo()) {
        BreakCage(cell);
        // The combo leaves the board before it fires. Otherwise two combos in each other's reach
        // would set each other off without end.
        Fire(cell, Remove(cell));
    } else if (piece.Is(EGG_RACK_PART)) {
        // One rocket or blast can strike several parts of a rack but takes a single egg for them.
        // Firings count from 1, so the first differs from the initial 0. The egg comes from the
        // colour with the most left.
        if (Whole& rack = wholes[piece.group]; std::exchange(rack.lastFiring, firing) != firing) {
            TakeEgg(rack, static_cast<int>(std::ranges::max_element(rack.eggs) - rack.eggs.begin()));
        }
    } else if (piece) {
        Damage(cell);
    }
}

void BoardModel::Damage(int cell)
{
    Piece& piece = pieces[cell];
    switch (piece.kind) {
    case BIRD:
    case CLOCK_PART: break;
    // A cauldron loses no hits and stays on the board, so it can give again and again.
    case CAULDRON: Collect(OBJECTIVE_CAULDRON); break;
    case TV: SwitchOn(piece); break;
    case CUP_RACK_PART:
        Collect(OBJECTIVE_RACK_CUP);
        Drain(wholes[piece.group]);
        break;
    default:
        quicksandDestroyed |= piece.kind == QUICKSAND;
        // For a bulb this means lit in this move; EndMove reads and clears it.
        piece.flag = true;
        if (--piece.hits == 0) {
            // Remove hands back the old piece, whose kind and colour still decide the objective.
            Collect(ObjectiveOfObstacle(Remove(cell)));
        }
    }
}

BoardModel::Piece BoardModel::Remove(int cell)
{
    looseColumns |= 1U << (cell / SIDE);
    return std::exchange(pieces[cell], {});
}

void BoardModel::TakeBlock(int cell)
{
    const int color = Remove(cell).color;
    BreakCage(cell);
    // A foreseen block of unknown colour counts for no objective and no clock.
    if (color == NO_COLOR) {
        return;
    }
    Collect(ColorSetOf(static_cast<BlockColor>(color)).objective);
    for (Whole& clock : std::span(wholes).first(wholeCount)) {
        // One block drains one clock, the first of its colour that still runs. Racks have no
        // colour and so are passed over.
        if (clock.color == color && clock.health > 0) {
            Drain(clock);
            return;
        }
    }
}

void BoardModel::BreakCage(int cell)
{
    if (std::exchange(caged[cell], false)) {
        Collect(OBJECTIVE_ORANGE_CAGE);
    }
}

void BoardModel::SwitchOn(Piece& tv)
{
    if (std::exchange(tv.flag, true)) {
        return;
    }
    Collect(OBJECTIVE_TV);
    // The group number is copied, because tv refers to a piece that the loop below empties.
    const auto inGroup = [group = tv.group](const Piece& piece) { return piece.Is(TV) && piece.group == group; };
    // The televisions stay until the last of their group is on, then they all leave together.
    if (std::ranges::any_of(pieces, [&](const Piece& piece) { return inGroup(piece) && !piece.flag; })) {
        return;
    }
    for (int cell = 0; cell < CELL_COUNT; ++cell) {
        if (inGroup(pieces[cell])) {
            Remove(cell);
        }
    }
}

void BoardModel::TakeEgg(Whole& rack, int color)
{
    if (rack.eggs[color] > 0) {
        --rack.eggs[color];
        Collect(OBJECTIVE_RACK_EGG);
        Drain(rack);
    }
}

void BoardModel::Drain(Whole& whole)
{
    // At zero the whole leaves with its four cells. Cups and eggs were collected one by one by the
    // callers, while a clock counts once, here.
    if (--whole.health > 0) {
        return;
    }
    if (whole.partKind == CLOCK_PART) {
        Collect(OBJECTIVE_CLOCK);
    }
    for (const int step : SQUARE_STEPS) {
        Remove(whole.leftUp + step);
    }
}

void BoardModel::Collect(GameObjectiveType type)
{
    if (Wanted(type) > 0) {
        --wanted[static_cast<int>(type)];
    }
}

void BoardModel::Fire(int cell, Piece combo)
{
    if (combo.kind == ROCKET) {
        FireRocket(cell, combo.flag);
    } else if (combo.kind == BARREL) {
        Blast(cell, BARREL_REACH);
    } else {
        // The blocks are listed before the first is taken. They go without hitting their
        // neighbours, unlike the blocks of a tapped group.
        std::ranges::for_each(BlocksOf(combo.color).Cells(), [this](int block) { TakeBlock(block); });
    }
}

void BoardModel::FireRocket(int cell, bool horizontal)
{
    const int firing = ++firings;
    for (int along = 1; along < SIDE - 1; ++along) {
        Hit(horizontal ? CellAt(along, cell % SIDE) : CellAt(cell / SIDE, along), firing);
    }
}

void BoardModel::Blast(int cell, int reach)
{
    const int firing = ++firings;
    // Clamped to the grid: reach 3 around 1, 5 covers x from 0 to 4 and y from 2 to 8.
    for (int x = std::max(0, cell / SIDE - reach); x <= std::min(SIDE - 1, cell / SIDE + reach); ++x) {
        for (int y = std::max(0, cell % SIDE - reach); y <= std::min(SIDE - 1, cell % SIDE + reach); ++y) {
            Hit(CellAt(x, y), firing);
        }
    }
}

void BoardModel::Sweep()
{
    const int firing = ++firings;
    for (int cell = 0; cell < CELL_COUNT; ++cell) {
        // Combos are removed without firing, so the sweep strikes each cell once. One firing
        // number for the whole board means one egg from each rack.
        if (pieces[cell].IsCombo()) {
            BreakCage(cell);
            Remove(cell);
        }
        Hit(cell, firing);
    }
}

void BoardModel::Convert(int color, ObjectKind kind)
{
    const Group blocks = BlocksOf(color);
    for (const int cell : blocks.Cells()) {
        TakeBlock(cell);
        // Group 1 tells these combos from those that were there before, and it travels with them
        // as they fall.
        pieces[cell] = {.kind = kind, .hits = 1, .group = 1, .flag = random.Range(0, 2) == 0};
    }
    // They go off one by one, while the board refills.
    for (int start = 0; start < blocks.size; ++start) {
        const int from = random.Range(0, CELL_COUNT);
        for (int offset = 0; offset < CELL_COUNT; ++offset) {
            if (const int cell = (from + offset) % CELL_COUNT; pieces[cell].IsCombo() && pieces[cell].group == 1) {
                Hit(cell, 0);
                break;
            }
        }
        Settle();
    }
}

BoardModel::Group BoardModel::BlocksOf(int color) const
{
    Group blocks;
    for (int cell = 0; cell < CELL_COUNT; ++cell) {
        if (pieces[cell].Is(BLOCK) && pieces[cell].color == color) {
            blocks.cells[blocks.size++] = static_cast<std::uint8_t>(cell);
        }
    }
    return blocks;
}

void BoardModel::Settle()
{
    while (looseColumns != 0) {
        const int x = std::countr_zero(looseColumns);
        // The bit is cleared before the column settles, because a bird that leaves at the floor
        // sets it again and the column needs another round.
        looseColumns &= looseColumns - 1;
        SettleColumn(x);
    }
}

void BoardModel::SettleColumn(int x)
{
    // The free cells that the next object could reach, lowest first.
    std::array<int, SIDE> free{};
    int lowest = 0;
    int end = 0;
    int floor = 0;
    // Goes from the bottom up. Cells from lowest to end in the list are free and reachable; a
    // fixed object drops those below it, which stay empty. With 9 empty, 8 fixed, 7 empty and a
    // block at 6, the block falls to 7 and 9 stays empty. Cells that are not playable are skipped,
    // so objects fall through them.
    for (int cell = CellAt(x, SIDE - 2); cell > CellAt(x, 0); --cell) {
        if (!playable[cell]) {
            continue;
        }
        floor = std::max(floor, cell);
        if (!pieces[cell]) {
            free[end++] = cell;
        } else if (pieces[cell].IsFixed()) {
            lowest = end;
        } else if (lowest < end) {
            pieces[free[lowest++]] = std::exchange(pieces[cell], {});
            free[end++] = cell;
        }
    }
    // What is still free lies above the topmost fixed object, where new blocks can come in.
    for (; lowest < end; ++lowest) {
        pieces[free[lowest]] = NewBlock();
    }
    if (pieces[floor].Is(BIRD)) {
        Collect(OBJECTIVE_BIRD);
        Remove(floor);
    }
}

void BoardModel::EndMove()
{
    // The exchange stands first so that the flag is reset even when no quicksand is wanted.
    if (!std::exchange(quicksandDestroyed, false) && Wanted(OBJECTIVE_QUICKSAND) > 0) {
        SpreadQuicksand();
    }
    if (Wanted(OBJECTIVE_LIGHTBULB) == 0) {
        return;
    }
    for (Piece& bulb : pieces) {
        // A bulb lit in this move keeps its 1 hit but loses the flag. If the next move does not
        // hit it, it goes out and needs 2 again.
        if (bulb.Is(LIGHTBULB) && !std::exchange(bulb.flag, false)) {
            bulb.hits = 2;
        }
    }
}

void BoardModel::SpreadQuicksand()
{
    for (int y = SIDE - 2; y > 0; --y) {
        for (int x = 1; x < SIDE - 1; ++x) {
            // Searches from the bottom row, left to right, and spreads from the first quicksand
            // with room, one cell a move. The objective grows with it, as the new cell has to be
            // cleared too.
            if (const int target = pieces[CellAt(x, y)].Is(QUICKSAND) ? QuicksandTarget(CellAt(x, y)) : 0) {
                pieces[target] = {.kind = QUICKSAND, .hits = 1};
                ++wanted[static_cast<int>(OBJECTIVE_QUICKSAND)];
                return;
            }
        }
    }
}

int BoardModel::QuicksandTarget(int cell)
{
    // Blocks are preferred to empty cells, and in either round the cell below comes before a
    // random side. The dice roll only when some side suits.
    for (const bool takesBlock : {true, false}) {
        const auto suits = [&](int other) {
            return takesBlock ? pieces[other].Is(BLOCK) : playable[other] && !pieces[other];
        };
        if (suits(cell + 1)) {
            return cell + 1;
        }
        if (auto steps = SIDE_STEPS; std::ranges::any_of(steps, [&](int step) { return suits(cell + step); })) {
            random.Shuffle(steps);
            return cell + *std::ranges::find_if(steps, [&](int step) { return suits(cell + step); });
        }
    }
    // Cell 0 is a corner that no cell inside the border touches, so it cannot be mistaken for a
    // target.
    return 0;
}
