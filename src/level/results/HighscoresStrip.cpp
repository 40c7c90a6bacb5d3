/*
 * Sorts the high scores, cuts them to what fits, lays them out as a scrolling row of cards and
 * plays the player's own card dropping into its place. Initialize must come first, since it mounts
 * the cards and finds the player's index, on which Own() and the later steps rest. Play then runs
 * one timeline: the row rushes in, the player's card lands, pictures are fetched and scrolling is
 * switched on. After that the two round buttons glide the row by way of GoToElement.
 */
#include "level/results/HighscoresStrip.h"

#include "core/audio/AudioManager.h"
#include "core/effects/ParticlePresets.h"
#include "core/kit/Kit.h"
#include "core/motion/Decorations.h"
#include "engine/ui/ScrollView.h"
#include "level/results/LevelHighscoreEntry.h"
#include "player/PlayerData.h"

namespace {

using Backend::DataStructures::LevelScoreData;

constexpr float ENTRY_WIDTH = LevelHighscoreEntry::SIZE.x;
/// Of a longer list the best are kept, and the player's own row after them.
constexpr std::ptrdiff_t MOST_ROWS = 60;
// Cards to either side of the player's that get their picture at once. The strip shows 780 / 260 =
// 3 cards, so 2 also covers one beyond each edge.
constexpr int PICTURE_REACH = 2;

} // namespace

void HighscoresStrip::Initialize(std::vector<LevelScoreData> rows)
{
    // The sort is stable, so rows of equal rank keep the order in which they came.
    std::ranges::stable_sort(rows, {}, &LevelScoreData::rank);
    const auto own = std::ranges::find_if(rows, &LevelScoreData::mine);
    // A player at index 99 gets index 59: the swap below brings that row inside the limit before
    // the list is cut to 60. For a player within the first 60 the swap changes nothing.
    localUserHighscoreIndex = static_cast<int>(std::min(own - rows.begin(), MOST_ROWS - 1));
    std::swap(rows[localUserHighscoreIndex], *own);
    rows.resize(std::min(std::ssize(rows), MOST_ROWS));
    Mount(rows);

    PlayerData& player = *PlayerData::Instance;
    const int rank = rows[localUserHighscoreIndex].rank;
    // A previous rank of 0 counts as none. Going from 12 to 9 shows "+3"; an equal or worse rank
    // shows nothing, but is still stored below.
    if (const int previous = player.PreviousHighscoresRank(); previous != 0 && rank > 0 && previous > rank) {
        ShowRankChange(previous - rank);
    }
    player.SetPreviousHighscoresRank(rank);
}

void HighscoresStrip::Mount(std::span<const LevelScoreData> rows)
{
    // Sized before the cards are built, because each card binds to its own element of this vector,
    // which must not move afterwards.
    highscoresEntries.resize(rows.size());
    const auto entry = [&](int index) {
        return ui::Stack()
            .Size(ENTRY_WIDTH, LevelHighscoreEntry::SIZE.y)
            .With<LevelHighscoreEntry>(rows[index])
            .Bind(highscoresEntries[index]);
    };
    // The padding lets the first and the last card reach the middle.
    const ui::Element cards = ui::Row(ui::Repeat(static_cast<int>(rows.size()), entry))
                                  .Gap(0)
                                  .Padding((SIZE.x - ENTRY_WIDTH) / 2, 0)
                                  .Bind(highscoresContent);
    // Top1 centres the second card, which fills the strip with the first three; a lone card is
    // centred itself. Both buttons start at scale 0 and wait for PopIn.
    ui::Mount(GetNode(),
              ui::Stack({
                            kit::Inset({}).Fill(),
                            ui::Scroll(ui::Stack({cards}), ScrollView::Axis::Horizontal).Bind(highscoresScroll),
                            kit::RoundButton("icons/arrow_left", Tone::Orange, 96)
                                .Name("Top1")
                                .Scale(0)
                                .Bind(top1Button)
                                .OnClick(this, [this] { GoToElement(highscoresEntries.size() > 1 ? 1 : 0); })
                                .Pin({0, 0.5f}),
                            kit::RoundButton("icons/smile", Tone::Green, 96)
                                .Name("Me")
                                .Scale(0)
                                .Bind(meButton)
                                .OnClick(this, [this] { GoToElement(localUserHighscoreIndex); })
                                .Pin({1, 0.5f}),
                            kit::Particles(ParticlePresets::Shockwave(700)).Bind(ring),
                            kit::Particles(ParticlePresets::StarBurst(700)).Bind(stars),
                        })
                  .Size(SIZE.x, SIZE.y));
    // Taps stay off and the row hidden until Play has run its course.
    highscoresScroll->GetNode().catchesTaps = false;
    highscoresContent->SetActive(false);
}

