/*
 * Checks the rules that a designed level has to meet. A LevelPlan is turned into a Tiled map and
 * read back by the importer, so FaultsOf judges the same LevelData that a map file would give.
 * Tests start from a plan without faults, spoil one thing and look for a part of the expected
 * message. Given a vector, FaultsOf also compares the levels with one another.
 */
#include "dev/levels/LevelRules.h"

#include "dev/levels/Composer.h"
#include "level/data/LevelImporter.h"

#include <gmock/gmock.h>

namespace {

using enum ObjectType;
using testing::Contains;
using testing::HasSubstr;

LevelData Import(const LevelPlan& plan)
{
    return LevelImporter::ParseLevelData(ToTiledMap(plan), plan.number);
}

/// Nine by nine blocks with one colour goal, late enough for every feature.
LevelPlan SoundPlan()
{
    LevelPlan plan{.number = 600, .colors = {BlockColor::BLUE, BlockColor::RED}, .goals = {{BlockColor::RED, 10}}};
    // Indices run from 1 to 9 and y grows downwards: cell 10 lands on x 2, y 2, and cell 80 on x
    // 9, y 9. The border around them stays empty.
    for (int cell = 0; cell < 81; ++cell) {
        plan.cells.At(1 + cell % 9, 1 + cell / 9) = PlannedPiece{};
    }
    return plan;
}

// A rectangle of cells that all receive the same piece. Without a piece it cuts a hole, which is
// how the cases change the board's outline.
struct Area {
    int x;
    int y;
    int width;
    int height;
    std::optional<PlannedPiece> piece;
};

TEST(LevelRules, FindEachFaultOfABoard)
{
    const PlannedPiece cauldron{OBJECT_CAULDRON};
    const PlannedPiece box{OBJECT_WOODEN_BOX_NORMAL};
    // Some cases depend on arithmetic. Without column 1 the board spans 2 to 9 and its middle is
    // 5.5 instead of 5. The notch leaves columns 1 to 4 ending at row 9, column 5 at row 7 and the
    // rest at row 8. In the last case the boxes leave only 8 blocks, all in the top row.
    const std::pair<const char*, std::vector<Area>> cases[] = {
        {"off centre", {{1, 1, 1, 9, {}}}},
        {"off centre", {{1, 8, 9, 2, {}}}},
        {"uneven notch", {{5, 8, 1, 2, {}}, {6, 9, 4, 1, {}}}},
        {"not whole", {{1, 8, 1, 2, {{OBJECT_CUP_RACK_BG_LEFT_UP}}}}},
        {"hit already", {{1, 9, 1, 1, {{OBJECT_LIGHTBULB_ON}}}}},
        {"not enabled", {{1, 9, 1, 1, {{OBJECT_TREE_NORMAL}}}}},
        {"not enabled", {{1, 8, 2, 2, {{OBJECT_CLOCK_LEFT_UP, BlockColor::GREEN, 5}}}}},
        {"without a count", {{1, 8, 2, 2, {{OBJECT_CLOCK_LEFT_UP, BlockColor::RED, 0}}}}},
        {"disagrees",
         {{1, 8, 2, 2, {{OBJECT_EGG_RACK_BG_LEFT_UP, BlockColor::RED}}}, {4, 8, 2, 2, {{OBJECT_EGG_RACK_BG_LEFT_UP}}}}},
        {"under a cauldron", {{1, 5, 1, 1, cauldron}, {1, 9, 1, 1, box}}},
        {"under a cauldron", {{1, 5, 1, 1, cauldron}, {1, 7, 1, 1, {{OBJECT_ORANGE_CAGE_FRONT}}}}},
        {"above a cauldron", {{1, 9, 1, 1, cauldron}, {1, 1, 1, 1, {{OBJECT_BIRD2}}}}},
        {"bird on the floor", {{1, 9, 1, 1, {}}, {1, 8, 1, 1, {{OBJECT_BIRD1}}}}},
        {"no area that refills", {{1, 1, 9, 1, box}}},
        {"no room for combos", {{1, 3, 9, 1, {{OBJECT_ICE_BOX}}}}},
        {"too few blocks", {{1, 2, 9, 8, box}, {1, 1, 1, 1, box}}},
    };
    // The untouched plan must have no faults, or a message found below could not be put down to
    // the areas.
    EXPECT_THAT(LevelRules::FaultsOf(Import(SoundPlan())), testing::IsEmpty());
    for (const auto& [fault, areas] : cases) {
        LevelPlan plan = SoundPlan();
        for (const Area& area : areas) {
            for (int cell = 0; cell < area.width * area.height; ++cell) {
                // Fills row by row; for the area at 4, 8 that is 2 by 2, cell 3 lands on 5, 9.
                // Later areas overwrite earlier ones.
                plan.cells.At(area.x + cell % area.width, area.y + cell / area.width) = area.piece;
            }
        }
        // Spoiling a board may break several rules at once, so other messages are allowed beside
        // the expected one.
        EXPECT_THAT(LevelRules::FaultsOf(Import(plan)), Contains(HasSubstr(fault)));
    }
}

TEST(LevelRules, FindEachFaultOfALevelsSettings)
{
    const std::pair<const char*, void (*)(LevelData&)> cases[] = {
        {"no objective", [](LevelData& level) { level.objectives.clear(); }},
        {"twice", [](LevelData& level) { level.objectives.push_back(level.objectives.front()); }},
        {"not enabled", [](LevelData& level) { level.objectives[0].type = GameObjectiveType::OBJECTIVE_BLOCK_GREEN; }},
        {"two colours", [](LevelData& level) { level.availableBlockTypes.pop_back(); }},
        {"occupants", [](LevelData& level) { level.objects.pop_back(); }},
        {"border", [](LevelData& level) { level.levelNumber = 250; }},
        {"tv is not introduced", [](LevelData& level) { level.levelNumber = 451; }},
        {"ice-box before",
         [](LevelData& level) { level.levelNumber = 500, level.objects.back().type = OBJECT_ICE_BOX; }},
    };
    for (const auto& [fault, spoil] : cases) {
        LevelData level = Import(SoundPlan());
        // The level is altered after the import, so the rules are tested on their own, whatever
        // the importer would make of such a map.
        spoil(level);
        EXPECT_THAT(LevelRules::FaultsOf(level), Contains(HasSubstr(fault)));
    }
}

TEST(LevelRules, TheFirstLevelsMustShowTheirLessonWhateverFallsAroundIt)
{
    const DesignBook book = DesignBook::Read();
    for (int number = 1; number <= 5; ++number) {
        LevelPlan plan = PlanOf(book, number);
        EXPECT_THAT(LevelRules::FaultsOf(Import(plan)), testing::IsEmpty());
        // A default block in the middle cell is enough to lose the lesson, although the rest of
        // the board is unchanged.
        plan.cells.At(5, 5) = PlannedPiece{};
        EXPECT_THAT(LevelRules::FaultsOf(Import(plan)), Contains(HasSubstr("lesson"))) << number;
    }
}

TEST(LevelRules, OtherColoursDoNotMakeAnotherLevel)
{
    LevelPlan first = SoundPlan();
    first.number = 599;
    first.cells.At(1, 9) = {OBJECT_TREE_RED};
    LevelPlan second = SoundPlan();
    second.cells.At(1, 9) = {OBJECT_TREE_BLUE};
    // The trees differ only in colour, so the boards count as alike. The one message names the
    // later level, 600, and points back to 599.
    EXPECT_THAT(LevelRules::FaultsOf(std::vector{Import(first), Import(second)}),
                testing::ElementsAre("Level 600: it is like level 599"));
    // A different type of object, unlike a different colour, makes the boards distinct.
    second.cells.At(1, 9) = {OBJECT_PIG};
    EXPECT_THAT(LevelRules::FaultsOf(std::vector{Import(first), Import(second)}), testing::IsEmpty());
}

} // namespace
