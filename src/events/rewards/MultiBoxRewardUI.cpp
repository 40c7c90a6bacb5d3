/*
 * Runs one box from its drop onto the screen, through the tap that opens it, to the departure of
 * its card. DropIn shows the hidden body and leaves the box fidgeting. A tap starts the strain,
 * after which Reveal bursts the box, pops the card and raises onRevealed. The owning dialog calls
 * DropIn and Leave, and counts the events in between.
 */
#include "events/rewards/MultiBoxRewardUI.h"

#include "core/assets/Curves.h"
#include "core/audio/AudioManager.h"
#include "core/motion/Anim.h"
#include "events/common/EventMotions.h"
#include "events/common/EventParts.h"
#include "events/rewards/GiftBox.h"
#include "player/rewards/RewardUI.h"

namespace {

constexpr double STRAIN_TIME = 0.3;
/// In world units.
constexpr Vec2 DROP{0, 1.5f};
constexpr Vec2 HOP{0, 1};

} // namespace

void MultiBoxRewardUI::DropIn()
{
    body->SetActive(true);
    // Starts 1.5 units above its own node and then moves to local zero, which is the place the
    // dialog pinned.
    body->SetPosition(GetNode().Position() + DROP);
    Animate(body).LocalMove({}, 1);
    box->wrapper->SetRotation(Random::Effects().Range(-30.0f, 30.0f));
    EventMotions::PopIn(*this, *box->wrapper, 0.6).OnComplete([this] {
        AudioManager::Instance->Play(FxType::FFUN_BOX_OPEN_2);
        box->Idle();
    });
}

void MultiBoxRewardUI::Leave(double seconds)
{
    card->poofPS->Play();
    AudioManager::Instance->Play(FxType::UI_CARD_FLY);
    KillTweens(body);
    Animate(body).Scale(0.0f, seconds);
}

void MultiBoxRewardUI::Build()
{
    // The button's own sound is off because RewardClicked plays one.
    const ui::Element tapArea = kit::Pressable(ui::Stack()).Size(360).Name("Box").Do([](Node& node) {
        node.Get<ButtonBase>()->SetSoundDisabled(true);
    });
    ui::Mount(GetNode(), ui::Stack({
                                       EventParts::Glory(560).Scale(0).Bind(glory),
                                       ui::Stack().With<GiftBox>(440.0f).Bind(box),
                                       RewardUI::Card().Scale(0).Bind(card),
                                       tapArea.OnClick(this, &MultiBoxRewardUI::RewardClicked),
                                   })
                             .Hidden()
                             .Bind(body));
}

void MultiBoxRewardUI::RewardClicked()
{
    // Reads the flag and sets it in one step. A second tap would otherwise raise onRevealed again,
    // and the dialog would count this box twice.
    if (std::exchange(clicked, true)) {
        return;
    }
    body->catchesTaps = false;
    AudioManager::Instance->Play(FxType::GIFT_OPEN_SPARKS);
    box->Strain(STRAIN_TIME, 18);
    // Waits exactly as long as the strain lasts, so the box bursts when it is tightest.
    Timeline().At(STRAIN_TIME, [this] { Reveal(); });
}

void MultiBoxRewardUI::Reveal()
{
    AudioManager::Instance->Play(FxType::FFUN_BOX_OPEN_1);
    AudioManager::Instance->Play(FxType::FFUN_BOX_FINISH);
    box->Burst();
    card->Initialize(reward);
    card->followPS->Play();
    card->constantPS->Play();
    const Vec2 place = GetNode().Position();
    // The control point is one unit above the target, so the card hops up and settles where its
    // box stood.
    StartRoutine(Anim::curve(card->GetNode(), place + HOP, place, 1, GlobalAssets::rewardEase1));
    EventMotions::PopIn(*this, *glory, 1);
    EventMotions::PopIn(*this, card->GetNode(), 1).OnComplete([this] {
        card->followPS->Stop();
        card->warpAnimation->SetEnabled(true);
    });
    // Raised while the card is still growing, so Claim can be offered as soon as the last box has
    // burst.
    onRevealed.Raise();
}
