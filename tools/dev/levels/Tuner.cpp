#include "dev/levels/Tuner.h"

#include "dev/levels/Brief.h"
#include "dev/levels/Composer.h"
#include "dev/levels/LevelRules.h"
#include "level/data/LevelImporter.h"
#include "support/autoplay/AutoPlayer.h"

namespace {

/// Added to the chapter's rate, from the first level of every ten to the tenth.
constexpr double WAVE[] = {0.20, 0.12, 0.04, -0.02, -0.07, 0.08, 0.02, -0.03, -0.08, -0.26};
constexpr double EASIEST = 0.94;
/// Far enough above a fifth that a player is unlikely to do worse than that.
constexpr double HARDEST = 0.35;
/// The level after an introduction is as kind as the start of a wave.
constexpr double PRACTICE_BONUS = 0.20;

constexpr int MOST_VARIANTS = 50000;
constexpr int GAMES_SEED = 3;
constexpr int USUAL_COLORS = 4;
constexpr int AMOUNTS[] = {15, 18, 20, 22, 25, 28, 30, 32, 35, 38, 40, 42, 45, 48, 50, 55, 60, 65, 70, 75, 80, 90};
constexpr int GAMES_PER_AMOUNT = 32;

/// From here on, tapping at random must do far worse than thinking.
constexpr int FIRST_DEMANDING_LEVEL = 51;
constexpr double MOST_LUCK = 0.35;
constexpr int LUCK_GAMES = 60;

/// A candidate is played in ever longer rounds, and dropped as soon as it is clearly off.
struct Round {
    int games;
    double tolerance;
};
constexpr Round ROUNDS[] = {{10, 0.35}, {40, 0.15}, {120, 0.07}, {320, 0.035}};

/// Games of one player on one candidate.
class Trial {
public:
    Trial(const LevelData& level, Skill skill)
        : level(level), player(skill), seeds(SeedOf(level.levelNumber, 0, GAMES_SEED))
    {}

    double WinRateAfter(int total)
    {
        for (; games < total; ++games) {
            wins += Play() ? 1 : 0;
        }
        return static_cast<double>(wins) / games;
    }

    bool metDeadBoard = false;

private:
    bool Play()
    {
        BoardModel board(level, seeds.Next());
        for (int moves = BaseMovesOf(level.levelNumber); moves > 0 && !board.IsWon(); --moves) {
            const auto cell = player.Choose(board, moves);
            if (!cell) {
                metDeadBoard = true;
                break;
            }
            board.Play(*cell);
        }
        return board.IsWon();
    }

    const LevelData& level;
    AutoPlayer player;
    Random seeds;
    int games = 0;
    int wins = 0;
};

enum class Verdict { TooEasy, TooHard, Unfit, Good };

class Search {
public:
    Search(const DesignBook& book, int levelNumber)
        : book(book), levelNumber(levelNumber), target(TargetWinRate(book, levelNumber))
    {}

    std::optional<Tuning> Try(int variant) const
    {
        Tuning tuning{variant, USUAL_COLORS, AMOUNTS[0]};
        const auto plan = Compose(book, levelNumber, tuning);
        if (!plan || !LevelRules::FaultsOf(Import(*plan)).empty()) {
            return std::nullopt;
        }
        if (HasAmount(*plan)) {
            tuning.amount = FindAmount(tuning);
            return tuning.amount > 0 && Judge(tuning) == Verdict::Good ? std::optional(tuning) : std::nullopt;
        }
        tuning.amount = 0;
        Verdict verdict = Judge(tuning);
        // Four colours play best, so only some variants get a second chance with another number.
        if ((verdict == Verdict::TooEasy || verdict == Verdict::TooHard) && variant % 2 == 0) {
            tuning.colorCount += verdict == Verdict::TooEasy ? 1 : -1;
            verdict = Judge(tuning);
        }
        return verdict == Verdict::Good ? std::optional(tuning) : std::nullopt;
    }

private:
    static bool HasAmount(const LevelPlan& plan)
    {
        return !plan.goals.empty() || std::ranges::any_of(plan.cells, [](const auto& piece) {
            return piece && piece->type == ObjectType::OBJECT_CLOCK_LEFT_UP;
        });
    }

    LevelData Import(const LevelPlan& plan) const
    {
        return LevelImporter::ParseLevelData(ToTiledMap(plan), levelNumber);
    }
    LevelData Import(const Tuning& tuning) const { return Import(Compose(book, levelNumber, tuning).value()); }

    /// The largest that still leaves the target rate, by bisection; 0 when it lies outside the range.
    int FindAmount(Tuning tuning) const
    {
        const auto* firstTooHard = std::ranges::partition_point(AMOUNTS, [&](int amount) {
            tuning.amount = amount;
            return Trial(Import(tuning), Skill::Skilled).WinRateAfter(GAMES_PER_AMOUNT) >= target;
        });
        return firstTooHard == std::begin(AMOUNTS) || firstTooHard == std::end(AMOUNTS) ? 0 : *std::prev(firstTooHard);
    }

    Verdict Judge(const Tuning& tuning) const
    {
        const LevelData level = Import(tuning);
        Trial skilled(level, Skill::Skilled);
        for (const Round& round : ROUNDS) {
            const double surplus = skilled.WinRateAfter(round.games) - target;
            if (std::abs(surplus) > round.tolerance) {
                return surplus > 0 ? Verdict::TooEasy : Verdict::TooHard;
            }
        }
        Trial careless(level, Skill::Random);
        const bool isLuck =
            careless.WinRateAfter(LUCK_GAMES) > MOST_LUCK * target && levelNumber >= FIRST_DEMANDING_LEVEL;
        return isLuck || skilled.metDeadBoard || careless.metDeadBoard ? Verdict::Unfit : Verdict::Good;
    }

    const DesignBook& book;
    const int levelNumber;
    const double target;
};

} // namespace

double TargetWinRate(const DesignBook& book, int levelNumber)
{
    const bool followsIntroduction = std::ranges::count(Features(), levelNumber - 1, &Feature::FirstLevel) > 0;
    const double swing = followsIntroduction ? PRACTICE_BONUS : WAVE[(levelNumber - 1) % std::size(WAVE)];
    return std::clamp(book.ChapterOf(levelNumber).winRate + swing, HARDEST, EASIEST);
}

Tuning Tune(const DesignBook& book, int levelNumber, int firstVariant)
{
    const Search search(book, levelNumber);
    for (int variant = firstVariant; variant < MOST_VARIANTS; ++variant) {
        if (const auto tuning = search.Try(variant)) {
            return *tuning;
        }
    }
    throw std::runtime_error(fmt::format("No variant of level {} meets its target", levelNumber));
}
