/*
 * Builds a model of a board, from level data or from a live game board, and answers questions
 * about it. Both constructors let Begin read the ground, objectives and colours, then Place fills
 * single cells, then AddWhole ties the cells of racks and clocks together, and GroupTVs numbers
 * the televisions. Play changes the model itself, while Foresee taps a copy and leaves this one as
 * it was. Chance comes from one generator, so the order in which blocks are drawn and shuffled
 * decides what a seed produces.
 */
#include "support/autoplay/BoardModel.h"

#include "board/GameBoard.h"
#include "board/objects/BoardObject_Clock.h"
#include "board/objects/Racks.h"
#include "level/data/LevelData.h"
#include "support/board/ColorSets.h"

namespace {

using enum ObjectType;

constexpr int CUPS = 9;
constexpr int EGGS_OF_ONE_COLOR = 5;

// An object that is already partly broken starts with fewer hits: OBJECT_ICE1 takes 3 and
// OBJECT_ICE2 takes 2.
std::int8_t HitsOf(ObjectType type)
{
    switch (type) {
    case OBJECT_ICE1:
    case OBJECT_WOODEN_BOX_LOCKED2: return 3;
    case OBJECT_ICE2:
    case OBJECT_WOODEN_BOX_LOCKED1:
    case OBJECT_EGG_CLOSED:
    case OBJECT_POISON_BOTTLE:
    case OBJECT_LIGHTBULB_OFF: return 2;
    default: return 1;
    }
}

std::int8_t IndexOf(std::optional<BlockColor> color)
{
    return color ? static_cast<std::int8_t>(*color) : BoardModel::NO_COLOR;
}

std::int8_t ColorProperty(const ImportedObject& object, std::string_view name)
{
    return IndexOf(ParseBlockColor(object.GetProperty(name).value_or("")));
}

} // namespace

bool BoardModel::Piece::IsFixed() const
{
    // Slime holds its place only on its last hit, whatever its traits say. An empty cell has the
    // kind BLOCK, so it is not fixed either.
    return kind != ObjectKind::BLOCK && (kind == ObjectKind::SLIME ? hits == 1 : TraitsOf(kind).immovable);
}

BoardModel::BoardModel(const LevelData& level, std::uint64_t seed) : random(seed)
{
    Begin(level);
    for (const ImportedObject& object : level.objects) {
        if (!IsGroundType(object.type)) {
            Place(CellAt(object.x, object.y), object.type);
        }
    }
    // Racks and clocks need a second pass, because Place resets a piece's group and would wipe the
    // number that AddWhole writes into it.
    for (const ImportedObject& object : level.objects) {
        const int cell = CellAt(object.x, object.y);
        if (object.type == OBJECT_CUP_RACK_BG_LEFT_UP) {
            AddWhole(cell, ObjectKind::CUP_RACK_PART).health = CUPS;
        } else if (object.type == OBJECT_CLOCK_LEFT_UP) {
            Whole& clock = AddWhole(cell, ObjectKind::CLOCK_PART);
            clock.color = ColorProperty(object, "color");
            clock.health = std::stoi(object.GetProperty("count").value());
        } else if (object.type == OBJECT_EGG_RACK_BG_LEFT_UP) {
            Whole& rack = AddWhole(cell, ObjectKind::EGG_RACK_PART);
            const int only = ColorProperty(object, "RACK_COLOR");
            // With four available colours, a mixed rack gets health 4 and one egg of each. A rack
            // with a RACK_COLOR gets health 5 and five eggs in that one slot. Either way health
            // equals the sum of the eggs.
            rack.health = only == NO_COLOR ? colorCount : EGGS_OF_ONE_COLOR;
            for (int egg = 0; egg < rack.health; ++egg) {
                ++rack.eggs[only == NO_COLOR ? colors[egg] : only];
            }
        }
    }
    GroupTVs();
    // The blocks drawn above may happen to hold no pair.
    ShuffleIfStuck();
}

BoardModel::BoardModel(GameBoard& board)
{
    Begin(board.Level());
    for (const BoardTile* tile : board.PlayableTiles()) {
        const int cell = CellAt(tile->xIndex, tile->yIndex);
        caged[cell] = tile->orangeCage;
        if (const BoardObject* object = tile->GetBoardObject()) {
            Place(cell, object->Type());
        }
    }
    for (const BoardTile* tile : board.PlayableTiles()) {
        // All the parts lead to the same whole, so it is read just once, at its upper left tile.
        // Place has to come first, since ReadWhole takes the part's kind from the piece.
        if (const auto* part = LargeObjectPart::On(*tile); part && &part->Parent()->LeftUpTile() == tile) {
            ReadWhole(CellAt(tile->xIndex, tile->yIndex), *part->Parent());
        }
    }
    GroupTVs();
}

void BoardModel::Begin(const LevelData& level)
{
    for (const ImportedObject& object : level.objects) {
        // Several objects can share a cell, so the flag is gathered with OR: an object on top must
        // not undo what the ground has set.
        playable[CellAt(object.x, object.y)] |= IsPlayableGroundType(object.type);
    }
    for (const GameObjective& objective : level.objectives) {
        wanted[static_cast<int>(objective.type)] = static_cast<std::int16_t>(objective.count);
    }
    for (const ObjectType block : level.availableBlockTypes) {
        colors[colorCount++] = IndexOf(ColorOf(block));
    }
}

