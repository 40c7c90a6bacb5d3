/*
 * Turns a tuning into a level plan, or into nothing if the pieces do not fit. A Composition takes
 * its brief, chooses colours and a layout, shares the layout's zones among the features, fills the
 * cells and then sets birds and the like into single columns over what is there. The finished
 * board is measured last, and a poor one is dropped so that the caller can try another variant.
 * PlanOf composes a level again from its stored tuning, which works because each random draw
 * follows from the level and the variant.
 */
#include "dev/levels/Composer.h"

#include "dev/levels/Brief.h"
#include "dev/levels/Layout.h"
#include "engine/base/Random.h"
#include "support/board/ColorSets.h"

namespace {

using enum ObjectType;

constexpr int BOARD_SEED = 2;
/// Levels draw their shapes from this many pools in turn, so that no shape comes back soon.
constexpr int SHAPE_POOLS = 5;
// Counted in cells, not pieces, so a piece of two by two adds four.
constexpr int FEWEST_OBSTACLE_CELLS = 10;
constexpr int FEWEST_BLOCKS = 28;
constexpr int BIRD_KINDS = 4;
constexpr int MIDDLE_RING = 4;

/// Columns for birds and cauldrons, from the left edge to the middle.
constexpr std::string_view COLUMN_SETS[] = {"..x..", ".x...", "x...x", ".x.x.", "..x.x", "x.x..",
                                            ".x..x", "...xx", "x.x.x", "xx...", "..xxx", ".xx.."};

/// How the colours of trees and boxes are spread over a zone.
enum class Colouring { Plain, Rows, Columns, Rings, Count };

// Good for one Run, since the plan, zones and counters build up in its members. It keeps a
// reference to the book, which must outlive it.
class Composition {
public:
    Composition(const DesignBook& book, int levelNumber, const Tuning& tuning)
        : book(book), tuning(tuning), brief(Brief::For(book, levelNumber, tuning.variant)),
          random(SeedOf(levelNumber, tuning.variant, BOARD_SEED)), plan{.number = levelNumber}
    {}

    std::optional<LevelPlan> Run()
    {
        // The order of the steps is also the order of the random draws. Moving, adding or removing
        // a draw changes the boards that stored tunings lead to.
        ChooseColors();
        if (!ChooseLayout() || !ShareZones()) {
            return std::nullopt;
        }
        colouring = static_cast<Colouring>(random.Range(0, static_cast<int>(Colouring::Count)));
        Layout::ForEach([this](int x, int y) { Fill(x, y); });
        // Comes after the fill because these pieces replace what already lies in their cells.
        for (const Feature* feature : brief.features) {
            if (feature->placing == Placing::Perch || feature->placing == Placing::Floor) {
                PlaceInColumns(*feature);
            }
        }
        return IsWellFilled() ? std::optional(plan) : std::nullopt;
    }

private:
    void ChooseColors()
    {
        for (int color = 0; color < BLOCK_COLOR_COUNT; ++color) {
            plan.colors.push_back(static_cast<BlockColor>(color));
        }
        random.Shuffle(plan.colors);
        // Keeps the first few of the shuffled colours. There must be at least as many as the brief
        // has colour goals, since each goal takes a colour of its own and `at` throws past the
        // end.
        plan.colors.resize(tuning.colorCount);
        for (int goal = 0; goal < brief.colorGoals; ++goal) {
            plan.goals.push_back({plan.colors.at(goal), tuning.amount});
        }
    }

    bool ChooseLayout()
    {
        const int pool = plan.number % SHAPE_POOLS;
        // The number of shapes in the pool, rounded up. With 23 shapes, pool 2 has (23 - 2 + 4) /
        // 5 = 5 of them, at 2, 7, 12, 17 and 22. Fewer than five shapes would leave a pool empty.
        const int poolSize = (static_cast<int>(book.shapes.size()) - pool + SHAPE_POOLS - 1) / SHAPE_POOLS;
        const Sketch& shape =
            brief.picture ? *brief.picture : book.shapes.at(pool + SHAPE_POOLS * random.Range(0, poolSize));
        const auto laid = brief.picture ? shape.Centred() : LayOver(shape, random.Pick(book.patterns));
        layout = laid.value_or(Layout{});
        // An odd width moves the axis by half a column compared with an even one.
        mirror = Layout::SIDE - 2 + shape.Width() % 2;
        return laid.has_value();
    }

