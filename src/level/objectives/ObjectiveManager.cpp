/*
 * Keeps two tallies for each objective, the real one and the one the player sees, and decides from
 * them when the level is won. Initialize binds the level's list, builds the panel and resets the
 * tallies. After that a collected unit enters through UpdateObjective, which lowers the real count
 * at once and either sends an icon flying or lowers the shown count directly through
 * ShowCollected. Both paths end in CheckCompletion, which first reports that everything is
 * collected and declares the win when the shown counts have caught up. List and slots run in
 * parallel, so an objective's position in the list also picks its slot.
 */
#include "level/objectives/ObjectiveManager.h"

#include "board/GameBoard.h"
#include "board/ObjectSpawner.h"
#include "board/objects/BoardObject_Clock.h"
#include "core/assets/GlobalAssets.h"
#include "core/pools/GamePool.h"
#include "core/text/Translation.h"
#include "core/util/Log.h"
#include "core/util/RegisterInstance.h"
#include "level/GameManager.h"
#include "level/LevelManager.h"
#include "level/data/Scores.h"
#include "level/hud/Hud.h"
#include "level/objectives/IconMoves.h"
#include "level/objectives/ObjectiveSlot.h"

namespace {

using enum GameObjectiveType;

struct PanelShape {
    /// As a share of the full frame.
    Vec2 frame;
    float iconSize;
    /// Where each slot stands across the panel's face, as a share of its width from the left. The first two
    /// form the top row, and any others a second row below.
    std::array<float, 4> columns;
};

// The division makes a share of 0.8 come out at exactly PANEL_HEIGHT, the height for up to two
// objectives. With three or four the full frame is used, which is 1.25 times as high.
constexpr Vec2 FULL_FRAME{Hud::SIDE_PANEL_WIDTH, Hud::PANEL_HEIGHT / 0.8f};
constexpr int ROW_LENGTH = 2;

/// By the number of objectives.
const PanelShape PANEL_SHAPES[] = {
    {{0.7f, 0.8f}, 0, {}},
    {{0.7f, 0.8f}, 128, {0.5f}},
    {{1, 0.8f}, 116, {0.3f, 0.7f}},
    {{1, 1}, 88, {0.3f, 0.7f, 0.5f}},
    {{1, 1}, 88, {0.3f, 0.7f, 0.3f, 0.7f}},
};

/// The height of each row's middle above the face's, for pictures and counters with even room above, between and
/// below them.
std::array<float, 2> RowHeights(int rows, float faceHeight, float iconSize)
{
    // A slot reaches further down than up because of its counter, so its picture sits above the
    // middle of its row. With one row, a face 200 high and pictures of 100, up is 50 and down is
    // 64, the gap is (200 - 114) / 2 = 43, and the picture's middle lands at 100 - (43 + 50) = 7
    // above the face's.
    const float up = ObjectiveSlot::ReachUp(iconSize);
    const float down = ObjectiveSlot::ReachDown(iconSize);
    const float gap = (faceHeight - static_cast<float>(rows) * (up + down)) / static_cast<float>(rows + 1);
    std::array<float, 2> heights{};
    for (int row = 0; row < rows; ++row) {
        const float top = gap + static_cast<float>(row) * (up + down + gap);
        heights.at(row) = faceHeight / 2 - (top + up);
    }
    return heights;
}

} // namespace

void ObjectiveManager::OnCreated()
{
    RegisterInstance(this);
}

// Has to run before any other method that reads the objectives, since they all go through the
// pointer set here.
void ObjectiveManager::Initialize(LevelData& level)
{
    objectives = &level.objectives;
    isLevelTutorialLevel = LevelManager::IsLevelTutorialLevel();
    for (const GameObjective& objective : *objectives) {
        Logs::Debug("Loading objective: {} {}", NameOf(objective.type), objective.count);
    }
    // The panel comes first: ResetCounts writes each number into its slot, and the slots are bound
    // only when the panel is mounted.
    BuildPanel();
    ResetCounts();
}

