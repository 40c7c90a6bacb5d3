/*
 * Checks finished levels against the rules of the game and returns a sentence for each rule that
 * is broken. A level's objects are first gathered by cell, and the checks then go over the cells,
 * the columns, the open areas and the features. The first few levels must also teach their lesson,
 * which is tried out on simulated boards. For a list of levels, boards that look alike are
 * reported too.
 */
#include "dev/levels/LevelRules.h"

#include "board/grid/BorderGenerator.h"
#include "dev/levels/Features.h"
#include "dev/levels/Grid.h"
#include "support/autoplay/BoardModel.h"
#include "support/board/ColorSets.h"

namespace {

using enum ObjectType;

constexpr int FEWEST_BLOCKS = 9;
/// Cells that refill from the start and hang together: enough to play on, and enough to make combos in.
constexpr int SMALLEST_OPEN_AREA = 9;
constexpr int SMALLEST_COMBO_AREA = 24;
constexpr int TUTORIAL_CELL = 5;
/// The group that each of these levels teaches.
constexpr std::pair<int, int> TAUGHT_GROUPS[] = {{2, 5}, {3, 7}, {4, 9}};
constexpr int TOUCHING_COMBOS_LEVEL = 5;

// What a level file puts on one cell. The occupants point into the level's objects, so the level
// must outlive the cells.
struct Cell {
    bool playable = false;
    bool caged = false;
    /// Ground and border pieces.
    std::vector<ObjectType> ground;
    std::vector<const ImportedObject*> occupants;

    ObjectType Type() const { return occupants.empty() ? BG_EMPTY : occupants.front()->type; }
    // A random block has no fixed type yet, so it is counted as a block here.
    std::optional<ObjectKind> Kind() const
    {
        return Type() == OBJECT_RANDOM_BLOCK ? ObjectKind::BLOCK : KindOf(Type());
    }
};

using Cells = Grid<Cell>;

Cells CellsOf(const LevelData& level)
{
    Cells cells;
    for (const ImportedObject& object : level.objects) {
        Cell& cell = cells.At(object.x, object.y);
        // Several ground objects may share a cell; one playable type among them is enough.
        cell.playable |= IsPlayableGroundType(object.type);
        if (IsGroundType(object.type)) {
            cell.ground.push_back(object.type);
        } else if (object.type == OBJECT_ORANGE_CAGE_FRONT) {
            // The cage is kept apart from the occupants, because the block inside it is the cell's
            // one occupant.
            cell.caged = true;
        } else {
            cell.occupants.push_back(&object);
        }
    }
    return cells;
}

// Serves for one run: Run moves the collected faults out, and the level is only referred to.
class Review {
public:
    explicit Review(const LevelData& level) : level(level), cells(CellsOf(level)) {}

    std::vector<std::string> Run()
    {
        CheckCentring();
        CheckObjectives();
        Cells::ForEach([this](int x, int y) {
            CheckGround(x, y);
            CheckOccupant(x, y);
            CheckColumn(x, y);
        });
        CheckRoom();
        CheckIntroductions();
        // The lesson is played on a model of the board, so it is tried only when the other checks
        // found nothing.
        if (faults.empty() && level.levelNumber <= TOUCHING_COMBOS_LEVEL) {
            CheckLesson();
        }
        return std::move(faults);
    }

private:
    void Expect(bool holds, std::string_view fault)
    {
        if (!holds) {
            faults.push_back(fmt::format("Level {}: {}", level.levelNumber, fault));
        }
    }

    void Expect(bool holds, int x, int y, std::string_view fault)
    {
        if (!holds) {
            Expect(false, fmt::format("{} on {}, {}", fault, x, y));
        }
    }

    bool IsPlayable(int x, int y) const { return cells.Get(x, y).playable; }

    // No colour counts as not enabled, so a name that cannot be parsed is reported as well.
    bool IsEnabled(std::optional<BlockColor> color) const
    {
        return color && std::ranges::count(level.availableBlockTypes, ColorSetOf(*color).block) > 0;
    }

    void CheckCentring()
    {
        for (const auto axis : {&ImportedObject::x, &ImportedObject::y}) {
            std::set<int> lines;
            for (const ImportedObject& object : level.objects) {
                if (IsPlayableGroundType(object.type)) {
                    lines.insert(object.*axis);
                }
            }
            // An odd width has its outer lines at a sum of 1 + 9 = 10, such as 2 and 8. An even
            // one, as Sketch::Centred places it, has 9, such as 1 and 8. The same holds for rows.
            const int sum = *lines.begin() + *lines.rbegin();
            Expect(sum == Cells::FIRST + Cells::LAST || sum == Cells::LAST, "the board is off centre");
        }
    }

