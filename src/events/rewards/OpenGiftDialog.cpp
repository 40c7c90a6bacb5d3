/*
 * Presents the weekly gift, and on opening grants its rewards and clears the weekly progress. The
 * gift idles on its rig until Open, which generates the rewards once and passes the same list to
 * ChestManager and to Deal. TreasureDialog then runs the cards and the exit.
 */
#include "events/rewards/OpenGiftDialog.h"

#include "core/app/ApplicationManager.h"
#include "core/audio/AudioManager.h"
#include "events/common/EventMotions.h"
#include "events/common/EventParts.h"
#include "events/rewards/TreasureRigs.h"
#include "player/PlayerData.h"
#include "player/chests/ChestManager.h"
#include "player/rewards/RewardManager.h"

namespace {

// Cards are dealt in this order: along the top from right to left, then lower left and lower
// right.
constexpr Vec2 FIVE_HOOKS[] = {{0.77f, 0.66f}, {0.5f, 0.68f}, {0.23f, 0.66f}, {0.15f, 0.39f}, {0.85f, 0.39f}};

} // namespace

void OpenGiftDialog::Initialize(GiftType /*type*/)
{
    titleText->SetText("Weekly Gift");
}

ui::Element OpenGiftDialog::Layout()
{
    const ui::Element gift = ui::Stack({
        ui::Stack().With<Rig>(TreasureRigs::Gift()).Bind(giftAnimation),
        kit::Particles(EventParts::Charge(800)).Bind(focusPS),
    });
    return TreasureStage(gift, FIVE_HOOKS, 0.85f);
}

void OpenGiftDialog::OnShow()
{
    AudioManager::Instance->Play(FxType::GIFT_DIALOG_SHOW);
    giftAnimation->Play(TreasureRigs::ANIMATION_IDLE, true);
    // Entry activates the wrapper at the same 0.1 seconds, so the gift grows from the moment it is
    // visible.
    Entry().At(0.1, EventMotions::PopIn(*this, *giftWrapper, 0.3));
    Illuminate(Tone::Purple, 0.8);
}

void OpenGiftDialog::Open()
{
    openButton->Withdraw(BUTTON_TIME / 2);
    const RewardItems rewards = RewardManager::GenerateWeeklyGiftRewards();
    PlayerData::Instance->SetWeeklyRewardDaysCount(0);
    PlayerData::Instance->SetWeeklyRewardAvaliable(false);
    ChestManager::Instance->GiftItemsClaimed(rewards);

    giftAnimation->Play(TreasureRigs::ANIMATION_OPEN);
    AudioManager::Instance->Play(FxType::GIFT_OPEN_POP);
    AudioManager::Instance->Play(FxType::GIFT_OPEN_SPARKS);
    focusPS->Play();
    // The five cards come at 0.3, 0.6, 0.9, 1.2 and 1.5, and Claim at 2.
    Deal(rewards, {.firstCard = 0.3, .cardInterval = 0.3, .claim = 2}).At(0.4, [this] { Blow(); });
    ApplicationManager::LogWeeklyGiftWin();
}