    /// Gives every feature a zone of its own, and some of the zones that are left to a feature that has one.
    bool ShareZones()
    {
        std::string free;
        std::ranges::copy_if(std::string_view("QABC"), std::back_inserter(free),
                             [this](char zone) { return std::ranges::count(layout, zone) > 0; });
        std::vector<const Feature*> fillers;
        for (const Feature* feature : brief.features) {
            if (feature->placing == Placing::Zone) {
                // Perch and floor features get no zone here; they are placed by column later.
                fillers.push_back(feature);
            } else if (feature->placing == Placing::Square) {
                // A brief holds at most one square feature, so nothing is overwritten here. The
                // zone is then closed to the fillers.
                zones[SQUARES_ZONE] = feature;
                std::erase(free, SQUARES_ZONE);
            }
        }
        random.Shuffle(fillers);
        for (std::size_t place = 0; place < free.size() && !fillers.empty(); ++place) {
            if (place < fillers.size()) {
                // The first zones go to one filler each. A zone that is left over may get a
                // repeat, more often in a picture, or stay without an owner and hold ordinary
                // blocks.
                zones[free[place]] = fillers[place];
            } else if (random.Range(0, brief.picture ? 8 : 2) > 0) {
                zones[free[place]] = random.Pick(fillers);
            }
        }
        // Three fillers with only A and B free fail here, because one would be missing from the
        // board.
        return fillers.size() <= free.size();
    }

    /// From 0 at either edge to the middle, so that both halves come out alike.
    int FromEdge(int x) const { return std::min(x, mirror - x) - Layout::FIRST; }

    // The index wraps: with four colours, 5 gives the second.
    BlockColor ColorAt(int index) const { return plan.colors[index % plan.colors.size()]; }

    BlockColor ColorOfCell(int x, int y, int shade) const
    {
        switch (colouring) {
        case Colouring::Rows: return ColorAt(y);
        case Colouring::Columns: return ColorAt(FromEdge(x));
        // Adds the distance from the middle column to that from the middle row, which gives
        // diamonds. In the middle row, the column 4 from the edge gets 0 and its neighbour 3 from
        // the edge gets 1.
        case Colouring::Rings: return ColorAt(MIDDLE_RING - FromEdge(x) + std::abs(y - Layout::SIDE / 2));
        default: return ColorAt(shade);
        }
    }

    /// `shade` tells apart the zones that share a feature, with tougher pieces or other colours.
    ObjectType TypeFor(const Feature& feature, int x, int y, int shade) const
    {
        // The tutorial's value is compared as a level number, so locked boxes stand in for plain
        // ones only after the level that introduces them.
        const bool knowsChains = plan.number > static_cast<int>(LevelTutorialType::BOX_LOCKED);
        switch (feature.type) {
        case OBJECT_TREE_NORMAL: return ColorSetOf(ColorOfCell(x, y, shade)).tree;
        case OBJECT_WOODEN_BOX_BLUE: return ColorSetOf(ColorOfCell(x, y, shade)).box;
        case OBJECT_WOODEN_BOX_NORMAL: return shade > 0 && knowsChains ? OBJECT_WOODEN_BOX_LOCKED1 : feature.type;
        case OBJECT_WOODEN_BOX_LOCKED1:
            // With an even variant, shades 0, 1 and 2 give locked 1, normal and locked 2; with an
            // odd one they give locked 2, locked 1 and normal.
            return std::array{feature.type, OBJECT_WOODEN_BOX_NORMAL,
                              OBJECT_WOODEN_BOX_LOCKED2}[(shade + tuning.variant % 2 * 2) % 3];
        default: return feature.type;
        }
    }

    void Fill(int x, int y)
    {
        const char zone = layout.Get(x, y);
        const auto owner = zones.find(zone);
        if (owner == zones.end()) {
            // A zero marks a cell outside the shape, which stays empty; a zone without an owner
            // gets a default piece.
            plan.cells.At(x, y) = zone ? std::optional(PlannedPiece{}) : std::nullopt;
        } else if (const Feature& feature = *owner->second; feature.placing != Placing::Square) {
            // Counts the earlier zones of the same feature. The map is sorted by letter, so a
            // feature with A and C has shade 0 in A and 1 in C.
            const auto shade =
                std::count_if(zones.begin(), owner, [&](const auto& other) { return other.second == &feature; });
            // A cell that is taken already belongs to a square begun at an earlier cell. Squares
            // grow towards larger x and y, so the walk has to reach their lowest corner first.
            Put(x, y, feature, {.type = TypeFor(feature, x, y, static_cast<int>(shade))});
        } else if (!owners.Get(x, y)) {
            PlaceSquare(x, y, feature);
        }
    }

