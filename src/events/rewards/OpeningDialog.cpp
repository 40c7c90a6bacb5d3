/*
 * Supplies the frame and the motions shared by dialogs in which something is opened. Stage builds
 * the title and both buttons around the subclass's parts, and the button handlers pass on one Open
 * and one Claim. A card's flight is a routine that calls OnCardLanded on arrival, while Dismiss
 * and Poof take the card away. A claim may come during a flight, so the routine checks IsClaimed
 * at its end.
 */
#include "events/rewards/OpeningDialog.h"

#include "core/assets/Curves.h"
#include "core/audio/AudioManager.h"
#include "core/effects/ParticlePresets.h"
#include "core/motion/Anim.h"
#include "core/screen/TransformUtils.h"
#include "engine/scene/Camera.h"
#include "events/common/EventMotions.h"
#include "player/rewards/RewardUI.h"

namespace {

// Open and Claim share this place, so a subclass that offers Open withdraws it before Claim
// appears.
constexpr Vec2 BUTTON_PLACE{0.5f, 0.12f};
constexpr Vec2 ABOVE_THE_SCREEN{0.5f, 1.3f};

} // namespace

ui::Element OpeningDialog::Stage(const ui::Elements& parts)
{
    const auto button = [this](const char* text, void (OpeningDialog::*clicked)()) {
        return PopButton::Around(kit::Button(text).Width(480).OnClick(this, clicked)).Pin(BUTTON_PLACE);
    };
    const ui::Element words = kit::Title("").Size(980, 150).Name("Title").Bind(titleText);
    return ui::Stack({kit::Particles(ParticlePresets::Motes(Camera::CanvasSize() * 0.9f))})
        .Add(EventMotions::Warping(words, titleWarp).Bind(title).Pin(ABOVE_THE_SCREEN))
        .Add(parts)
        .Add(button("Open", &OpeningDialog::OpenButtonClicked).Bind(openButton))
        .Add(button("Claim", &OpeningDialog::ClaimButtonClicked).Bind(claimButton))
        .Fill();
}

void OpeningDialog::DropTitle(float percent)
{
    Animate(title).MoveY(TransformUtils::PercentToY(percent), 1.2).Eased(Ease::OutExpo).OnComplete([this] {
        titleWarp->SetEnabled(true);
    });
}

Routine OpeningDialog::RevealUIItem1(Ref<RewardUI> card, Flight flight)
{
    AudioManager::Instance->Play(FxType::REWARD_POP);
    card->followPS->Play();
    // The routine is suspended here until the card arrives, so all that follows belongs to the
    // landing.
    co_await Anim::curve(card->GetNode(), flight.control, flight.target, flight.seconds, GlobalAssets::rewardEase1);
    OnCardLanded();
    AudioManager::Instance->Play(FxType::REWARD_HIT2);
    card->constantPS->Play();
    card->followPS->Stop();
    // After a claim, Dismiss has already stilled the card. Switching these on again would set a
    // vanishing card in motion.
    if (!IsClaimed()) {
        card->warpAnimation->SetEnabled(true);
        card->moveAnimation->SetEnabled(true);
    }
}

Tween OpeningDialog::Dismiss(RewardUI& card)
{
    EventMotions::Stop(*card.warpAnimation);
    EventMotions::Stop(*card.moveAnimation);
    return Animate(card.GetNode()).Scale(0.0f, SHRINK_TIME);
}

void OpeningDialog::Poof(RewardUI& card)
{
    card.poofPS->Play();
    AudioManager::Instance->Play(FxType::UI_CARD_FLY);
}

void OpeningDialog::OpenButtonClicked()
{
    if (!std::exchange(opened, true)) {
        Open();
    }
}

void OpeningDialog::ClaimButtonClicked()
{
    // TakeClaim sets the claimed flag before Claim runs, so flights that end from now on leave
    // their cards still.
    if (TakeClaim()) {
        claimButton->Withdraw(BUTTON_TIME);
        Claim();
    }
}