void ObjectiveManager::BuildPanel()
{
    // The list may hold four objectives at most. The table has an entry for each number from zero
    // to four, and there are four slots to bind.
    const PanelShape& shape = PANEL_SHAPES[objectives->size()];
    const Vec2 frame = FULL_FRAME * shape.frame;
    const Vec2 face = frame - Hud::PANEL_RIM.Total();
    // From the frame's middle.
    const Vec2 faceMiddle{(Hud::PANEL_RIM.left - Hud::PANEL_RIM.right) / 2,
                          (Hud::PANEL_RIM.bottom - Hud::PANEL_RIM.top) / 2};
    const int count = static_cast<int>(objectives->size());
    // Rounds up to whole rows: one or two objectives give one row, three or four give two.
    const std::array<float, 2> rows = RowHeights((count + ROW_LENGTH - 1) / ROW_LENGTH, face.y, shape.iconSize);
    const auto slot = [&](int index) {
        const GameObjective& objective = (*objectives)[index];
        const Vec2 place = faceMiddle + Vec2((shape.columns.at(index) - 0.5f) * face.x, rows.at(index / ROW_LENGTH));
        return ui::Stack()
            .Name(NameOf(objective.type))
            .With<ObjectiveSlot>(GlobalAssets::GetObjectiveIcon(objective.type), shape.iconSize)
            .Bind(slots[index])
            .At(place.x - 4, place.y);
    };
    const ui::Element title = Hud::PanelTitle("").With<MorvexTranslation::TranslateText>(TranslationId::GOAL, true);
    // Clears an earlier panel, so that a second Initialize does not stack another on top of it.
    GetNode().DestroyChildren();
    objectivesGraphicFrame = ui::Mount(GetNode(), Hud::TopPanel(title, -Hud::SIDE_PANEL_X, frame, Tone::Purple)
                                                      .Name("Goals")
                                                      .Add(ui::Repeat(static_cast<int>(objectives->size()), slot)));
}

// Keeps the panel and its slots and only winds the tallies back, so Initialize must have run
// before.
void ObjectiveManager::Restart()
{
    Logs::Debug("Restarting");
    ResetCounts();
}

void ObjectiveManager::ResetCounts()
{
    allObjectivesCompleted = false;
    objectivesPendingCompletion = false;
    // Taken by reference, both to write the counts back and because SlotOf works out the slot from
    // the element's address within the list. A copy would give a meaningless index.
    for (GameObjective& objective : *objectives) {
        objective.count = objective.startCount;
        objective.visualCount = objective.startCount;
        objective.isCompleted = false;
        objective.areAnimationsCompleted = false;
        SlotOf(objective).ShowCount(objective.visualCount);
    }
}

// The pointer leads into the level's own list, so changes made through it are real, and it can be
// passed on to SlotOf. It is null if the level has no such objective.
GameObjective* ObjectiveManager::GetObjectiveByType(GameObjectiveType type) const
{
    const auto found = std::ranges::find(*objectives, type, &GameObjective::type);
    return found == objectives->end() ? nullptr : &*found;
}

// Tells who lowers the shown count: true leaves it to the icon's arrival, false has
// UpdateObjective see to it, except for clocks. Types not named here fly just on a level tutorial
// level.
bool ObjectiveManager::IconFlies(GameObjectiveType type) const
{
    switch (type) {
    case OBJECTIVE_BLOCK_BLUE: return !ObjectSpawner::DEBUG_TRAILER_MODE;
    case OBJECTIVE_BLOCK_GREEN:
    case OBJECTIVE_BLOCK_PURPLE:
    case OBJECTIVE_BLOCK_RED:
    case OBJECTIVE_BLOCK_YELLOW:
    case OBJECTIVE_CAULDRON:
    case OBJECTIVE_BIRD:
    case OBJECTIVE_TREE: return true;
    case OBJECTIVE_RACK_CUP:
    case OBJECTIVE_RACK_EGG:
    case OBJECTIVE_TV:
    case OBJECTIVE_CLOCK: return false;
    default: return isLevelTutorialLevel;
    }
}

bool ObjectiveManager::UpdateObjective(GameObjectiveType type, Vec2 tilePosition, ObjectType additionalObjectType)
{
    GameObjective* objective = GetObjectiveByType(type);
    if (!objective || objective->isCompleted) {
        return false;
    }
    // Takes one off without going below zero: 3 becomes 2, while 1 and 0 both become 0.
    objective->count = std::max(objective->count, 1) - 1;
    objective->isCompleted = objective->count == 0;
    // A clock's counter moves when the last block reaches the clock.
    if (IconFlies(type)) {
        GamePool::Instance->Spawn<ObjectiveIconMove>(PREFAB_OBJECTIVE_ICON_MOVE, tilePosition)
            ->Initialize(type, SlotOf(*objective).GetNode().Position(), additionalObjectType);
    } else if (type != OBJECTIVE_CLOCK) {
        ShowCollected(type);
    }
    GameManager::Instance->AddScore(Scores::GetScore(type));
    // While the last icon is still on its way, this reports the objectives as met but holds back
    // the win. The ShowCollected call that brings the last counter to zero then completes it.
    CheckCompletion();
    return true;
}