void BoardModel::Place(int cell, ObjectType type)
{
    // A cage is kept apart from the piece, so the block inside it stays in place whichever of the
    // two is read first.
    if (type == OBJECT_ORANGE_CAGE_FRONT) {
        caged[cell] = true;
    } else if (type == OBJECT_RANDOM_BLOCK) {
        pieces[cell] = NewBlock();
    } else {
        pieces[cell] = {.kind = KindOf(type).value(),
                        .color = IndexOf(ColorOf(type)),
                        .hits = HitsOf(type),
                        .flag = type == OBJECT_ROCKET_HORIZONTAL || IsBetween(type, OBJECT_TV_1, OBJECT_TV_4)};
    }
}

BoardModel::Whole& BoardModel::AddWhole(int leftUp, ObjectKind partKind)
{
    for (const int step : SQUARE_STEPS) {
        pieces[leftUp + step].group = static_cast<std::int8_t>(wholeCount);
    }
    // The list has a fixed size, so the reference stays valid while more wholes are added; at()
    // throws when it is full.
    return wholes.at(wholeCount++) = {.partKind = partKind, .leftUp = leftUp};
}

void BoardModel::ReadWhole(int cell, BoardObject& object)
{
    Whole& whole = AddWhole(cell, pieces[cell].kind);
    whole.health = static_cast<LargeObject&>(object).Health();
    if (const auto* clock = object.As<BoardObject_Clock>()) {
        whole.color = IndexOf(clock->ClockColor());
    } else if (const auto* rack = object.As<BoardObject_Egg_Rack>()) {
        // HoldsEgg answers yes or no, so the counts begin as 0 or 1. If one colour remains, health
        // gives the real number: a rack with 3 eggs of one colour gets 3, and a mixed rack down to
        // its last egg gets 1.
        for (int color = 0; color < BLOCK_COLOR_COUNT; ++color) {
            whole.eggs[color] = rack->HoldsEgg(static_cast<BlockColor>(color));
        }
        // A rack holds one egg of each colour, or all its eggs in one.
        if (std::ranges::count(whole.eggs, 1) == 1) {
            *std::ranges::find(whole.eggs, 1) = static_cast<std::int8_t>(whole.health);
        }
    }
}

void BoardModel::GroupTVs()
{
    // Flood fill over the four sides. Group 0 means not yet numbered, which also ends the
    // recursion. Each group takes the number of its first cell, at most 120, which fits the int8.
    const auto spread = [this](const auto& self, int cell, int group) -> void {
        if (pieces[cell].Is(ObjectKind::TV) && pieces[cell].group == 0) {
            pieces[cell].group = static_cast<std::int8_t>(group);
            std::ranges::for_each(SIDE_STEPS, [&](int step) { self(self, cell + step, group); });
        }
    };
    for (int cell = 0; cell < CELL_COUNT; ++cell) {
        spread(spread, cell, cell);
    }
}

BoardModel::Piece BoardModel::NewBlock()
{
    // While foreseeing, a new block has no colour, so it matches nothing and rolls no dice.
    return {.color = foreseeing ? NO_COLOR : colors[random.Range(0, colorCount)], .hits = 1};
}

int BoardModel::WantedBlocks(int color) const
{
    return Wanted(ColorSetOf(static_cast<BlockColor>(color)).objective);
}

bool BoardModel::IsWon() const
{
    // Collect stops at zero, so a count cannot slip below it and be missed here.
    return std::ranges::all_of(wanted, [](int count) { return count == 0; });
}

void BoardModel::FindGroup(int start, Marks& marks, Group& group) const
{
    const Piece first = pieces[start];
    const bool ofCombos = first.IsCombo();
    group.size = 0;
    marks[start] = true;
    group.cells[group.size++] = static_cast<std::uint8_t>(start);
    // The group's own array serves as the queue: cells behind next are done, those after it still
    // wait. The start stays at index 0, where ClearBlocks and JoinCombos look for the tapped cell.
    // Combos join whatever their kind, blocks only with their own colour.
    for (int next = 0; next < group.size; ++next) {
        for (const int step : SIDE_STEPS) {
            const int cell = group.cells[next] + step;
            const Piece& piece = pieces[cell];
            if ((ofCombos ? piece.IsCombo() : piece.Matches(first)) && !marks[cell]) {
                marks[cell] = true;
                group.cells[group.size++] = static_cast<std::uint8_t>(cell);
            }
        }
    }
}

BoardModel BoardModel::Foresee(int cell, std::uint64_t guess) const
{
    BoardModel after = *this;
    after.foreseeing = true;
    // The copy also holds this model's dice. Without a new seed it would reveal how chance will
    // really fall.
    after.random.Seed(guess);
    after.Tap(cell);
    return after;
}

void BoardModel::Play(int cell)
{
    Tap(cell);
    ShuffleIfStuck();
}

void BoardModel::ShuffleIfStuck()
{
    constexpr int MOST_SHUFFLES = 20;
    // A combo can be tapped too, but it does not count here: a board with combos and no pair of
    // blocks is still shuffled.
    const auto hasPair = [this] {
        bool found = false;
        ForEachMove([&](const Group& group) { found |= !pieces[group.cells[0]].IsCombo(); });
        return found;
    };
    for (int shuffle = 0; shuffle < MOST_SHUFFLES && !hasPair(); ++shuffle) {
        std::vector<Piece*> blocks;
        for (Piece& piece : pieces) {
            // Each block swaps with a random one among those met so far, itself included, which
            // shuffles in a single pass. Other objects and the cages keep their cells. After the
            // last attempt the board stays as it is, pair or not.
            if (piece.Is(ObjectKind::BLOCK)) {
                blocks.push_back(&piece);
                std::swap(piece, *random.Pick(blocks));
            }
        }
    }
}
