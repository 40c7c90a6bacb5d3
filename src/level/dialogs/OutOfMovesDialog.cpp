/*
 * Runs the window that sells more moves when the board has none left, and leads on to playing on,
 * the wheel, the shop or giving up. After the layout is built, `Initialize` fixes the price and
 * decides on the wheel button; the click handlers rely on what it stored. Paying, opening the
 * wheel and opening the shop each hide this dialog, and `Reopen` builds a fresh one. Giving up may
 * take two taps, because a running Level Rush first slides in a warning page.
 */
#include "level/dialogs/OutOfMovesDialog.h"

#include "core/assets/GlobalAssets.h"
#include "core/audio/AudioManager.h"
#include "core/dialogs/DialogManager.h"
#include "core/kit/Kit.h"
#include "core/motion/Decorations.h"
#include "core/util/PlatformUtils.h"
#include "core/widgets/ButtonBase.h"
#include "engine/draw/Image.h"
#include "events/wheel/SpinWheelDialog.h"
#include "level/GameManager.h"
#include "level/boosters/CoinParts.h"
#include "level/objectives/ObjectiveManager.h"
#include "menu/shop/ShopDialogInGame.h"
#include "online/ads/AdManager.h"
#include "online/analytics/MorvexFirebase.h"
#include "online/backend/API.h"
#include "player/PlayerData.h"
#include "player/time/TimeManager.h"

namespace {

constexpr float PAGE_WIDTH = 800;
constexpr float PAGE_HEIGHT = 540;

struct Offer {
    int price;
    const char* words;
};

/// By the number of rockets that come with the moves.
constexpr Offer OFFERS[] = {
    {100, "Add 5 moves to keep playing!"},
    {200, "Add 5 moves and a rocket to keep playing!"},
    {200, "Add 5 moves and two rockets to keep playing!"},
};

/// The fewer coins the player has, the more videos a day can bring moves.
int DailyVideoLimit()
{
    // With more than 1000 coins there are no videos, and from 501 to 1000 there is one. At 500 or
    // fewer it is one on weekdays and two at weekends, doubled when the player's ad limit is above
    // 8: on a Saturday with a limit of 9 that gives 4.
    PlayerData& player = *PlayerData::Instance;
    if (player.GetCoins() > 1000) {
        return 0;
    }
    if (player.GetCoins() > 500) {
        return 1;
    }
    const platform::Weekday today = TimeManager::TimeNow().DayOfWeek();
    const int limit = today == platform::Weekday::Saturday || today == platform::Weekday::Sunday ? 2 : 1;
    return player.DailyAdLimit() > 8 ? limit * 2 : limit;
}

bool IsVideoAvailable()
{
    PlayerData& player = *PlayerData::Instance;
    // Windows skips the other three conditions. Elsewhere a video must be loaded, the extra moves
    // video must not be marked as used, and today's count must be under the limit.
    return PlatformUtils::isWindows() || (AdManager::Instance->IsRewardedVideoLoaded() && !player.ExtraMovesAdUsed() &&
                                          player.ExtraMovesAdCountToday() < DailyVideoLimit());
}

ui::Element Page(ui::Element picture, std::string words)
{
    return ui::Column({picture.Height(380), kit::Paragraph(std::move(words), 52).Size(700, 130)})
        .Size(PAGE_WIDTH, PAGE_HEIGHT)
        .Gap(10);
}

ui::Element OfferPage(int rockets)
{
    // `rockets` also indexes `OFFERS`, which has three entries, so it must stay between 0 and 2.
    const ui::Element prizes =
        ui::Row(
            {ui::Stack({kit::Icon("icons/moves", 260), kit::Title("+5").At(85, -90)}).With<FloatingWarpAnimation>()})
            .Gap(14);
    for (int i = 0; i < rockets; ++i) {
        prizes.Add(kit::Icon(GlobalAssets::GetRewardIcon(RewardType::ROCKET), 200).Name("Rocket"));
    }
    return Page(ui::Stack({kit::Rays(440).At(0, 0), prizes}), OFFERS[rockets].words);
}

ui::Element LevelRushWarning()
{
    // Keeps the picture's number between 1 and 3, so a state of 5 still shows stage 3.
    const int stage = std::clamp(PlayerData::Instance->GetLevelRushState(), 1, 3);
    return Page(ui::Row({ui::Picture(fmt::format("pictures/rush_stage_{}", stage)).Height(340),
                         kit::Icon("pictures/mascot_sad", 280)}),
                "You will lose your Level Rush boosters if you give up!");
}

} // namespace