void HighscoresStrip::ShowRankChange(int gained)
{
    // Mounted on the wrapper, so the badge travels with the card when that is lifted out of the
    // row.
    rankChange =
        ui::Mount(*Own().wrapper,
                  kit::Badge(fmt::format("+{}", gained), Tone::Red).Name("RankChange").Scale(0).Dock({1, 1}, {0, 8}));
}

void HighscoresStrip::Play(Action onSettled)
{
    // The wrapper hangs from the strip itself for now, so that it stays in the middle while the
    // row moves beneath it.
    Node& own = *Own().wrapper;
    own.SetParent(GetNode());
    own.SetLocalPosition({});
    own.SetScale(0);

    // The row rushes in from beyond its last card, so the player seems to climb past the others.
    const Vec2 rest = highscoresContent->LocalPosition();
    // With no gap between cards, an offset of 260 times the index centres that card.
    const float offset = ENTRY_WIDTH * localUserHighscoreIndex;
    highscoresContent->SetActive(true);
    highscoresScroll->SetOffset(offset);
    // For a row 3120 wide and the player at index 4, the offset is 1040 and the row starts 2080 to
    // the left of its rest.
    highscoresContent->SetLocalPosition(rest - Vec2{highscoresContent->Size().x - offset, 0});

    // The row comes to rest at 2, just before the card lands at 2.1. The longest scaling ends at
    // 3.1, which is when the strip settles.
    Timeline()
        .At(0, Animate(own).Scale(1.3f, 1).Eased(Ease::OutBack))
        .At(0, Animate(highscoresContent).LocalMove(rest, 2).Eased(Ease::OutCubic))
        .At(1.5, Animate(own).Scale(1.5f, 0.5).Eased(Ease::OutCirc))
        .At(2, Animate(own).ScaleX(1, 1.1).Eased(Ease::OutElastic))
        .At(2, Animate(own).ScaleY(1, 0.8).Eased(Ease::OutElastic))
        .At(2.1, [this] { LandOwnEntry(); })
        .At(2.3, [this] { FetchNearbyPictures(); })
        .At(3.1, [this] { Settle(); })
        .At(3.1, std::move(onSettled));
}

void HighscoresStrip::LandOwnEntry()
{
    AudioManager::Instance->Play(FxType::LEVEL_COMPLETED_HIGHSCORE_SHOW);
    stars->Play();
    ring->Play();
    Own().MarkAsOwn();
    // Back under its own entry, the card scrolls with the others again.
    Own().wrapper->SetParent(Own().GetNode());
    Own().wrapper->SetLocalPosition({});
    if (rankChange) {
        PopIn(*rankChange, 0);
    }
    PopIn(*meButton, 0.3);
    PopIn(*top1Button, 0.6);
}

void HighscoresStrip::FetchNearbyPictures()
{
    for (int index = 0; index < std::ssize(highscoresEntries); ++index) {
        // Must be set before FetchPicture, which does nothing without it. Cards farther away fetch
        // theirs when they come on screen.
        highscoresEntries[index]->initialized = true;
        if (std::abs(index - localUserHighscoreIndex) <= PICTURE_REACH) {
            highscoresEntries[index]->FetchPicture();
        }
    }
}

void HighscoresStrip::Settle()
{
    // A single card leaves nothing to scroll to.
    highscoresScroll->GetNode().catchesTaps = highscoresEntries.size() > 1;
    Own().wrapper->Add<FloatingWarpAnimation>(0.8f);
}

void HighscoresStrip::PopIn(Node& part, double delay)
{
    // Expects the part to be at scale 0 already.
    Timeline()
        .At(delay, [] { AudioManager::Instance->Play(FxType::UI_POP_2); })
        .At(delay, Animate(part).Scale(1, 0.5).Eased(Ease::OutBack));
}

void HighscoresStrip::GoToElement(int index)
{
    highscoresScroll->GetNode().catchesTaps = false;
    // Two glides would both set the offset. The new one starts from wherever the old one had got
    // to.
    glide.Kill();
    glide = Animate()
                .Float(highscoresScroll->Offset(), ENTRY_WIDTH * index, 1.2,
                       [this](float offset) { highscoresScroll->SetOffset(offset); })
                .Eased(Ease::OutCubic)
                .OnComplete([this] { highscoresScroll->GetNode().catchesTaps = highscoresEntries.size() > 1; });
}