bool ObjectiveManager::UpdateClockBlockObjective(BlockColor color, ObjectType blockObjectType, Vec2 tilePosition)
{
    GameBoard& board = *GameBoard::Instance;
    BoardObject_Clock* clock = board.FindClockByBlockColor(color);
    if (!clock) {
        return false;
    }
    clock->HitClock();
    const float flightTime = GamePool::Instance->Spawn<BoardIconMove>(PREFAB_BOARD_ICON_MOVE, tilePosition)
                                 ->Initialize(*clock, clock->GetNode().Position(), blockObjectType);
    // The hit that empties the clock also counts as one collected clock. Input stays blocked until
    // slightly after the block's icon has landed.
    if (clock->Health() == 0) {
        board.BlockInputFor(flightTime + 0.1f);
        UpdateObjective(OBJECTIVE_CLOCK, clock->GetNode().Position());
    }
    // Each hit earns an equal share of a clock's score, on top of the full score that
    // UpdateObjective adds for the last one. With a score of 100 and a MaxHealth of 4, a hit
    // brings 25. The test keeps a MaxHealth of zero from being divided by.
    GameManager::Instance->AddScore(clock->MaxHealth() > 0 ? Scores::GetScore(OBJECTIVE_CLOCK) / clock->MaxHealth()
                                                           : 0);
    return true;
}

bool ObjectiveManager::CanAddClockBlock(BlockColor /*color*/) const
{
    // The colour plays no part: the answer is yes as long as the level has a clock objective that
    // is still open.
    const GameObjective* clocks = GetObjectiveByType(OBJECTIVE_CLOCK);
    return clocks && !clocks->isCompleted;
}

void ObjectiveManager::IncreaseQuicksandCount()
{
    GameObjective* quicksand = GetObjectiveByType(OBJECTIVE_QUICKSAND);
    if (quicksand && !quicksand->isCompleted) {
        // Both tallies rise together, which keeps the distance between them. With a count of 2 and
        // one unit not yet shown, the panel reads 3; afterwards they are 3 and 4, and the arrival
        // brings the panel to 3 as well. A completed objective is not reopened.
        ++quicksand->count;
        // Not simply the real count: the icons that are still flying will each take one off.
        SlotOf(*quicksand).ShowCount(++quicksand->visualCount);
    }
}

void ObjectiveManager::ShowCollected(GameObjectiveType type)
{
    GameObjective* objective = GetObjectiveByType(type);
    // Once the tick is shown, further arrivals change nothing, so its sound and animation play
    // once per run.
    if (!objective || objective->areAnimationsCompleted) {
        return;
    }
    ObjectiveSlot& slot = SlotOf(*objective);
    objective->visualCount = std::max(objective->visualCount, 1) - 1;
    slot.ShowCount(objective->visualCount);
    slot.PlayParticles();
    if (objective->visualCount == 0) {
        objective->areAnimationsCompleted = true;
        slot.ShowTick();
        CheckCompletion();
    }
}

void ObjectiveManager::CheckCompletion()
{
    GameManager& game = *GameManager::Instance;
    if (allObjectivesCompleted || game.IsLost() || !std::ranges::all_of(*objectives, &GameObjective::isCompleted)) {
        return;
    }
    // The flag is swapped and tested in one step, so OnObjectivesMet is called once per run
    // however many arrivals follow.
    if (!std::exchange(objectivesPendingCompletion, true)) {
        game.OnObjectivesMet();
    }
    if (std::ranges::all_of(*objectives, &GameObjective::areAnimationsCompleted)) {
        // Set before the game is told, so that a call coming back in here during the change of
        // state returns at the top.
        allObjectivesCompleted = true;
        game.SetGameFinishState(GameFinishState::WIN_OBJECTIVES_COMPLETED);
    }
}
