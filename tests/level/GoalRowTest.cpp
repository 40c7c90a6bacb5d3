/*
 * Checks where goal icons stand in their well, in wells mounted directly at two widths and in the
 * level's intro dialog. Placed turns each icon's position into a distance from the middle of the
 * well, so the same expectations hold wherever the area has its pivot.
 */
#include "level/objectives/GoalRow.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Scenes.h"
#include "level/LevelGame.h"
#include "level/dialogs/LevelIntroDialog.h"
#include "level/dialogs/LevelPrepareDialog.h"

namespace {

using enum GameObjectiveType;

// The types must all differ, because Placed finds a goal by the name of its type.
const std::vector<GameObjective> GOALS{
    {OBJECTIVE_BLOCK_BLUE, 10}, {OBJECTIVE_BLOCK_GREEN, 20}, {OBJECTIVE_BLOCK_RED, 30}, {OBJECTIVE_BLOCK_YELLOW, 40}};

/// Where each goal stands, from the well's middle.
std::vector<float> Placed(const Node& area, std::size_t count)
{
    std::vector<float> xs;
    for (std::size_t index = 0; index < count; ++index) {
        const Node* goal = area.Find(NameOf(GOALS[index].type));
        // With a pivot of 0 and a width of 740, a goal at 259 is at 259 - 370 = -111 from the
        // middle. A missing goal becomes NAN, which fails any comparison.
        xs.push_back(goal ? goal->LocalPosition().x + (area.Pivot().x - 0.5f) * area.Size().x : NAN);
    }
    return xs;
}

// From the well's left edge, the side margin (20 % for two goals, 10 % for three) and then equal
// slots, each goal in the middle of its own.
TEST(GoalRow, LeavesMarginsOfTheWellsOwnWidthAndCentresEachGoalInItsSlot)
{
    // For two goals in 740, margins of 148 leave 444, so slots are 222 wide and their middles at
    // -111 and 111. Four goals have no margin: 740 / 4 = 185 puts the inner ones at 92.5.
    const struct {
        float width;
        std::size_t count;
        std::vector<float> xs;
    } cases[] = {
        {740, 1, {0}},
        {740, 2, {-111, 111}},
        {740, 3, {-197.333f, 0, 197.333f}},
        {740, 4, {-277.5f, -92.5f, 92.5f, 277.5f}},
        {772, 1, {0}},
        {772, 2, {-115.8f, 115.8f}},
        {772, 3, {-205.867f, 0, 205.867f}},
        {772, 4, {-289.5f, -96.5f, 96.5f, 289.5f}},
    };
    Game game;
    Node& canvas = Camera::AddCanvas(Scenes::Root(), "Wells", 10000);
    for (const auto& [width, count, xs] : cases) {
        Node& area = ui::Mount(canvas, GoalRow::Area().Width(width));
        GoalRow::Fill(area, {GOALS.begin(), GOALS.begin() + static_cast<std::ptrdiff_t>(count)});
        const std::vector<float> placed = Placed(area, count);
        for (std::size_t index = 0; index < count; ++index) {
            EXPECT_NEAR(placed[index], xs[index], 0.01f) << width << " wide, goal " << index + 1 << " of " << count;
        }
    }
}

TEST(GoalRow, TheIntroSpreadsTwoGoalsOverItsWiderWell)
{
    LevelGame game{LevelGame::AtLevel(30)};
    // Replaces the level that LevelGame drafted, which has a single goal.
    game.DraftLevel(Drawing(6, "bgryb"), {.colors = "bgry", .objectives = {GOALS.begin(), GOALS.begin() + 2}});
    game.Open<LevelPrepareDialog>();
    game.Tap("LevelPrepareDialog/Play");
    const Node& area = *game.UntilDialog<LevelIntroDialog>().GetNode().Find("GoalRow");
    // 20 % margins leave two slots of 30 % each.
    const float slot = area.Size().x * 0.3f;
    // The two slots meet in the middle of the well, so each goal is half a slot away from it.
    EXPECT_THAT(Placed(area, 2), testing::Pointwise(testing::FloatNear(0.01f), {-slot / 2, slot / 2}));
}

} // namespace