void OutOfMovesDialog::Reopen()
{
    // A bird may have landed and won the level meanwhile.
    if (ObjectiveManager::Instance->ObjectivesPendingCompletion()) {
        return;
    }
    auto& dialog = DialogManager::Instance->Create<OutOfMovesDialog>();
    // Both this and the sound flag have to be set before the dialog is shown, since
    // `InAnimationStarted` reads the flag as the entrance begins.
    dialog.SetFastAnimation(true);
    dialog.Initialize();
    dialog.playInitialSound = false;
    dialog.RequestShow();
}

ui::Element OutOfMovesDialog::Layout()
{
    // The two pages lie side by side in `moveWrapper`, the warning one page width to the right,
    // where the clip cuts it off. Moving the wrapper left by that width swaps them.
    return kit::Window(
               kit::Ribbon("Out of moves!").Bind(titleText),
               {
                   ui::Stack(
                       {
                           ui::Stack(
                               {OfferPage(GameManager::Instance->ContinueRockets()),
                                LevelRushWarning().Name("LevelRushWarning").Hidden().Bind(warning).At(PAGE_WIDTH, 0)})
                               .Bind(moveWrapper),
                       })
                       .Size(PAGE_WIDTH, PAGE_HEIGHT)
                       .Clip()
                       .Margin({.left = -20, .right = -20}),
                   CoinParts::PriceButton("Play On", priceText).OnClick(this, &OutOfMovesDialog::PlayOnClicked),
               })
        .Add(kit::CloseButton().Bind(exitButton).OnClick(this, &OutOfMovesDialog::ExitClicked))
        .Add(CoinParts::Balance())
        .Add(WinMovesButton());
}

ui::Element OutOfMovesDialog::WinMovesButton()
{
    return kit::ButtonOf(
               {
                   kit::Icon("icons/video_ad", 100).Name("Video").Collapsed().Bind(videoIcon),
                   kit::ButtonLabel("Win Moves", Tone::Orange, 62),
                   kit::Icon("icons/event_free_spin", 104),
               },
               Tone::Orange)
        .Name("WinMoves")
        .Hidden()
        .Bind(continueWithAdButton)
        .OnClick(this, &OutOfMovesDialog::WinMovesClicked)
        .Pin({0.5f, 0}, {0, -76});
}

void OutOfMovesDialog::OnAwake()
{
    // The event reports rewards for other kinds of video too, so the handler has to check which
    // kind was asked for.
    AdManager::OnVideoReward.Subscribe(this, &OutOfMovesDialog::OnVideoReward);
}

void OutOfMovesDialog::Initialize()
{
    // The price is stored once and serves the label, the coin check and the payment, so the player
    // pays what the button showed.
    currentPrice = OFFERS[GameManager::Instance->ContinueRockets()].price;
    priceText->SetText(std::to_string(currentPrice));
    if (PlayerData::Instance->MeetsAdsLevelRequirements()) {
        ShowWinMovesButton();
    }
}

void OutOfMovesDialog::ShowWinMovesButton()
{
    // The result is kept for the click, so that the button does what its icon promised even if a
    // video becomes available or unavailable meanwhile.
    adAvailable = IsVideoAvailable();
    continueWithAdButton->SetActive(true);
    videoIcon->SetActive(adAvailable);
    // Showing or collapsing the video icon changes what the button's row holds, so it is laid out
    // again before the button pops in.
    Rearrange();
    continueWithAdButton->SetScale(0);
    Timeline()
        .At(0.4, [] { AudioManager::Instance->Play(FxType::UI_POP_2); })
        .At(0.4, Animate(continueWithAdButton).Scale(1, 0.8).Eased(Ease::OutBack));
}

void OutOfMovesDialog::SetFastAnimation(bool fastAnimation)
{
    settings.animation = fastAnimation ? DialogAnimationType::INSTANT_AND_SCALE : DialogAnimationType::MOVE_BOT;
    settings.outTime = fastAnimation ? 0.3 : 1;
    // The sequences have to be rebuilt for the changed settings to take effect. Only the kind of
    // animation and the closing time change; the opening time stays as constructed.
    RebuildSequences();
}

