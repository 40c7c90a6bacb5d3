/*
 * Plays one level many times with an automatic player and adds up the results. A Sitting keeps one
 * started game for several runs, since each Play restarts only the scene. A violation or
 * DriverError ends the sitting, so that the next run begins with a new game and not with a broken
 * one.
 */
#include "playtest/Playtest.h"

#include "core/app/ApplicationManager.h"
#include "dev/levels/Brief.h"
#include "level/LevelManager.h"
#include "level/data/LevelImporter.h"
#include "support/Game.h"
#include "support/autoplay/Attempt.h"

#include <fmt/ranges.h>

namespace {

constexpr int PLAYTEST_SEED = 4;

/// One start of the game, in which a level is played again and again.
class Sitting {
public:
    explicit Sitting(int level) : level(level), game(Save().AtLevel(level).WithTutorialsSeen())
    {
        (*LevelImporter::Drafts)[level] = ReadLevelFile(level);
        // The draft has to be registered before this, so that the scene is built from the level
        // file.
        ApplicationManager::Instance->StartGameScene();
        game.UntilGameScene();
    }

    // Undoes what the last attempt left behind: open dialogs, and a current level that a win may
    // have moved on. The rules are seeded before the restart so that the new scene already draws
    // from that seed. The first number from seeds goes to the rules, the second to the player.
    AttemptResult Play(Skill skill, Random seeds)
    {
        game.DismissDialogs();
        LevelManager::SetCurrentLevelNumber(level);
        Random::Rules().Seed(seeds.Next());
        ApplicationManager::Instance->RestartGameScene();
        AutoPlayer player(skill, seeds.Next());
        return PlayAttempt(game, player);
    }

private:
    const int level;
    Game game;
};

} // namespace

LevelReport PlaytestLevel(int level, const PlaytestOptions& options)
{
    LevelReport report{.level = level, .runs = options.runs};
    std::optional<Sitting> sitting;
    for (int run = 0; run < options.runs; ++run) {
        AttemptResult result;
        try {
            // Inside the try block, so that a game which fails to start counts as a violation of
            // this run.
            if (!sitting) {
                sitting.emplace(level);
            }
            const double start = Time::Now();
            // The seed depends on the level, the run and the option, not on how earlier runs went.
            result =
                sitting->Play(options.skill, Random(SeedOf(level, run, PLAYTEST_SEED) ^ Random(options.seed).Next()));
            report.gameSeconds += Time::Now() - start;
        } catch (const DriverError& error) {
            result.violations = {error.what()};
        }
        report.wins += result.won ? 1 : 0;
        // The index is evaluated for lost runs too, so stars must always be 0 to 3; at throws
        // otherwise.
        report.stars.at(result.stars) += result.won ? 1 : 0;
        report.deadBoards += result.deadBoard ? 1 : 0;
        if (!result.violations.empty()) {
            fmt::print(stderr, "Level {}, run {}: {}\n", level, run + 1, fmt::join(result.violations, "; "));
            ++report.violations;
            sitting.reset();
        }
    }
    return report;
}