    void CheckObjectives()
    {
        Expect(level.availableBlockTypes.size() >= 2, "fewer than two colours");
        Expect(!level.objectives.empty(), "no objective");
        for (const GameObjective& objective : level.objectives) {
            const auto isItsBlock = [&](ObjectType block) { return ObjectiveOf(block) == objective.type; };
            Expect(objective.startCount > 0, "an objective of nothing");
            Expect(std::ranges::count(level.objectives, objective.type, &GameObjective::type) == 1,
                   "an objective twice");
            // Relies on the colour objectives coming first in the enum, up to yellow. Those after
            // it are obstacles and need no enabled block.
            Expect(objective.type > GameObjectiveType::OBJECTIVE_BLOCK_YELLOW ||
                       std::ranges::any_of(level.availableBlockTypes, isItsBlock),
                   "an objective of a colour that is not enabled");
        }
    }

    void CheckGround(int x, int y)
    {
        const auto isPlayable = [&](int dx, int dy) { return IsPlayable(x + dx, y + dy); };
        // The same choice as ObjectList makes when it writes the map, so a change to one needs the
        // other.
        std::vector<ObjectType> expected;
        if (level.levelNumber < BorderGenerator::FIRST_LEVEL) {
            expected = isPlayable(0, 0) ? std::vector{BorderGenerator::GroundOf(isPlayable)}
                                        : BorderGenerator::BordersOf(isPlayable);
        } else if (isPlayable(0, 0)) {
            expected = {BG_CENTER_MID};
        }
        // Neither the order nor the place in the file matters, but each piece must be there the
        // right number of times.
        Expect(std::ranges::is_permutation(cells.At(x, y).ground, expected), x, y, "the wrong ground or border");

        // The border has no pieces for a narrow notch with uneven sides, unless it opens upwards.
        for (const auto& [dx, dy] : {std::pair{0, 1}, {1, 0}, {-1, 0}}) {
            // The direction points out of the notch. For 0, 1 the cell and the one below it are
            // empty, while the cells above, left and right are playable. The cells at 1, 1 and -1,
            // 1 must then be both playable or both empty.
            const bool isNotch = !isPlayable(0, 0) && !isPlayable(dx, dy) && isPlayable(-dx, -dy) &&
                                 isPlayable(dy, dx) && isPlayable(-dy, -dx);
            Expect(!isNotch || isPlayable(dx + dy, dy + dx) == isPlayable(dx - dy, dy - dx), x, y, "an uneven notch");
        }
    }

    void CheckOccupant(int x, int y)
    {
        const Cell& cell = cells.At(x, y);
        // A playable cell holds exactly one piece besides a cage, and any other cell holds neither
        // piece nor cage.
        Expect(cell.occupants.size() == (cell.playable ? 1 : 0) && (cell.playable || !cell.caged), x, y,
               "too many or too few occupants");
        Expect(cell.Type() != OBJECT_POISON_SLIME && cell.Type() != OBJECT_LIGHTBULB_ON, x, y,
               "a bottle or bulb that is hit already");
        if (const auto color = ColorOf(cell.Type())) {
            Expect(IsEnabled(color), x, y, "a colour that is not enabled");
        }
        // The parts of racks and clocks stand at the end of the object types, so this comparison
        // picks them out.
        if (cell.Type() >= OBJECT_CUP_RACK_BG_LEFT_UP) {
            CheckSquare(x, y, *cell.occupants.front());
        }
    }