void OutOfMovesDialog::InAnimationStarted()
{
    BaseDialog::InAnimationStarted();
    if (playInitialSound) {
        AudioManager::Instance->Play(FxType::GAME_OUTOFMOVES);
    }
}

void OutOfMovesDialog::OnHide()
{
    // Stops a second tap on the cross while the dialog is on its way out, which would otherwise
    // run `ExitClicked` again.
    exitButton->SetButtonEnabled(false);
}

void OutOfMovesDialog::PlayOnClicked()
{
    if (!PlayerData::Instance->HasCoins(currentPrice)) {
        // Too few coins, say 150 for a price of 200: nothing is charged, and the dialog leaves in
        // 0.3 seconds instead of 1 to make way for the shop.
        SetFastAnimation(true);
        Hide();
        AudioManager::Instance->Play(FxType::INGAME_SHOP_1);
        DialogManager::Show<ShopDialogInGame>(ShopOpenedFrom::OUT_OF_MOVES_DIALOG);
        return;
    }
    PlayerData::Instance->RemoveCoins(currentPrice);
    GameManager::Instance->OutOfMovesContinuePassed();
    // Comes after the coins are taken and the continue is granted, so that the sync follows both
    // changes.
    Backend::API::SendPlayerSyncValues();
    AudioManager::Instance->Play(FxType::LIVES_REFILL_SUCCESS);
    MorvexFirebase::LogEvent("tq_buy_5_moves");
    Hide();
}

void OutOfMovesDialog::WinMovesClicked()
{
    if (adAvailable) {
        // The dialog stays open behind the video. It is hidden only when the reward arrives, so a
        // video without a reward leaves the player with the same choices.
        AdManager::Instance->ShowRewardedVideoFor(RewardedAdType::EXTRA_MOVES);
    } else {
        OpenWheel(false);
    }
}

void OutOfMovesDialog::OnVideoReward()
{
    if (AdManager::Instance->rewardedAdType != RewardedAdType::EXTRA_MOVES) {
        return;
    }
    PlayerData& player = *PlayerData::Instance;
    // Both values feed `IsVideoAvailable`, so they are recorded before the wheel opens and count
    // for the next dialog.
    player.SetExtraMovesAdCountToday(player.ExtraMovesAdCountToday() + 1);
    player.SetExtraMovesAdUsed(true);
    OpenWheel(true);
}

void OutOfMovesDialog::OpenWheel(bool free)
{
    DialogManager::Show<SpinWheelDialog>(SpinWheelDialogType::OUT_OF_MOVES, free);
    Hide();
}

void OutOfMovesDialog::ExitClicked()
{
    // A quick double tap would otherwise count as the answer to a warning that is still sliding
    // in.
    if (warningSlide.IsPlaying()) {
        return;
    }
    PlayerData& player = *PlayerData::Instance;
    // `std::exchange` comes last, so the flag is set only when a warning is due. The first tap
    // finds false and warns; the second finds true and falls through to giving up.
    if (player.IsLevelRushActive() && player.GetLevelRushState() > 0 && !std::exchange(levelRushChecked, true)) {
        WarnOfLevelRush();
        return;
    }
    Hide();
    GameManager::Instance->OutOfMovesExitClicked();
}

void OutOfMovesDialog::WarnOfLevelRush()
{
    // The slide overshoots to 1.04 of the way, 832 units, at 0.45 seconds and settles on 800 at
    // 0.675. The flat rest of the curve keeps the tween playing to 1.5 seconds, and the exit
    // button ignores taps until then.
    const Curve levelRushMoveCurve = Curve::Through({{0, 0}, {0.3f, 1.04f}, {0.45f, 1}, {1, 1}});
    warning->SetActive(true);
    warningSlide = Animate(moveWrapper).LocalMoveX(-PAGE_WIDTH, 1.5).Eased(levelRushMoveCurve);
    titleText->SetText("Are you sure?");
    titleText->GetNode().SetScale(0);
    Animate(titleText->GetNode()).Scale(1, 1).Eased(Ease::OutElastic);
}
