/*
 * Runs the course common to chests and gifts: entrance, burst, cards flying to their places, and
 * exit. TreasureStage makes one slot for each hook, and Deal, Reveal and Claim work on those
 * slots. Timelines made by SkippableTimeline are remembered, so that a touch can speed them up. A
 * subclass calls TreasureStage for its layout, Entry when shown and Deal when opened, and adds its
 * own steps to the sequences it gets back.
 */
#include "events/rewards/TreasureDialog.h"

#include "core/audio/AudioManager.h"
#include "core/effects/ParticlePresets.h"
#include "core/input/Controls.h"
#include "core/screen/TransformUtils.h"
#include "engine/scene/Camera.h"
#include "events/common/EventMotions.h"
#include "events/common/EventParts.h"
#include "player/rewards/RewardUI.h"

namespace {

constexpr Vec2 TREASURE_PLACE{0.5f, 0.37f};
constexpr double SKIP_SPEED = 2;

// The first three cards have set bends, except that the second swings to the left or right at
// random. Later cards take a random, lower one.
Vec2 ControlPointFor(std::size_t card)
{
    using TransformUtils::PercentToXY;
    switch (card) {
    case 0: return PercentToXY(70, 90);
    case 1: return PercentToXY(Random::Effects().Value() > 0.5f ? 40 : 60, 90);
    case 2: return PercentToXY(30, 90);
    default: return PercentToXY(Random::Effects().Range(20.0f, 80.0f), 70);
    }
}

/// A taller screen has room for a larger treasure.
float TreasureScale()
{
    // A canvas 1200 high gives 0.8, and from 1875 upwards the scale stays at 1.25.
    return std::min(Camera::CanvasSize().y / 1500, 1.25f);
}

} // namespace

ui::Element TreasureDialog::TreasureStage(const ui::Element& treasure, std::span<const Vec2> hooks, float cardScale)
{
    const ui::Element coins = kit::Particles(ParticlePresets::Fountain(900, {"fx/coin"}));
    ui::Elements parts{ui::Stack({
                                     ui::Stack().Bind(glowsWrapper),
                                     ui::Stack({treasure}).Hidden().Bind(giftWrapper),
                                     EventParts::Blast(900).Behind(coins).Bind(blow),
                                     kit::Particles(ParticlePresets::StarBurst(600)).Bind(blowStarsPS),
                                 })
                           .Scale(TreasureScale())
                           .Pin(TREASURE_PLACE)
                           .Bind(middlePositionHook)};
    // Sized once, before the loop, because the elements are bound to members of the slots, and
    // growing the container later would move them.
    slots.resize(hooks.size());
    for (std::size_t i = 0; i < hooks.size(); ++i) {
        const ui::Element card = RewardUI::Card().Scale(0).Bind(slots[i].card);
        // The hook only marks where the card will land. The card has an element of its own, so it
        // can start at the treasure.
        parts.push_back(ui::Stack().Pin(hooks[i]).Bind(slots[i].hook));
        parts.push_back(ui::Stack({card}).Scale(cardScale));
    }
    return Stage(parts);
}

void TreasureDialog::Illuminate(Tone tone, double seconds)
{
    ui::Mount(*glowsWrapper, EventParts::Glory(900, tone));
    EventMotions::PopIn(*this, *glowsWrapper, seconds);
}

Sequence TreasureDialog::SkippableTimeline()
{
    return sequences.emplace_back(Timeline());
}

Sequence TreasureDialog::Entry()
{
    DropTitle(91);
    return SkippableTimeline().At(0.1, [this] { giftWrapper->SetActive(true); }).At(1, [this] {
        openButton->Offer(OPEN_BUTTON_TIME);
    });
}

Sequence TreasureDialog::Deal(const RewardItems& rewards, const Pace& pace)
{
    const Sequence opening = SkippableTimeline();
    // Goes by the slots: three hooks need at least three rewards, since at() throws when one is
    // missing, and further rewards would get no card.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        slots[i].card->Initialize(rewards.at(i));
        slots[i].card->GetNode().SetPosition(middlePositionHook->Position());
        opening.At(pace.firstCard + pace.cardInterval * static_cast<double>(i), [this, i] { Reveal(i); });
    }
    return opening.At(pace.claim, [this] { OfferClaim(); });
}

void TreasureDialog::Blow()
{
    EventParts::PlayAll(*blow);
}

void TreasureDialog::SkipClicked()
{
    for (const Sequence& sequence : sequences) {
        // Sets the speed and does not multiply it, so repeated touches stay at 2. A timeline made
        // after a touch runs at normal speed until the next one.
        sequence.SetTimeScale(SKIP_SPEED);
    }
}

void TreasureDialog::Update()
{
    OpeningDialog::Update();
    if (Controls::Instance->touchDown) {
        // A virtual call, so a subclass can speed up its own animations too.
        SkipClicked();
    }
}

void TreasureDialog::Reveal(std::size_t index)
{
    const Slot& slot = slots[index];
    AudioManager::Instance->Play(FxType::REWARD_HIT);
    blowStarsPS->Play();
    // Only the growth is skippable. The flight is a routine outside the list, so its 0.8 seconds
    // stay the same after a touch.
    SkippableTimeline().Then(EventMotions::PopIn(*this, slot.card->GetNode(), 0.4));
    StartRoutine(RevealUIItem1(slot.card, {ControlPointFor(index), slot.hook->Position(), 0.8f}));
}

// Pays nothing: the dialogs built on this class hand their rewards over in Open, and this only
// clears the stage.
void TreasureDialog::Claim()
{
    static constexpr double STAGGER = 0.1;
    const Sequence exit = SkippableTimeline();
    // Five cards start to shrink at 0.2, 0.3, 0.4, 0.5 and 0.6, each with its poof 0.1 later. The
    // treasure follows from 0.7 to 0.9, just before the dialog hides at 1, so more slots would
    // need a longer farewell.
    double time = 0.2;
    for (const Slot& slot : slots) {
        exit.At(time, Dismiss(*slot.card)).At(time + STAGGER, [card = slot.card] { Poof(*card); });
        time += STAGGER;
    }
    if (treasureLeaves) {
        exit.At(time, Animate(middlePositionHook).Scale(0.0f, SHRINK_TIME).Eased(Ease::InBack));
    }
    exit.At(FAREWELL_TIME, [this] { Hide(); });
}
