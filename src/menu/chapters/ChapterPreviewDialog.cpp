/*
 * Shows one chapter at a time, with its picture, title and first level, and a padlock over those
 * not reached yet. The arrows and sideways swipes both go through SetCurrentIndex, which clamps
 * the index and refreshes everything that depends on it. Initialize picks the mode and the
 * starting page; in unlock mode the end of the entrance also plays the celebration and loads the
 * background.
 */
#include "menu/chapters/ChapterPreviewDialog.h"

#include "core/audio/AudioManager.h"
#include "core/effects/ParticlePresets.h"
#include "core/input/Controls.h"
#include "core/screen/BackgroundManager.h"
#include "engine/scene/Camera.h"
#include "level/LevelManager.h"

#include <fmt/core.h>

namespace {

struct Chapter {
    const char* background;
    const char* title;
};

// In order of play, as the position is the chapter's index. The last entry is treated apart:
// FirstLevelOf gives it a fixed text instead of a level number.
constexpr Chapter CHAPTERS[] = {
    {"bg1", "The Magical Forest"},
    {"bg2", "Inside the Box"},
    {"bg3", "Country Quest"},
    {"bg4", "Chilly Winds"},
    {"bg5", "Desert Trip"},
    {"bg6", "Tick-Tick Boom!"},
    {"bg7", "Light 'em Up!"},
    {"bg8", "Gooey Experiment"},
    {"bg9", "Summer Break"},
    {"bg10", "Telly Time!"},
    {"bg11", "Icy Land"},
    {"bg12", "Easter Eggs"},
    {"bg_heaventrial", "Heaven Trial"},
};
constexpr int LAST_CHAPTER = static_cast<int>(std::size(CHAPTERS)) - 1;
/// As a share of the screen's width.
constexpr float SHORTEST_SWIPE = 0.1f;

int CurrentChapter()
{
    // Levels count from 1 and chapters from 0, so the subtraction keeps a chapter's last level
    // from falling into the next one. The result can pass LAST_CHAPTER at high levels;
    // SetCurrentIndex clamps it.
    return (LevelManager::GetCurrentLevelNumber() - 1) / BackgroundManager::LEVELS_PER_CHAPTER;
}

std::string FirstLevelOf(int chapter)
{
    return chapter == LAST_CHAPTER ? "Max Level"
                                   : fmt::format("Level {}", chapter * BackgroundManager::LEVELS_PER_CHAPTER + 1);
}

} // namespace

void ChapterPreviewDialog::Initialize(Mode mode)
{
    unlockMode = mode == Mode::UNLOCK;
    chapterUnlockedText->SetActive(unlockMode);
    Rearrange();
    SetCurrentIndex(CurrentChapter());
}

ui::Element ChapterPreviewDialog::Layout()
{
    const ui::Element unlocked = ui::Column({
        kit::Title("Chapter unlocked!").FontSize(84).Bind(unlockedTitle),
        kit::Button("Continue").OnClick(this, &ChapterPreviewDialog::Hide),
    });
    return kit::Window(kit::Ribbon("").Bind(title), {Scenery(), unlocked.Gap(20).Bind(chapterUnlockedText)})
        .Add(CloseButton())
        .Add(kit::Particles(ParticlePresets::Confetti(1300)).Bind(unlockParticles));
}

ui::Element ChapterPreviewDialog::Scenery()
{
    const auto arrow = [this](const char* name, const char* icon, int step) {
        return kit::RoundButton(icon, Tone::Blue, 140).Name(name).OnClick(this, [this, step] {
            SetCurrentIndex(currentIndex + step);
        });
    };
    const ui::Element shade = ui::Picture(Image::Solid()).Cover().Rounded(44).Tint(kit::DUSK.WithAlpha(0.5f)).Fill();
    return ui::Stack({
                         ui::Picture().Cover().Rounded(44).Fill().Bind(bgImage),
                         ui::Stack({shade, kit::Icon("icons/padlock", 240)}).Name("Padlock").Fill().Bind(padlock),
                         kit::Plate({kit::Label("", 72).Name("FirstLevel").Size(360, 90).Bind(message)})
                             .Dock(ui::Anchor::Bottom, {0, 36}),
                         arrow("Previous", "icons/arrow_left", -1).Pin(ui::Anchor::Left, {-24, 0}).Bind(leftButton),
                         arrow("Next", "icons/arrow_right", 1).Pin(ui::Anchor::Right, {24, 0}).Bind(rightButton),
                     })
        .FillWidth()
        .Height(940);
}

void ChapterPreviewDialog::InAnimationStarted()
{
    BaseDialog::InAnimationStarted();
    AudioManager::Instance->Play(FxType::UI_BUTTON_CLICK);
    Controls::Instance->onSwipe.Subscribe(this, &ChapterPreviewDialog::OnSwipe);
}

void ChapterPreviewDialog::InAnimationEnded()
{
    BaseDialog::InAnimationEnded();
    if (unlockMode) {
        AudioManager::Instance->Play(FxType::UI_CHAPTER_UNLOCKED);
        unlockParticles->Play();
        BackgroundManager::Instance->LoadBackground();
    }
}

void ChapterPreviewDialog::SetCurrentIndex(int index)
{
    // A tap or swipe that arrives while the dialog is closing must not change the page under the
    // closing animation.
    if (isHiding) {
        return;
    }
    // A swipe past either end arrives here as -1 or 13 and stays on the same page.
    currentIndex = std::clamp(index, 0, LAST_CHAPTER);
    bgImage->sprite = std::string("backgrounds/") + CHAPTERS[currentIndex].background;
    title->SetText(CHAPTERS[currentIndex].title);
    message->SetText(FirstLevelOf(currentIndex));
    padlock->SetActive(currentIndex > CurrentChapter());
    // Hides the heading alone, so the Continue button beneath it stays within reach on a padlocked
    // page.
    unlockedTitle->GetNode().SetActive(currentIndex <= CurrentChapter());
    leftButton->SetActive(currentIndex > 0);
    rightButton->SetActive(currentIndex < LAST_CHAPTER);
    PopIn(title->GetNode(), 0);
    PopIn(message->GetNode(), 0.15);
}

void ChapterPreviewDialog::PopIn(Node& node, double delay)
{
    // Fast paging would otherwise leave the previous pop, or its delayed start, running against
    // this one.
    KillTweens(&node);
    node.SetScale(0);
    Animate(node).Scale(1.0f, 0.8).Eased(Ease::OutElastic).Delayed(delay);
}

void ChapterPreviewDialog::OnSwipe(const Swipe& swipe)
{
    const bool sideways = swipe.direction == SwipeDirection::LEFT || swipe.direction == SwipeDirection::RIGHT;
    // On a screen 1080 wide, a swipe must cover more than 108 to count, which keeps small slips
    // from turning the page. Swiping left brings the next chapter, as if pulling it in from the
    // right.
    if (sideways && std::abs(swipe.end.x - swipe.start.x) > SHORTEST_SWIPE * Camera::ScreenSize().x) {
        AudioManager::Instance->Play(FxType::UI_BUTTON_CLICK);
        SetCurrentIndex(currentIndex + (swipe.direction == SwipeDirection::LEFT ? 1 : -1));
    }
}