    // Run for each of the four parts, so that a stray part is found even when its left-up corner
    // is missing.
    void CheckSquare(int x, int y, const ImportedObject& part)
    {
        const int first = static_cast<int>(TraitsOf(*KindOf(part.type)).firstType);
        const int own = static_cast<int>(part.type) - first;
        for (int corner = 0; corner < 4; ++corner) {
            // Goes back from the part to its left-up corner and then over all four. Part 3 on 6, 4
            // has its corner on 6 - 1, 4 - 1, so 5, 3. The numbering is that of
            // ObjectList::AddSquare.
            const ObjectType found = cells.Get(x - own / 2 + corner / 2, y - own % 2 + corner % 2).Type();
            Expect(static_cast<int>(found) == first + corner, x, y, "a rack or clock that is not whole");
        }
        // The properties are on the left-up part alone, so the other parts are not asked for them.
        if (part.type == OBJECT_CLOCK_LEFT_UP) {
            Expect(IsEnabled(ParseBlockColor(part.GetProperty("color").value_or(""))), x, y,
                   "a colour that is not enabled");
            // Text that is no number reads as 0 and is reported like a missing count.
            Expect(std::atoi(part.GetProperty("count").value_or("").c_str()) > 0, x, y, "a clock without a count");
        } else if (part.type == OBJECT_EGG_RACK_BG_LEFT_UP) {
            const std::string color = part.GetProperty("RACK_COLOR").value_or("");
            Expect(color.empty() || IsEnabled(ParseBlockColor(color)), x, y, "a colour that is not enabled");
            // The level's flag must be set exactly when the rack has a colour, so a level cannot
            // mix racks with and without one.
            Expect(color.empty() != level.isEggRackSingleColor, x, y,
                   "a rack that disagrees with EGG_RACK_SINGLE_COLOR");
        }
    }

    /// A cauldron never leaves, so nothing falls past it.
    void CheckColumn(int x, int y)
    {
        const Cell& cell = cells.At(x, y);
        bool hasFloorBelow = false;
        for (int lower = y + 1; lower <= Cells::LAST; ++lower) {
            const Cell& below = cells.At(x, lower);
            // An empty kind compares as less than every kind, so empty cells are not needed. The
            // rest relies on the enum's order, with the kinds that matter here after STORM.
            const bool isNeeded =
                below.caged || (below.playable && below.Kind() > ObjectKind::STORM && below.Type() != OBJECT_CAULDRON);
            // Gathers over all lower rows, so a gap in the board between the bird and its floor
            // does no harm.
            hasFloorBelow |= below.playable;
            Expect(cell.Type() != OBJECT_CAULDRON || !isNeeded, x, lower, "something needed under a cauldron");
            Expect(cell.Kind() != ObjectKind::BIRD || below.Type() != OBJECT_CAULDRON, x, y, "a bird above a cauldron");
        }
        Expect(cell.Kind() != ObjectKind::BIRD || hasFloorBelow, x, y, "a bird on the floor");
    }

    /// The blocks with nothing fixed above them, whose cells refill.
    Grid<bool> OpenCells()
    {
        Grid<bool> open;
        for (int x = Cells::FIRST; x <= Cells::LAST; ++x) {
            for (int y = Cells::FIRST; y <= Cells::LAST; ++y) {
                const auto kind = cells.At(x, y).Kind();
                // Everything from the fixed piece down stays closed. A movable obstacle is not
                // open itself, but the cells below it are still looked at.
                if (kind && TraitsOf(*kind).immovable) {
                    break;
                }
                // A cell outside the board has no block, so it stays closed without ending the
                // column.
                open.At(x, y) = kind == ObjectKind::BLOCK;
            }
        }
        return open;
    }

    // Counts the cells that hang together by their sides, and clears each before moving on. That
    // ends the recursion and keeps an area from being counted twice. Get returns false off the
    // grid, so the edge needs no check.
    static int TakeArea(Grid<bool>& open, int x, int y)
    {
        if (!open.Get(x, y)) {
            return 0;
        }
        open.At(x, y) = false;
        return 1 + TakeArea(open, x - 1, y) + TakeArea(open, x + 1, y) + TakeArea(open, x, y - 1) +
               TakeArea(open, x, y + 1);
    }

    /// More touching blocks than there are colours can also always be shuffled.
    void CheckRoom()
    {
        // A copy that the search uses up: each area is counted from its first cell, and its other
        // cells then give 0.
        Grid<bool> open = OpenCells();
        int largest = 0;
        Cells::ForEach([&](int x, int y) { largest = std::max(largest, TakeArea(open, x, y)); });
        const bool needsCombos = level.HasObjective(GameObjectiveType::OBJECTIVE_PIG) ||
                                 level.HasObjective(GameObjectiveType::OBJECTIVE_ICE_BOX);
        // Counts blocks anywhere, even under fixed pieces, whereas the next two look at the
        // largest open area.
        Expect(std::ranges::count(cells, ObjectKind::BLOCK, &Cell::Kind) >= FEWEST_BLOCKS, "too few blocks");
        Expect(largest >= SMALLEST_OPEN_AREA, "no area that refills");
        Expect(!needsCombos || largest >= SMALLEST_COMBO_AREA, "no room for combos");
    }

