/*
 * Supplies what the dialogs that start a level share: the boosters, the timed power badges, the
 * play button and the video offer. Subclasses place these pieces in their Layout and implement
 * StartLevel, which a click on play reaches after the level and life checks. A rewarded video
 * leads there too, but by way of an AdManager event instead of the click itself. Layout must have
 * run before OnAwake, which refreshes the badges bound there.
 */
#include "level/dialogs/LevelStartDialog.h"

#include "core/app/ApplicationManager.h"
#include "core/assets/GlobalAssets.h"
#include "core/audio/AudioManager.h"
#include "core/dialogs/DialogManager.h"
#include "core/kit/Kit.h"
#include "core/screen/TransformUtils.h"
#include "core/util/PlatformUtils.h"
#include "engine/draw/Image.h"
#include "level/LevelManager.h"
#include "level/boosters/BoosterSelector.h"
#include "menu/shop/MoreLivesDialog.h"
#include "online/ads/AdManager.h"
#include "player/PlayerData.h"
#include "player/time/TimeManager.h"

namespace {

/// A level may take this share of the day's videos, and always one.
constexpr int LEVELS_PER_DAILY_LIMIT = 3;

constexpr std::pair<RewardType, RewardType> AD_PRIZES[] = {
    {RewardType::COOKIE_POWER, RewardType::BOLT_POWER},
    {RewardType::ROCKET, RewardType::BARREL},
    {RewardType::BARREL, RewardType::STAR},
    {RewardType::STAR, RewardType::ROCKET},
};

} // namespace

ui::Element LevelStartDialog::Boosters()
{
    // The index serves both as the BoosterType and as the place in `selectors`, so the booster
    // types must run from 0 without gaps.
    const auto selector = [this](int index) {
        const auto type = static_cast<BoosterType>(index);
        return kit::Pressable(ui::Stack().Size(BoosterSelector::SIZE).With<BoosterSelector>(type))
            .Name(NameOf(type))
            .Bind(selectors[index])
            .OnClick(this, [this, type] { BoosterClicked(type); });
    };
    return ui::Column({kit::Heading("Select boosters"), ui::Row(ui::Repeat(BOOSTER_TYPE_COUNT, selector)).Gap(36)})
        .Gap(14);
}

// Binds the root and the time text into the given badge, through which RefreshTimedPowers later
// shows, hides and relabels it.
ui::Element LevelStartDialog::Badge(RewardType power, TimedPowerBadge& badge)
{
    return ui::Stack({
                         kit::Icon(GlobalAssets::GetRewardIcon(power), 116).At(0, 20),
                         kit::Pill("").Width(150).Bind(badge.timeText).At(0, -48),
                     })
        .Size(150)
        .Name(NameOf(power))
        .Bind(badge.root);
}

ui::Element LevelStartDialog::PlayRow(std::string text)
{
    return ui::Row({
                       Badge(RewardType::COOKIE_POWER, cookieBadge),
                       kit::Button(std::move(text))
                           .Size(460, 180)
                           .FontSize(88)
                           .OnClick(this, &LevelStartDialog::PlayClicked),
                       Badge(RewardType::BOLT_POWER, boltBadge),
                   })
        .Gap(8);
}

ui::Element LevelStartDialog::PlayWithAdButton()
{
    // The cycle opens by fading out what is shown and then puts in the first pair, so starting
    // from the last pair keeps the order unbroken.
    const auto [first, second] = AD_PRIZES[std::size(AD_PRIZES) - 1];
    return kit::ButtonOf(
               {
                   kit::Icon("icons/video_ad", 100),
                   kit::ButtonLabel("Play with", Tone::Orange, 62),
                   ui::Row({
                               kit::Icon(GlobalAssets::GetRewardIcon(first), 100).Bind(playWithAdItemIcon1),
                               kit::Icon(GlobalAssets::GetRewardIcon(second), 100).Bind(playWithAdItemIcon2),
                           })
                       .Gap(0)
                       .Bind(playWithAdItems),
               },
               Tone::Orange)
        .Name("PlayWithAd")
        .Hidden()
        .Bind(playWithAdButton)
        .OnClick(this, &LevelStartDialog::PlayWithAdClicked)
        .Pin({0.5f, 0}, {0, -76});
}

void LevelStartDialog::OnAwake()
{
    PlayerData::OnCookiePowerStateChanged.Subscribe(this, &LevelStartDialog::RefreshTimedPowers);
    PlayerData::OnBoltPowerStateChanged.Subscribe(this, &LevelStartDialog::RefreshTimedPowers);
    TimeManager::OnCookiePowerTimeTextChanged.Subscribe(this, &LevelStartDialog::RefreshTimedPowers);
    TimeManager::OnBoltPowerTimeTextChanged.Subscribe(this, &LevelStartDialog::RefreshTimedPowers);
    AdManager::OnVideoReward.Subscribe(this, &LevelStartDialog::OnVideoReward);
    // The events tell only of changes, so the first state has to be fetched here.
    RefreshTimedPowers();
}

