/*
 * Presents a single box, opens it on request and hands over the one reward it was given.
 * Initialize stores the reward, Open fills the card with it, ReleaseCard shows the card when the
 * strain is over, and Claim pays. OpeningDialog supplies the buttons that lead to Open and Claim,
 * and its flight routine calls OnCardLanded.
 */
#include "events/rewards/OpenBoxDialog.h"

#include "core/audio/AudioManager.h"
#include "core/effects/ParticlePresets.h"
#include "core/screen/TransformUtils.h"
#include "events/common/EventMotions.h"
#include "events/common/EventParts.h"
#include "events/rewards/GiftBox.h"
#include "player/PlayerData.h"
#include "player/rewards/RewardManager.h"
#include "player/rewards/RewardUI.h"

namespace {

constexpr double STRAIN_TIME = 0.5;

} // namespace

void OpenBoxDialog::Initialize(BoxDialogType type, const RewardItem& reward, const std::string& heading)
{
    dialogType = type;
    rewardItem = reward;
    titleText->SetText(heading);
}

ui::Element OpenBoxDialog::Layout()
{
    return Stage({
        EventParts::Glory(1100).Scale(0).Bind(glory),
        ui::Stack().With<GiftBox>(600.0f).Bind(box).Pin({0.5f, 0.4f}),
        ui::Stack({RewardUI::Card().Scale(0).Bind(rewardUIItem)}).Scale(1.3f),
        kit::Particles(ParticlePresets::OnDemand(ParticlePresets::Sparkles(800))).Bind(rewardLoopPS),
    });
}

void OpenBoxDialog::InAnimationEnded()
{
    OpeningDialog::InAnimationEnded();
    AudioManager::Instance->Play(FxType::OPEN_GIFT_SHOW);
    AudioManager::Instance->Play(FxType::UI_CHEST_FALL);
    DropTitle(80);
    // The box is pinned at 40 percent of the height and rises to the middle while it grows.
    Animate(box).Move(TransformUtils::PercentToXY(50, 50), 0.6).Eased(Ease::OutSine);
    EventMotions::PopIn(*this, *box->wrapper, 0.7);
    EventMotions::PopIn(*this, *glory, 1);
    // The box fidgets once its entrance of 0.7 seconds is over. The button follows at 1, so Open
    // finds a box that has settled.
    Timeline().At(0.7, [this] { box->Idle(); }).At(1, [this] { openButton->Offer(OPEN_BUTTON_TIME); });
}

void OpenBoxDialog::Open()
{
    openButton->Withdraw(BUTTON_TIME);
    rewardUIItem->Initialize(rewardItem);
    AudioManager::Instance->Play(FxType::GIFT_OPEN_SPARKS);
    box->Strain(STRAIN_TIME, 30);
    // Claim is offered at 2 seconds, but the flight that starts at 0.5 takes 2 more. A claim can
    // therefore come before the card lands, which RevealUIItem1 allows for.
    Timeline().At(STRAIN_TIME, [this] { ReleaseCard(); }).At(2, [this] { OfferClaim(); });
}

void OpenBoxDialog::ReleaseCard()
{
    box->Burst();
    AudioManager::Instance->Play(FxType::OPEN_GIFT_PRESENT_POP);
    EventMotions::PopIn(*this, rewardUIItem->GetNode(), 1);
    const Vec2 control = TransformUtils::PercentToXY(Random::Effects().Range(20.0f, 80.0f), 80);
    StartRoutine(RevealUIItem1(rewardUIItem, {control, TransformUtils::PercentToXY(50, 50), 2}));
}

void OpenBoxDialog::OnCardLanded()
{
    rewardLoopPS->Play();
}

void OpenBoxDialog::Claim()
{
    RewardManager::ApplyRewards({rewardItem});
    // A box of type OTHER is paid in the same way but leaves the daily bonus untouched.
    if (dialogType == BoxDialogType::DAILY_BONUS) {
        PlayerData::Instance->SetDailyBonusOpened();
    }
    Dismiss(*rewardUIItem);
    Poof(*rewardUIItem);
    Animate(glory).Scale(0.0f, 0.6).Eased(Ease::InBack);
    // One second outlasts both the card's shrinking (0.2) and the glow's (0.6), so neither is cut
    // off.
    Timeline().At(FAREWELL_TIME, [this] { Hide(); });
}
