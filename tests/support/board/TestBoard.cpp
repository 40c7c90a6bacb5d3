/*
 * Runs a real board in a scene of its own, with a referee that writes down what the board reports
 * instead of running a level. The constructor loads the scene first and then fills the pools and
 * the board. After that a tap goes through `Play` to `Settle`, which steps frames until the board
 * rests and then checks it. The referee works on the `level` and `record` of the `TestBoard` by
 * reference, so a test reads the results there.
 */
#include "support/board/TestBoard.h"

#include "board/BoardTemplates.h"
#include "board/objects/BoardObject_Clock.h"
#include "core/audio/AudioManager.h"
#include "core/input/Controls.h"
#include "core/pools/GamePool.h"
#include "core/screen/ScreenUtils.h"
#include "engine/scene/Scenes.h"
#include "level/data/Scores.h"
#include "support/board/BoardChecker.h"

#include <fmt/ranges.h>

namespace {

constexpr double FLIGHT_TO_CLOCK = 1;
// The limit for one `Settle`, measured on `Time::Now()`, after which the board counts as stuck.
constexpr double LONGEST_MOVE = 120;

class RecordingReferee final : public BoardReferee {
public:
    RecordingReferee(LevelData& level, BoardRecord& record) : level(level), record(record) {}

    bool UpdateObjective(GameObjectiveType type, Vec2, ObjectType) override
    {
        ++record.reports[type];
        // A unit counts only while some are still wanted. With a count of 2, three reports answer
        // true, true and false, and leave the count at 0 but `reports` at 3.
        return level.GetObjectiveCount(type) > 0 && Change(type, -1);
    }

    bool FeedClock(BlockColor color, ObjectType blockType, Vec2 position) override
    {
        GameBoard& board = *GameBoard::Instance;
        BoardObject_Clock* clock = board.FindClockByBlockColor(color);
        if (!clock) {
            return false;
        }
        clock->HitClock();
        // No icon flies here: the clock's own timeline tells the board of the arrival once the
        // flight would have ended.
        clock->Timeline().At(FLIGHT_TO_CLOCK, [&board, clock] { board.OnBoardIconMoveCompleted(*clock); });
        if (clock->Health() == 0) {
            // Input stays blocked for 1.1, a little longer than the flight of 1, so that no tap
            // comes in before the last arrival.
            board.BlockInputFor(FLIGHT_TO_CLOCK + 0.1);
            UpdateObjective(GameObjectiveType::OBJECTIVE_CLOCK, position, blockType);
        }
        return true;
    }

    void OnClockRanOut() override {}
    void IncreaseQuicksandCount() override { Change(GameObjectiveType::OBJECTIVE_QUICKSAND, 1); }
    void AddScore(int points) override { record.score += record.finished ? 0 : points; }
    void AdvanceQuest(QuestType type, int count, Vec2, bool) override { record.quests[type] += count; }
    bool GameFinished() const override { return record.finished; }
    void LoseLevel() override { record.lost = record.finished = true; }
    int AvailableMoves() const override { return record.moves; }
    void SetAvailableMoves(int moves) override { record.moves = moves; }
    Vec2 MovesCounterPosition() const override { return {0, 4.2f}; }
    void RemoveBooster(BoosterType type) override { record.boostersTaken.push_back(type); }
    void RemoveUserPower(UserPowerType type) override { record.powersTaken.push_back(type); }
    void UseUpAdBoosters() override {}

private:
    bool Change(GameObjectiveType type, int by)
    {
        // The level must have an objective of this type, as the search result is used directly.
        std::ranges::find(level.objectives, type, &GameObjective::type)->count += by;
        return true;
    }

    LevelData& level;
    BoardRecord& record;
};

} // namespace

TestBoard::TestBoard(LevelData levelData, const Options& options)
    : Driver(RegisterBoardTemplates, options), level(std::move(levelData))
{
    Scenes::Register("Board", [this](Node& root) { BuildScene(root); });
    // The pools, the audio and the board exist only once `BuildScene` has run, so loading and the
    // first step come before any use of their `Instance`.
    Scenes::Load("Board");
    Step();
    AudioManager::Instance->Initialize();
    Scores::SCORE_BLOCK = BLOCK_SCORE;
    GamePool::Instance->Initialize(DemandOf(level), {});
    GameBoard::Instance->Initialize(level);
}

TestBoard::TestBoard(const Drawing& rows, const DrawnLevelOptions& options) : TestBoard(LevelFromDrawing(rows, options))
{}

void TestBoard::BuildScene(Node& root)
{
    root.Add<ScreenUtils>();
    root.Add<AudioManager>();
    root.Add<Controls>();
    root.AddChild("GamePool").Add<GamePool>();
    BuildBoard(root, std::make_unique<RecordingReferee>(level, record));
}

bool TestBoard::Play(int x, int y)
{
    // The answer is taken before settling, so it tells of the tap alone. Settling follows even
    // when the tap made no move.
    const bool moved = GameBoard::Instance->ClickTile(Tile(x, y));
    Settle();
    return moved;
}

void TestBoard::Settle(const std::function<double()>& frameTime)
{
    GameBoard& board = *GameBoard::Instance;
    const double deadline = Time::Now() + LONGEST_MOVE;
    while (!BoardChecker::IsAtRest(board) && Time::Now() < deadline) {
        // Without a `frameTime`, frames have the fixed length `FRAME`; with one, it is asked anew
        // for each step, so a test can play with uneven frames.
        Step(frameTime ? frameTime() : FRAME);
    }
    // `Problems` is meant for a board at rest, so after a timeout only the timeout is reported.
    const auto problems =
        Time::Now() < deadline ? BoardChecker::Problems(board) : std::vector<std::string>{"it does not come to rest"};
    if (!problems.empty()) {
        throw DriverError(fmt::format("{}\n{}", fmt::join(problems, "\n"), fmt::join(Rows(), "\n")));
    }
}

void TestBoard::RestartLevel()
{
    GameBoard::Instance->Restart();
    // The referee changes these counts during play, so they are put back to their start by hand.
    for (GameObjective& objective : level.objectives) {
        objective.count = objective.startCount;
    }
    // Assigned in place, so the referee's reference stays valid.
    record = {};
}
