/*
 * Runs one spin of the wheel, from the offer to the payout. Layout builds the parts out of sight,
 * Initialize fills them for the kind of spin, and InAnimationStarted brings them in. Stop pays if
 * needed, then SlowDown brakes the wheel and times the reading of the prize and its payout. Close
 * and Stop share the decided flag, so the first of them to be clicked settles how the dialog ends.
 */
#include "events/wheel/SpinWheelDialog.h"

#include "core/app/ApplicationManager.h"
#include "core/assets/GlobalAssets.h"
#include "core/audio/AudioManager.h"
#include "core/dialogs/DialogManager.h"
#include "core/screen/TransformUtils.h"
#include "core/util/PlatformUtils.h"
#include "events/common/EventMotions.h"
#include "events/common/EventParts.h"
#include "events/common/TwirlingStar.h"
#include "events/wheel/SpinWheel.h"
#include "level/GameManager.h"
#include "level/dialogs/OutOfMovesDialog.h"
#include "menu/shop/ShopDialogInGame.h"
#include "player/PlayerData.h"
#include "player/rewards/RewardManager.h"

namespace {

constexpr Vec2 WHEEL_PLACE{0.5f, 0.485f};
constexpr Vec2 ABOVE_THE_SCREEN{0.5f, 1.3f};
constexpr Ease STOP_TIME_CURVES[] = {Ease::OutQuad, Ease::OutSine, Ease::OutCubic};
constexpr float MIN_STOP_TIME = 7;
constexpr float MAX_STOP_TIME = 15;

/// A wheel keeps its rewards until it is spun, so that closing and opening it cannot fish for better ones.
PerRun<RewardItems> cachedDailyRewards;
// Paid and free out-of-moves spins share this one set.
PerRun<RewardItems> cachedOutOfMovesRewards;

// Returns a reference, because Initialize fills the cache through it and StopClicked empties it.
RewardItems& CachedRewards(SpinWheelDialogType type)
{
    return type == SpinWheelDialogType::DAILY ? *cachedDailyRewards : *cachedOutOfMovesRewards;
}

} // namespace

// Needs the layout to be built, as it writes to the wheel, the title and the price bound there.
void SpinWheelDialog::Initialize(SpinWheelDialogType type, bool isFree)
{
    const bool daily = type == SpinWheelDialogType::DAILY;
    dialogType = type;
    // A daily spin costs nothing, whatever isFree says.
    costsCoins = !daily && !isFree;
    RewardItems& cached = CachedRewards(type);
    if (cached.empty()) {
        cached = RewardManager::GenerateSpinWheelRewards(type, !costsCoins);
    }
    // The dialog needs its own copy: StopClicked empties the cache, seconds before
    // GetAndShowReward looks up the prize.
    rewardsList = cached;
    stopTime = Random::Rules().Range(MIN_STOP_TIME, MAX_STOP_TIME);
    wheel->ShowRewards(daily ? "pictures/wheel_daily" : "pictures/wheel_moves", rewardsList);
    title2->SetText(daily ? "Stop it to win a prize!" : "Stop it to win more moves!");
    price->SetActive(costsCoins);
    Rearrange();
}

ui::Element SpinWheelDialog::Layout()
{
    const ui::Element close = kit::CloseButton().At(0, 0).OnClick(this, &SpinWheelDialog::ExitButtonClicked);
    // The titles start above the screen and Stop at scale 0, so without InAnimationStarted they
    // would stay unseen. The reward panel is hidden until GetAndShowReward.
    return ui::Stack({
                         EventParts::Glory(1500, Tone::Purple).Pin(WHEEL_PLACE),
                         TwirlingStar("icons/star", 130).Pin(WHEEL_PLACE, {-440, 410}),
                         TwirlingStar("icons/star", 100).Pin(WHEEL_PLACE, {450, -400}),
                         ui::Stack().With<SpinWheel>().Bind(wheel).Pin(WHEEL_PLACE),
                         kit::Title("Lucky Wheel").Bind(title1).Pin(ABOVE_THE_SCREEN),
                         kit::Label("", 58).Size(900, 80).Bind(title2).Pin(ABOVE_THE_SCREEN),
                         ui::Stack({StopButton()}).Scale(0).Bind(stopButton).Pin({0.5f, 0.09f}),
                         ui::Stack({close}).Bind(exitButton).Pin({0.91f, 0.93f}),
                         RewardDisplay().Pin(WHEEL_PLACE),
                         EventParts::Blast(1200).Bind(rewardPS),
                     })
        .Fill();
}

ui::Element SpinWheelDialog::StopButton()
{
    // The cost is bound apart from the button, so Initialize can hide it alone for a free spin.
    const ui::Element cost = ui::Row({kit::Icon("icons/coin", 84), kit::ButtonLabel(std::to_string(SPIN_PRICE))});
    return kit::ButtonOf({kit::ButtonLabel("Stop"), cost.Gap(8).Name("Price").Bind(price)})
        .Name("Stop")
        .Gap(28)
        .MinWidth(480)
        .OnClick(this, &SpinWheelDialog::StopClicked);
}