void LevelStartDialog::RefreshTimedPowers()
{
    cookieBadge.root->SetActive(PlayerData::Instance->CookiePowerEnabled());
    cookieBadge.timeText->SetText(*TimeManager::CookiePowerEndString);
    boltBadge.root->SetActive(PlayerData::Instance->BoltPowerEnabled());
    boltBadge.timeText->SetText(*TimeManager::BoltPowerEndString);
}

void LevelStartDialog::BoosterClicked(BoosterType type)
{
    const bool locked = LevelManager::AreBoostersLocked();
    if (locked) {
        ApplicationManager::AnimateTxt("Unlock Boosters at level 6!", TransformUtils::PercentToXY(50, 30));
    }
    // A booster in stock only toggles its selector. With none left, this dialog gives way to the
    // one that sells that type.
    if (locked || PlayerData::Instance->GetBoosterCount(type) > 0) {
        selectors[static_cast<std::size_t>(type)]->ToggleActive();
        return;
    }
    Hide();
    DialogManager::Show<BuyBoosterDialog>(identity, BuyBoosterDialog::TypeOf(type));
}

bool LevelStartDialog::IsAdOfferAllowed()
{
    PlayerData& player = *PlayerData::Instance;
    // Whole-number division: a daily limit of 10 allows 3 videos per level, and a limit of 2 gives
    // 0, which is raised to 1. A daily limit of 0 still refuses, through the last test below.
    const int perLevel = std::max(player.DailyAdLimit() / LEVELS_PER_DAILY_LIMIT, 1);
    return player.MeetsAdsLevelRequirements() && AdManager::Instance->IsRewardedVideoLoaded() &&
           player.PlayWithAdUsedOnLevelTimes() < perLevel && player.PlayWithAdCountToday() < player.DailyAdLimit();
}

void LevelStartDialog::ShowAdOffer()
{
    AudioManager::Instance->Play(FxType::UI_POP_2);
    playWithAdButton->SetActive(true);
    playWithAdButton->SetScale(0);
    Animate(playWithAdButton).Scale(1, 0.8).Eased(Ease::OutBack);
    CycleAdPrizes();
}

void LevelStartDialog::CycleAdPrizes()
{
    const Sequence cycle = Timeline().Delayed(1).Forever();
    double time = 0;
    // Each pair starts 2 seconds after the one before. The second fades the old icons out from 2
    // to 2.5, swaps them at 2.5 while they are invisible, and fades in from 2.55 to 2.95.
    for (const auto& prizes : AD_PRIZES) {
        cycle.At(time, Animate(playWithAdItems).Fade(0, 0.5));
        cycle.At(time + 0.5, [this, prizes] {
            playWithAdItemIcon1->sprite = GlobalAssets::GetRewardIcon(prizes.first);
            playWithAdItemIcon2->sprite = GlobalAssets::GetRewardIcon(prizes.second);
        });
        cycle.At(time + 0.55, Animate(playWithAdItems).Fade(1, 0.4));
        time += 2;
    }
}

// More than a test: without a life it opens the lives dialog and hides this one, so callers have
// only to stop on false.
bool LevelStartDialog::RequireLife()
{
    if (PlayerData::Instance->GetHealth() > 0 || PlayerData::Instance->InfiniteLivesEnabled()) {
        return true;
    }
    DialogManager::Show<MoreLivesDialog>();
    Hide();
    return false;
}

bool LevelStartDialog::HasLevelToPlay()
{
    // A season of the trial can end while the dialog is open, and past the last level there is none.
    if (PlayerData::Instance->IsInHeavenTrial() || LevelManager::GetCurrentLevelNumber() < LevelManager::MAX_LEVELS) {
        return true;
    }
    Hide();
    return false;
}

void LevelStartDialog::PlayClicked()
{
    // The level is checked first, so that no lives are offered when there is no level to spend
    // them on. A check that fails has already hidden the dialog.
    if (HasLevelToPlay() && RequireLife()) {
        StartLevel();
        Hide();
    }
}

void LevelStartDialog::PlayWithAdClicked()
{
    // A life is asked for before the video, because OnVideoReward starts the level without
    // checking for one. On Windows this check is passed over.
    if (PlatformUtils::isWindows() || RequireLife()) {
        AdManager::Instance->ShowRewardedVideoFor(RewardedAdType::PLAY_WITH_AD);
    }
}

void LevelStartDialog::OnVideoReward()
{
    // A reward for another kind of video must not start a level.
    if (AdManager::Instance->rewardedAdType != RewardedAdType::PLAY_WITH_AD) {
        return;
    }
    PlayerData& player = *PlayerData::Instance;
    // Both counts feed IsAdOfferAllowed. They go up before the level check, so a watched video
    // counts even if no level starts.
    player.SetPlayWithAdCountToday(player.PlayWithAdCountToday() + 1);
    player.SetPlayWithAdUsedOnLevelTimes(player.PlayWithAdUsedOnLevelTimes() + 1);
    if (!HasLevelToPlay()) {
        return;
    }
    // Set before StartLevel, so that it is in place when the level comes up.
    BoosterSelector::StartWithAdBoosters = true;
    StartLevel();
    Hide();
}
