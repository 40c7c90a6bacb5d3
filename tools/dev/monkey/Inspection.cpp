/*
 * Tells what the running game shows, whether it takes input and whether its state is sound, from
 * its global instances and the top scene's nodes. BoardTakesMove is the base for IsInReach, IsFree
 * and the check of the level. Problems joins the findings on the board, the stored numbers and the
 * nodes' geometry, and an empty list means that none was found.
 */
#include "monkey/Inspection.h"

#include "board/GameBoard.h"
#include "core/app/ApplicationManager.h"
#include "core/app/Loading.h"
#include "core/input/Controls.h"
#include "engine/input/Collider.h"
#include "engine/input/EventTrigger.h"
#include "engine/scene/Scenes.h"
#include "level/GameManager.h"
#include "level/LevelManager.h"
#include "player/PlayerData.h"
#include "support/board/BoardChecker.h"

using namespace PlayerKeys;

namespace {

struct Bounds {
    const IntKey& key;
    // A row that gives only a key rejects just negative numbers.
    int least = 0;
    int most = std::numeric_limits<int>::max();
};

constexpr Bounds STORED_BOUNDS[] = {
    {CURRENT_LEVEL_NUMBER, 1, LevelManager::MAX_LEVELS},
    {REMAINING_HEALTH_COUNT, 0, PlayerData::TOTAL_MAX_HEALTH},
    {REMAINING_COINS_COUNT},
    {BOOSTER_ROCKET_COUNT},
    {BOOSTER_BARREL_COUNT},
    {BOOSTER_STAR_COUNT},
    {USERPOWER_WAND_COUNT},
    {USERPOWER_BOOMERANG_COUNT},
    {USERPOWER_BOWLINGBALL_COUNT},
    {USERPOWER_SWAP_COUNT},
    {STAR_CHEST_CURRENT_STARS},
    {STAR_CHEST_STARS_LEFT_TO_GIVE},
    {PIGGYBANK_STARS},
    {PIGGYBANK_LEVEL, 1, 3},
    {LEVEL_RUSH_STATE, 0, PlayerData::MAX_LEVEL_RUSH_STATE},
    {MEDAL_QUEST_MEDALCOUNT, 0, PlayerData::MEDAL_QUEST_GOAL},
    {DAILY_CHALLENGE_QUEST_PROGRESS},
    {WEEKLY_REWARD_DAYS_COUNT_KEY, 0, 7},
    {ADS_LEFT_KEY, 0, PlayerData::DEFAULT_ADS_REFILL},
};

// Visits each node before its children, but not the parent itself. An inactive node hides its
// whole subtree, even children that are active themselves.
template <class Visitor>
void VisitActive(const Node& parent, const Visitor& visit)
{
    for (const auto& child : parent.Children()) {
        if (child->IsActive()) {
            visit(*child);
            VisitActive(*child, visit);
        }
    }
}

bool IsUncovered()
{
    // With no Loading instance the screen counts as covered, so callers wait.
    return Loading::Instance && !Loading::Instance->IsShown() && !Controls::IsInputLocked();
}

bool IsFinite(Vec2 point)
{
    return std::isfinite(point.x) && std::isfinite(point.y);
}

std::vector<std::string> LevelProblems()
{
    // The rules are checked only between moves, when the board is at rest; otherwise the empty
    // list means not checked. This test also ensures that GameManager has an instance for the
    // lines below.
    if (!Inspection::BoardTakesMove() || !BoardChecker::IsAtRest(*GameBoard::Instance)) {
        return {};
    }
    std::vector<std::string> problems = BoardChecker::Problems(*GameBoard::Instance);
    const GameManager& level = *GameManager::Instance;
    // While the level accepts moves, at least one must be left, and the score cannot be negative.
    if (level.AvailableMoves() <= 0 || level.Score() < 0) {
        problems.push_back(
            fmt::format("play goes on with {} moves and {} points", level.AvailableMoves(), level.Score()));
    }
    return problems;
}

} // namespace

std::vector<Node*> Inspection::VisibleControls()
{
    std::vector<Node*> controls;
    VisitActive(Scenes::Top(), [&controls](Node& node) {
        if ((node.Get<EventTrigger>() || node.Get<Collider>()) && Driver::IsVisible(node)) {
            // The scene owns the nodes, so these pointers go stale once it destroys them.
            controls.push_back(&node);
        }
    });
    return controls;
}

bool Inspection::IsInReach(const Node& control)
{
    // A node with a Collider is judged by whether the board takes a move, even if it also has an
    // EventTrigger.
    return control.Get<Collider>() ? BoardTakesMove() : Driver::IsTappable(control);
}

bool Inspection::BoardTakesMove()
{
    // The instance must be tested before it is asked for its state.
    return IsUncovered() && ApplicationManager::IsGameScene() && GameManager::Instance &&
           GameManager::Instance->AcceptsMoves();
}

bool Inspection::IsFree(const Game& game)
{
    // In the menu, an open dialog or a PlayTab that cannot be tapped means that the player is not
    // free.
    return BoardTakesMove() || (IsUncovered() && ApplicationManager::IsMenuScene() &&
                                !DialogManager::Instance->AreThereActiveDialogs() && game.CanTap("PlayTab"));
}

std::vector<std::string> Inspection::Problems()
{
    std::vector<std::string> problems = LevelProblems();
    for (const auto& [key, least, most] : STORED_BOUNDS) {
        // As stored, since reads keep to a range of their own.
        if (const int stored = StoredValues::GetInt(key.name, key.fallback); stored < least || stored > most) {
            problems.push_back(fmt::format("{} is {}", key.name, stored));
        }
    }
    VisitActive(Scenes::Top(), [&problems](const Node& node) {
        // NaN or infinity in either coordinate is enough to report the node.
        if (!IsFinite(node.AnchoredPosition()) || !IsFinite(node.Scale()) || !IsFinite(node.SizeDelta())) {
            problems.push_back(node.Path() + " has no finite place or size");
        }
    });
    return problems;
}
