/*
 * Decides what a level is about before its board is drawn: a lead feature, companions for it, a
 * number of colour goals and sometimes a picture. The random source is seeded with the level and
 * the group that the variant falls in, so the same input gives the same brief again and
 * neighbouring variants share one. SeedOf also serves the composer, under another purpose number.
 */
#include "dev/levels/Brief.h"

#include "board/objects/ObjectKind.h"
#include "engine/base/Random.h"
#include "level/data/LevelImporter.h"

namespace {

constexpr int VARIANTS_PER_BRIEF = 400;
constexpr int VARIANTS_PER_PICTURE_BRIEF = 16;
/// A picture that no brief suits by then gives way to an ordinary board.
constexpr int PICTURE_VARIANTS = 4000;
constexpr int PICTURE_EVERY = 5;
constexpr int FIRST_PICTURE = 3;
/// How many levels after its introduction a feature is practised.
constexpr int PRACTICE_LEVELS[] = {1, 2, 4, 7};
constexpr int BRIEF_SEED = 1;

/// Each entry is as likely as any other.
constexpr std::array EARLY_FEATURE_COUNTS{1, 1, 2, 2, 2, 2, 2, 3};
// Must stay as long as EARLY_FEATURE_COUNTS, because the expression that chooses between them
// needs one array type.
constexpr std::array LATE_FEATURE_COUNTS{1, 2, 2, 2, 2, 3, 3, 3};
constexpr int FIRST_LATE_LEVEL = 151;
constexpr std::array COLOR_GOAL_COUNTS{0, 0, 0, 0, 0, 0, 1, 1, 2};

const Feature* PractisedFeature(int levelNumber)
{
    // A feature first met at level 20 is practised at 21, 22, 24 and 27. If two fall on one level,
    // the earlier in Features wins.
    const auto feature = std::ranges::find_if(Features(), [levelNumber](const Feature& candidate) {
        return std::ranges::count(PRACTICE_LEVELS, levelNumber - candidate.FirstLevel()) > 0;
    });
    return feature == Features().end() ? nullptr : &*feature;
}

std::vector<const Feature*> KnownAmong(std::vector<const Feature*> features, int levelNumber)
{
    std::erase_if(features, [levelNumber](const Feature* feature) { return feature->FirstLevel() > levelNumber; });
    return features;
}

void AddCompanions(Brief& brief, int levelNumber, int wanted, Random& random)
{
    std::vector<const Feature*> all;
    std::ranges::transform(Features(), std::back_inserter(all), [](const Feature& feature) { return &feature; });
    std::vector<const Feature*> known = KnownAmong(all, levelNumber);
    random.Shuffle(known);
    for (const Feature* candidate : known) {
        // The lead is in the list already and clashes with itself, so it is not added twice. It
        // also counts towards `wanted`, which may not be reached.
        const auto clashes = [candidate](const Feature* chosen) {
            return ObjectiveOf(chosen->type) == ObjectiveOf(candidate->type) ||
                   (chosen->placing == Placing::Square && candidate->placing == Placing::Square);
        };
        if (std::ssize(brief.features) < wanted && std::ranges::none_of(brief.features, clashes)) {
            brief.features.push_back(candidate);
        }
    }
}

} // namespace

Brief Brief::For(const DesignBook& book, int levelNumber, int variant)
{
    const Chapter& chapter = book.ChapterOf(levelNumber);
    Brief brief;
    // Levels 3, 8, 13 and so on get pictures; level 13 takes index 13 / 5 = 2, wrapped at the
    // chapter's count.
    if (levelNumber % PICTURE_EVERY == FIRST_PICTURE && variant < PICTURE_VARIANTS) {
        brief.picture = &chapter.pictures.at(levelNumber / PICTURE_EVERY % chapter.pictures.size());
    }
    Random random(
        SeedOf(levelNumber, variant / (brief.picture ? VARIANTS_PER_PICTURE_BRIEF : VARIANTS_PER_BRIEF), BRIEF_SEED));

    // At least one lead must be known by this level, or there is nothing to choose from.
    const auto leads = KnownAmong(chapter.leads, levelNumber);
    const Feature* practised = PractisedFeature(levelNumber);
    brief.features = {brief.picture ? random.Pick(leads)
                      : practised   ? practised
                                    : leads.at(levelNumber % leads.size())};
    const bool isLate = levelNumber >= FIRST_LATE_LEVEL && !practised;
    AddCompanions(brief, levelNumber, random.Pick(isLate ? LATE_FEATURE_COUNTS : EARLY_FEATURE_COUNTS), random);

    // A clock is a colour goal already.
    if (std::ranges::count(brief.features, ObjectType::OBJECT_CLOCK_LEFT_UP, &Feature::type) == 0) {
        brief.colorGoals = std::min<int>(random.Pick(COLOR_GOAL_COUNTS),
                                         LevelImporter::MAX_OBJECTIVES - static_cast<int>(brief.features.size()));
    }
    return brief;
}

std::uint64_t SeedOf(int levelNumber, int variant, int purpose)
{
    // The purpose takes the low 8 bits, the variant the next 32 and the level those above, so
    // inputs within these ranges do not collide.
    return Random((static_cast<std::uint64_t>(levelNumber) << 40U) + (static_cast<std::uint64_t>(variant) << 8U) +
                  purpose)
        .Next();
}