    void CheckIntroductions()
    {
        std::set<const Feature*> present;
        // Objects that belong to no feature put a null into the set. It does no harm, because the
        // set is only asked for addresses from the feature table.
        std::ranges::transform(level.objects, std::inserter(present, present.end()), FeatureOf);
        for (const Feature& feature : Features()) {
            // A feature may not appear before its first level and must appear on it. Later levels
            // are free to leave it out.
            if (present.contains(&feature)) {
                Expect(level.levelNumber >= feature.FirstLevel(),
                       fmt::format("{} before its introduction", feature.name));
            } else if (level.levelNumber == feature.FirstLevel()) {
                Expect(false, fmt::format("{} is not introduced", feature.name));
            }
        }
    }

    /// The lesson must be there whatever the random blocks turn out to be.
    void CheckLesson()
    {
        constexpr int DEALS = 32;
        bool isTaught = true;
        // The seeds are the same each time, so the verdict is repeatable. Every one of the 32
        // deals must offer the lesson; one without it is enough to fail.
        for (int seed = 0; seed < DEALS; ++seed) {
            const BoardModel board(level, seed);
            bool found = false;
            board.ForEachMove([&](const BoardModel::Group& group) { found |= Teaches(board, group); });
            isTaught &= found;
        }
        Expect(isTaught, "its lesson is not on the board");
        Expect(level.levelNumber != 1 || level.objectives.size() == 2, "not exactly two objectives");
    }

    bool Teaches(const BoardModel& board, const BoardModel::Group& group) const
    {
        // The first cell speaks for the whole group.
        const bool ofCombos = board.At(group.cells[0]).IsCombo();
        if (level.levelNumber == TOUCHING_COMBOS_LEVEL) {
            return ofCombos && group.size == 2;
        }
        if (level.levelNumber == 1) {
            const int upper = BoardModel::CellAt(TUTORIAL_CELL, TUTORIAL_CELL);
            // Level 1 needs a group of just these two cells, in this order; a larger group around
            // them does not count.
            return !ofCombos && std::ranges::equal(group.Cells(), std::array{upper, upper + 1});
        }
        // The size must match exactly: on level 2 a group of 5 teaches and a group of 6 does not.
        return !ofCombos && std::ranges::count(TAUGHT_GROUPS, std::pair{level.levelNumber, group.size}) > 0;
    }

    const LevelData& level;
    Cells cells;
    std::vector<std::string> faults;
};

} // namespace

std::vector<std::string> LevelRules::FaultsOf(const LevelData& level)
{
    return Review(level).Run();
}

std::vector<std::string> LevelRules::FaultsOf(std::span<const LevelData> levels)
{
    std::vector<std::string> faults;
    std::map<std::string, int> looks;
    for (const LevelData& level : levels) {
        std::ranges::copy(FaultsOf(level), std::back_inserter(faults));
        // The first level with a look stays in the map, so when levels 3, 8 and 12 are alike, both
        // 8 and 12 are compared to 3.
        if (const auto [first, isNew] = looks.emplace(LookOf(level), level.levelNumber); !isNew) {
            faults.push_back(fmt::format("Level {}: it is like level {}", level.levelNumber, first->second));
        }
    }
    return faults;
}

// Writes one character for each cell, column by column, always 121 in all, so equal strings mean
// equal boards. Blocks of every colour become 'A', which means that levels differing only in block
// colours or goals look the same.
std::string LevelRules::LookOf(const LevelData& level)
{
    std::string look;
    for (const Cell& cell : CellsOf(level)) {
        // Other pieces are told apart by their objective: the one with value 2 gives 'D'. Those
        // without an objective share the letter of value 0.
        const int mark = cell.Kind() == ObjectKind::BLOCK
                             ? 'A'
                             : 'B' + static_cast<int>(ObjectiveOf(cell.Type()).value_or(GameObjectiveType{}));
        // A cage hides what is in it, and it is tested first because its cell is playable too.
        look += cell.caged ? '#' : cell.playable ? static_cast<char>(mark) : ' ';
    }
    return look;
}
