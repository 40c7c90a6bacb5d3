/*
 * Shows the result of a won level: stars, score, goals and, if there are any, high scores.
 * Initialize reads the result and decides whether the high scores take part, using nodes that
 * Layout has bound. Once the dialog is in, the stars drop while the high scores and the piggy bank
 * play their own sequences. The continue button is shown by the last of these that applies, and
 * its click hands the result on to GameManager.
 */
#include "level/results/LevelCompletedDialog.h"

#include "core/audio/AudioManager.h"
#include "core/effects/ParticlePresets.h"
#include "core/kit/Kit.h"
#include "core/text/Translation.h"
#include "core/util/PlatformUtils.h"
#include "engine/text/Text.h"
#include "level/GameManager.h"
#include "level/LevelManager.h"
#include "level/objectives/GoalRow.h"
#include "level/results/FriendlyFunLabel.h"
#include "level/results/HighscoresStrip.h"
#include "level/results/PiggyBankPanel.h"
#include "player/PlayerData.h"

namespace {

struct StarLook {
    Vec2 position;
    float size;
    float tilt;
    FxType sound;
};

// Indexed like `stars`, so it needs an entry for each of them. The order is also that in which the
// stars land.
constexpr StarLook STAR_LOOKS[] = {
    {{-240, -22}, 200, 14, FxType::GAME_LEVELCOMPLETED_STAR1},
    {{0, 4}, 250, 0, FxType::GAME_LEVELCOMPLETED_STAR2},
    {{240, -22}, 200, -14, FxType::GAME_LEVELCOMPLETED_STAR3},
};

// The banner is left out on these two shapes and shown on all others.
bool HasRoomForBanner()
{
    const AspectRatio shape = PlatformUtils::GetAspectRatio();
    return shape != AspectRatio::RATIO_3_4 && shape != AspectRatio::RATIO_2_3;
}

std::string ScoreLine(int score)
{
    std::string word = Translation::Get(TranslationId::SCORE);
    // The letter is taken as unsigned because std::toupper is undefined for negative values other
    // than EOF. "Score" and 1200 give "SCORE: 1200".
    std::ranges::transform(word, word.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return fmt::format("{}: {}", word, score);
}

} // namespace

// Needs levelEndedData to be set already. The high scores start collapsed until Initialize finds
// that they are wanted, and the continue button shares its place with the piggy bank, which has
// slid away by the time the button appears.
ui::Element LevelCompletedDialog::Layout()
{
    const LevelEndedData& result = *LevelManager::Instance->levelEndedData;
    ui::Element window = kit::Window(
        result.levelName,
        {
            ui::Stack({kit::Rays(620).At(0, 0)})
                .Add(ui::Repeat(static_cast<int>(stars.size()), [this](int index) { return StarPlace(index); }))
                .Height(250),
            kit::Heading(ScoreLine(result.achievedScore), 68).Name("Score"),
            ui::Stack({GoalRow::Area(170).Bind(goals), ui::Stack().With<FriendlyFunLabel>().Bind(friendlyFun)})
                .FillWidth(),
            ui::Stack()
                .Size(HighscoresStrip::SIZE.x, HighscoresStrip::SIZE.y)
                .Name("Highscores")
                .Collapsed()
                .With<HighscoresStrip>()
                .Bind(highscores),
            ui::Stack({
                kit::Button(Translation::Get(TranslationId::CONTINUE))
                    .Name("Continue")
                    .Hidden()
                    .Bind(continueButton)
                    .OnClick(this, &LevelCompletedDialog::ContinueClicked),
                ui::Stack().With<PiggyBankPanel>().Bind(piggyBank),
            }),
        });
    if (HasRoomForBanner()) {
        // The banner is pinned to the window's upper edge and raised above it, and the margin
        // keeps room for it there.
        window.Add(kit::Title(Translation::Get(TranslationId::LEVEL_COMPLETED)).Width(980).Pin({0.5f, 1}, {0, 110}))
            .Margin({.top = 170});
    }
    return window;
}

ui::Element LevelCompletedDialog::StarPlace(int index)
{
    const StarLook& look = STAR_LOOKS[index];
    Star& star = stars[index];
    // The won star lies hidden over an empty one of the same size and tilt, so a star that was not
    // won stays visible as empty.
    return ui::Stack(
               {
                   kit::Icon("icons/star_empty", look.size).Rotate(look.tilt),
                   kit::Icon("icons/star", look.size).Rotate(look.tilt).Name("WonStar").Hidden().Bind(star.image),
                   kit::Particles(ParticlePresets::StarBurst(560)).Bind(star.burst),
                   kit::Particles(ParticlePresets::OnDemand(ParticlePresets::Glints(look.size))).Bind(star.sparks),
               })
        .At(look.position.x, look.position.y);
}

void LevelCompletedDialog::Initialize()
{
    const LevelEndedData& result = *LevelManager::Instance->levelEndedData;
    // Used as an index limit for `stars` later on, so 5 becomes 3 and -1 becomes 0.
    achievedStars = std::clamp(result.achievedStars, 0, static_cast<int>(stars.size()));
    achievedScore = result.achievedScore;

    // Decided here and never again: the scores may still arrive while the dialog is on its way in.
    const auto scores = GameManager::Instance->levelHighscores;
    // A list without the player's own row is turned down, because HighscoresStrip looks that row
    // up and uses it unchecked.
    hasHighscores = scores && std::ranges::any_of(scores->list, &Backend::DataStructures::LevelScoreData::mine);
    if (hasHighscores) {
        // Activated before Rearrange, so that the new layout makes room for the strip.
        highscores->SetActive(true);
        Rearrange();
        highscores->Initialize(scores->list);
    }
    GoalRow::Fill(*goals, result.levelObjectives);
}

void LevelCompletedDialog::InAnimationStarted()
{
    BaseDialog::InAnimationStarted();
    AudioManager& audio = *AudioManager::Instance;
    audio.Play(FxType::GAME_LEVELCOMPLETED);
    audio.SetDialogMusic(DialogMusicType::LEVEL_COMPLETED);
    audio.ToggleDialogMusic(true);
}

void LevelCompletedDialog::InAnimationEnded()
{
    BaseDialog::InAnimationEnded();
    PlayerData& player = *PlayerData::Instance;
    // Read once, before any star is credited, and captured by value: the strip's callback, about
    // three seconds later, must decide the same way as the branch below, or the button could come
    // twice or not at all.
    const bool piggyBankAnimation = player.MeetsPiggyBankLevelRequirements();
    if (hasHighscores) {
        highscores->Play([this, piggyBankAnimation] {
            if (!piggyBankAnimation) {
                ShowContinueButton();
            }
        });
    }
    DropStars();
    // With a piggy bank it is the bank that brings the button, even when high scores are shown
    // too. Without either, the button comes at once.
    if (piggyBankAnimation) {
        FillPiggyBank();
    } else if (!hasHighscores) {
        ShowContinueButton();
    }
    if (player.IsFriendlyFunRunning() && !player.IsFriendlyFunFinished()) {
        friendlyFun->Play(achievedScore);
    }
}

void LevelCompletedDialog::DropStars()
{
    // Kept as a member so that SkipAnimations can complete it. Three stars start at 0.3, 0.8 and
    // 1.3 seconds and the last is down at 1.7.
    starSequence = Timeline().Delayed(0.3);
    for (int index = 0; index < achievedStars; ++index) {
        // Set while the star is still hidden; LandStar reveals it as the shrinking begins.
        stars[index].image->SetScale(4);
        starSequence.At(index * 0.5, [this, index] { LandStar(index); });
        starSequence.At(index * 0.5, Animate(stars[index].image).Scale(1, 0.4).Eased(Ease::OutBack));
    }
}

void LevelCompletedDialog::LandStar(int index)
{
    stars[index].image->SetActive(true);
    stars[index].burst->Play();
    stars[index].sparks->Play();
    AudioManager::Instance->Play(STAR_LOOKS[index].sound);
}

void LevelCompletedDialog::FillPiggyBank()
{
    std::vector<Vec2> sources;
    sources.reserve(static_cast<std::size_t>(achievedStars));
    for (int index = 0; index < achievedStars; ++index) {
        // The stars need not have landed yet, as their positions do not change. The first one
        // leaves for the bank after 2 seconds, when all three are down.
        sources.push_back(stars[index].image->Position());
    }
    piggyBank->Play(sources, [this] { ShowContinueButton(); });
}

void LevelCompletedDialog::ShowContinueButton()
{
    continueButton->SetActive(true);
    // From zero, so that the button is not seen at full size before it grows.
    continueButton->SetScale(0);
    Animate(continueButton).Scale(1, 0.5).Eased(Ease::OutBack);
}

void LevelCompletedDialog::ContinueClicked()
{
    // A second click finds the flag set and returns, so the result is handed over once.
    if (std::exchange(isClosed, true)) {
        return;
    }
    GameManager::Instance->LevelCompletedDialogFinished(LevelManager::Instance->levelEndedData);
    AudioManager::Instance->ToggleDialogMusic(false);
}