    void PlaceSquare(int x, int y, const Feature& feature)
    {
        PlannedPiece piece{.type = feature.type};
        if (feature.type == OBJECT_CLOCK_LEFT_UP || feature.introduction == LevelTutorialType::EGG_RACK_SINGLE_COLOR) {
            // The counter moves on with each square, so that neighbours in the order of placing
            // differ in colour while there is more than one.
            piece.color = ColorAt(squares++);
            piece.count = tuning.amount;
        }
        for (int corner = 0; corner < 4; ++corner) {
            // Corners 0 to 3 are (0,0), (0,1), (1,0) and (1,1). One outside the zone marks the
            // whole board for rejection, which IsWellFilled carries out.
            cutsSquare |= layout.Get(x + corner / 2, y + corner % 2) != SQUARES_ZONE;
            Put(x + corner / 2, y + corner % 2, feature, piece);
        }
    }

    void PlaceInColumns(const Feature& feature)
    {
        const std::string_view columns = random.Pick(COLUMN_SETS);
        for (int x = Layout::FIRST; x < mirror; ++x) {
            const int y = feature.placing == Placing::Perch ? TopOf(layout, x) : FloorOf(layout, x);
            // A height of 0 means that the column has no place for the piece. The sets are five
            // characters long, so FromEdge has to stay between 0 and 4.
            if (y == 0 || columns[FromEdge(x)] != 'x') {
                continue;
            }
            cutsSquare |= layout.Get(x, y) == SQUARES_ZONE;
            // Relies on the four birds following one another in ObjectType. At level 10, three
            // columns from the edge, (3 + 10) % 4 = 1 gives the second bird, and the mirrored
            // column gets the same.
            const int look = feature.type == OBJECT_BIRD1 ? (FromEdge(x) + plan.number) % BIRD_KINDS : 0;
            Put(x, y, feature, {.type = static_cast<ObjectType>(static_cast<int>(feature.type) + look)});
        }
    }

    void Put(int x, int y, const Feature& feature, const PlannedPiece& piece)
    {
        // The piece and its owner are written together, because IsWellFilled counts a feature's
        // cells by owner.
        plan.cells.At(x, y) = piece;
        owners.At(x, y) = &feature;
    }

    bool IsWellFilled() const
    {
        const auto holdsBlock = [](const std::optional<PlannedPiece>& piece) {
            return piece && (piece->type == OBJECT_RANDOM_BLOCK || piece->type == OBJECT_ORANGE_CAGE_FRONT);
        };
        const auto isInMeasure = [this](const Feature* feature) {
            // Counts what is left after later pieces have replaced earlier ones, so a feature that
            // lost cells to a bird can fall below its minimum.
            const auto cells = std::ranges::count(owners, feature);
            return cells >= feature->fewest && cells <= feature->most;
        };
        return !cutsSquare && std::ranges::all_of(brief.features, isInMeasure) &&
               std::ranges::count_if(plan.cells, holdsBlock) >= FEWEST_BLOCKS &&
               std::ranges::count_if(owners, [](const Feature* owner) { return owner; }) >= FEWEST_OBSTACLE_CELLS;
    }

    const DesignBook& book;
    const Tuning tuning;
    const Brief brief;
    Random random;
    LevelPlan plan;
    Layout layout;
    /// A column and its mirror image add up to this.
    int mirror = 0;
    Colouring colouring = Colouring::Plain;
    std::map<char, const Feature*> zones;
    Grid<const Feature*> owners;
    int squares = 0;
    bool cutsSquare = false;
};

} // namespace

std::optional<LevelPlan> Compose(const DesignBook& book, int levelNumber, const Tuning& tuning)
{
    return Composition(book, levelNumber, tuning).Run();
}

LevelPlan PlanOf(const DesignBook& book, int levelNumber)
{
    // A handmade level comes before a tuning. A tuning that no longer gives a board ends in the
    // same error as a missing one.
    if (const auto handmade = book.handmade.find(levelNumber); handmade != book.handmade.end()) {
        return handmade->second;
    }
    if (const auto tuning = book.tunings.find(levelNumber); tuning != book.tunings.end()) {
        if (const auto plan = Compose(book, levelNumber, tuning->second)) {
            return *plan;
        }
    }
    throw std::runtime_error(fmt::format("Level {} has no tuning that fits the designs: run with --tune", levelNumber));
}