ui::Element SpinWheelDialog::RewardDisplay()
{
    const ui::Element panel = kit::Panel(
        {
            kit::Icon({}, 260).Bind(rewardImage),
            kit::Title("").Size(400, 120).Name("Count").Bind(rewardText),
            kit::Heading("").Size(400, 70).Bind(rewardName),
        },
        Tone::Orange);
    return ui::Stack({EventParts::Glory(1200), panel.Padding({50, 56, 50, 76})})
        .Name("Won")
        .Hidden()
        .Bind(rewardWrapper);
}

void SpinWheelDialog::InAnimationStarted()
{
    BaseDialog::InAnimationStarted();
    AudioManager::Instance->SetDialogMusic(DialogMusicType::SPIN_WHEEL);
    AudioManager::Instance->ToggleDialogMusic(true);
    // In a level the music is left alone here, since GameManager pauses it when the moves run out
    // and resumes it in ContinueWith. OutAnimationEnded makes the same distinction.
    if (ApplicationManager::IsMenuScene()) {
        AudioManager::Instance->PauseMusic();
    }
    const float top = PlatformUtils::GetAspectRatio() == AspectRatio::RATIO_3_4 ? 93 : 90;
    Animate(title1).MoveY(TransformUtils::PercentToY(top), 1).Eased(Ease::OutCirc);
    Animate(title2).MoveY(TransformUtils::PercentToY(top - 7), 0.6).Eased(Ease::OutCirc);
    EventMotions::PopIn(*this, *stopButton, 0.6, Ease::OutCirc);
}

void SpinWheelDialog::OutAnimationEnded()
{
    AudioManager::Instance->ToggleDialogMusic(false);
    if (ApplicationManager::IsMenuScene()) {
        AudioManager::Instance->ResumeMusic();
    }
    BaseDialog::OutAnimationEnded();
}

void SpinWheelDialog::StopClicked()
{
    // The flag is set before any payment, so a second click cannot pay twice. It stays set after a
    // failed payment, when the dialog is already hiding.
    if (std::exchange(decided, true) || (costsCoins && !PayForSpin())) {
        return;
    }
    // Comes after the payment, so a player short of coins finds the same rewards next time.
    CachedRewards(dialogType).clear();
    stopButton->interactable = false;
    exitButton->interactable = false;
    Animate(stopButton).MoveY(TransformUtils::PercentToY(-30), 1).OnComplete([this] { stopButton->SetActive(false); });
    Animate(exitButton).Scale(0.0f, 0.3);
    SlowDown();
}

// Returns whether the spin is paid for. With too few coins nothing is taken, and the shop replaces
// this dialog.
bool SpinWheelDialog::PayForSpin()
{
    if (!PlayerData::Instance->HasCoins(SPIN_PRICE)) {
        Hide();
        AudioManager::Instance->Play(FxType::INGAME_SHOP_1);
        DialogManager::Show<ShopDialogInGame>(ShopOpenedFrom::OUT_OF_MOVES_DIALOG);
        return false;
    }
    PlayerData::Instance->RemoveCoins(SPIN_PRICE);
    AudioManager::Instance->Play(FxType::INGAME_SHOP_2);
    return true;
}

void SpinWheelDialog::SlowDown()
{
    // No sector is chosen in advance: the result depends on the angle at the click, the braking
    // time and the curve. With a stopTime of 10, the wheel rests at 10 s, the prize is read at
    // 10.5 and paid at 12.5.
    const Tween braking = Animate().Float(1, 0, stopTime, [this](float speed) { wheel->stopSpeed = speed; });
    Timeline()
        .At(0, braking.Eased(Random::Rules().Pick(STOP_TIME_CURVES)))
        .At(stopTime + 0.5, [this] { GetAndShowReward(); })
        .At(stopTime + 2.5, [this] { FinishDialog(); });
}

void SpinWheelDialog::GetAndShowReward()
{
    // Read once and kept, so that the prize shown is the one FinishDialog claims. The wheel must
    // be at rest by now.
    wonReward = rewardsList.at(wheel->CurrentSector());
    rewardImage->sprite = GlobalAssets::GetSpinWheelRewardSprite(wonReward.rewardType);
    rewardText->SetText(std::to_string(wonReward.rewardCount));
    rewardName->SetText(wonReward.rewardName);
    rewardWrapper->SetActive(true);
    EventMotions::JellyIn(*this, *rewardWrapper, 0.6, 0.1);
    EventParts::PlayAll(*rewardPS);
    AudioManager::Instance->Play(FxType::SPINWHEEL_WIN);
}

void SpinWheelDialog::FinishDialog()
{
    RewardManager::ClaimSpinWheelReward(wonReward);
    // Won moves let the level go on, so this path avoids Leave, which would bring back the
    // out-of-moves dialog. Any other prize in a level leaves the player without moves, and that
    // dialog is needed again.
    if (wonReward.rewardType == RewardType::MOVES && GameManager::Instance) {
        GameManager::Instance->OutOfMovesSpinWheelPassed(wonReward.rewardCount);
        Hide();
    } else {
        Leave();
    }
}

void SpinWheelDialog::ExitButtonClicked()
{
    // Closing does not empty the cache, so the same rewards wait for the next visit.
    if (!std::exchange(decided, true)) {
        Leave();
    }
}

void SpinWheelDialog::Leave()
{
    if (dialogType == SpinWheelDialogType::OUT_OF_MOVES && GameManager::Instance) {
        OutOfMovesDialog::Reopen();
    }
    Hide();
}
