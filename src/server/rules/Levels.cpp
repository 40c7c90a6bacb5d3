#include "server/rules/Levels.h"

#include "online/packets/CompetitionRules.h"
#include "server/rules/Rounds.h"
#include "server/rules/Texts.h"
#include "server/rules/Views.h"

namespace server {
namespace {

using Backend::Limits::LAST_LEVEL;
using Win = wire::LevelCompletedData;

/// Room for the whole game and a whole trial, played offline.
constexpr std::size_t MOST_WINS_PER_UPLOAD = 2000;
constexpr int MOST_STARS = 3;
constexpr int HIGHEST_SCORE = 10'000'000;
constexpr int HIGH_SCORE_ROWS = 20;

bool IsPossible(const Win& win)
{
    return InRange(win.levelNumber, 1, LAST_LEVEL) && InRange(win.stars, 0, MOST_STARS) &&
           InRange(win.score, 0, HIGHEST_SCORE) && win.attempts >= 1 && win.averageMoves >= 0;
}

/// No level stands in a season twice, so the level names the stage.
bool IsStageOf(const Round& season, int level)
{
    return fmt::format(",{},", season.levels).find(fmt::format(",{},", level)) != std::string::npos;
}

void CountWin(const Call& call, Outlook& known, const Win& win, const std::optional<Entry>& trial)
{
    const bool inTrial = trial && IsStageOf(trial->round, win.levelNumber);
    // A record doesn't say which season it is from, so one that is sent again across a season's start is known only by
    // its numbers.
    if (!call.store.levels.CountWin(call.caller.id, inTrial ? trial->round.id : 0, win, inTrial ? win.stars : 0)) {
        return;
    }
    Scores scores{};
    scores.at(static_cast<std::size_t>(Competition::StarClash)) = win.stars;
    scores.at(static_cast<std::size_t>(Competition::TeamChest)) = win.stars;
    scores.at(static_cast<std::size_t>(Competition::FriendlyFun)) = Backend::FriendlyFunPoints(win.score);
    scores.at(static_cast<std::size_t>(Competition::HeavenTrial)) = inTrial ? win.stars : 0;
    Contribute(call, known, scores);
}

wire::LevelScoreData ScoreView(const Call& call, const Player& player, const BestScore& best, bool wasInTrial)
{
    return {
        .userID = player.userId,
        .score = best.score,
        .nickname = player.nickname,
        .levelNumber = player.level,
        .hasPicture = HasPicture(call, player),
        .mine = player.id == call.caller.id,
        .rank = best.rank,
        .wasInheavenTrialAtLeastOnce = wasInTrial,
        .heavenTrialStars = player.crowns,
    };
}

} // namespace

wire::DataPacket RecordWins(Call& call, const wire::LevelCompletedDataList& request)
{
    Require(request.list.size() <= MOST_WINS_PER_UPLOAD);
    // The game sends a refused list again for ever, so one bad record must not hold up the good ones beside it.
    Require(request.list.empty() || std::ranges::any_of(request.list, IsPossible));
    // What the wins add to is read once, and kept up to date as they enter rounds.
    Outlook known = call.store.rounds.Latest(call.caller.id, call.now);
    const auto trial = IfRunning(call, known.latestEntries.at(static_cast<std::size_t>(Competition::HeavenTrial)));
    for (const Win& win : request.list) {
        if (IsPossible(win)) {
            CountWin(call, known, win, trial);
        }
    }
    return {};
}

wire::LevelScoreDataList LevelHighScores(Call& call)
{
    const Id parsed = ParseId(call.argument);
    const bool known = parsed >= 1 && parsed <= LAST_LEVEL;
    // The token is judged before the level, as everywhere: a level that is not known is read as 0, which holds nothing.
    const LevelBoard board =
        AsCaller(call, call.store.levels.BoardOf(call.token, known ? static_cast<int>(parsed) : 0, HIGH_SCORE_ROWS));
    Require(known);
    wire::LevelScoreDataList scores;
    for (int rank = 1; const auto& [standing, wasInTrial] : board.top) {
        scores.list.push_back(ScoreView(call, standing.player, {standing.score, rank++}, wasInTrial));
    }
    if (std::ranges::none_of(scores.list, &wire::LevelScoreData::mine)) {
        scores.list.push_back(ScoreView(call, call.caller, board.own, board.ownWasInTrial));
    }
    return scores;
}

wire::MovesInfo Moves(Call& call)
{
    return call.config.moves;
}

} // namespace server
