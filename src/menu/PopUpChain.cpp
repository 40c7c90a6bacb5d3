/*
 * Decides which pop-ups the player meets on reaching the menu. A run walks one table from top to
 * bottom, and each check tests its own conditions and asks for its dialog if they hold. The checks
 * return nothing and do not stop the run, so several dialogs may be asked for in one pass. Many of
 * them depend on flags that are cleared as they are read, which keeps a pop-up from coming back
 * for the same event. The short run leaves out the rows meant for after a win.
 */
#include "menu/PopUpChain.h"

#include "core/dialogs/DialogManager.h"
#include "core/screen/BackgroundManager.h"
#include "engine/base/Errors.h"
#include "events/MenuEventManager.h"
#include "events/competitions/FriendlyFunDialog.h"
#include "events/competitions/JoinHeavenTrialDialog.h"
#include "events/competitions/StarWarsDialog.h"
#include "events/medals/MedalQuestDialog.h"
#include "events/offers/LimitedOfferDialog.h"
#include "events/piggy/PiggyBankDialog.h"
#include "events/rewards/DailyChallengeRewardDialog.h"
#include "events/rewards/EventRewardDialog.h"
#include "events/rewards/MultiBoxRewardDialog.h"
#include "events/rewards/OpenBoxDialog.h"
#include "events/rewards/OpenTeamChestDialog.h"
#include "events/rush/LevelRushDialog.h"
#include "level/LevelManager.h"
#include "level/powers/UserPowerUnlockedDialog.h"
#include "level/results/LevelCompletedDialog.h"
#include "level/tutorials/LevelButtonTutorialDialog.h"
#include "menu/MenuManager.h"
#include "menu/bars/MenuLevelButton.h"
#include "menu/chapters/ChapterPreviewDialog.h"
#include "menu/pager/MenuModule_Play.h"
#include "menu/settings/RateUsDialog.h"
#include "menu/shop/ShopExtraOfferDialog.h"
#include "online/backend/API.h"
#include "player/PlayerData.h"
#include "player/rewards/RewardManager.h"
#include "social/profile/ChooseNicknameDialog.h"
#include "social/teams/TeamChestDialog.h"

namespace {

using Backend::PendingRewardType;

constexpr int LEVEL_BUTTON_TUTORIAL_LEVEL = 2;
constexpr int DAILY_BONUS_LEVEL = 5;
constexpr int LIMITED_OFFER_LEVEL = 23;
constexpr int LEVELS_BETWEEN_NICKNAME_REQUESTS = 4;
constexpr std::array RATE_US_LEVELS{11, 26, 50, 76, 110, 126};

int Level()
{
    return LevelManager::GetCurrentLevelNumber();
}

PlayerData& Player()
{
    return *PlayerData::Instance;
}

/// Whether any of the flags was set. None is afterwards.
template <class... Flags>
bool Take(Flags&... flags)
{
    // The sum calls exchange on each flag, where || would stop at the first one set and leave the
    // rest for a later run. Two set flags give 2, so the result is true and both are false
    // afterwards.
    return (std::exchange(flags, false) + ...) > 0;
}

void CheckJoinHeavenTrialDialog()
{
    // Asked again on later runs until the player has joined the trial.
    if (Level() == LevelManager::MAX_LEVELS && !Player().IsInHeavenTrial()) {
        DialogManager::Show<JoinHeavenTrialDialog>();
    }
}

void CheckChapterPreviewDialog()
{
    // The current level is the next one to play, so 2 after a win means that level 1 has just been
    // completed.
    const bool firstWin = Level() == LEVEL_BUTTON_TUTORIAL_LEVEL;
    // The first level of a chapter leaves a remainder of 1: with chapters of 20 levels, 21 would
    // open the second. Level 1 leaves the same remainder and is ruled out, since no chapter has
    // been finished before it.
    const bool newChapter =
        Level() > 1 && Level() < LevelManager::MAX_LEVELS && Level() % BackgroundManager::LEVELS_PER_CHAPTER == 1;
    if (firstWin || newChapter) {
        DialogManager::Show<ChapterPreviewDialog>(ChapterPreviewDialog::Mode::UNLOCK);
    }
    if (firstWin) {
        MenuModule_Play* page = MenuManager::Instance->menuModule_Play;
        // Asked for after the chapter preview. WhileAlive ties the press to the page, which might
        // go before the dialog does.
        DialogManager::Show<LevelButtonTutorialDialog>(page->levelButton->GetNode(),
                                                       WhileAlive(page, &MenuModule_Play::LevelButtonClicked));
    }
}

void CheckUserPowerUnlockDialog()
{
    const NewUserPowerTutorialType power = LevelManager::GetNewUserPowerTutorialLevelType();
    if (LevelManager::IsNewUserPowerTutorialLevel() && !Player().IsNewUserPowerAlreadyClaimed(power)) {
        // Marked before the dialog is asked for, so that another run on the same level does not
        // offer the power again.
        Player().SetNewUserPowerAlreadyClaimed(power);
        DialogManager::Show<UserPowerUnlockedDialog>(power);
    }
}

void CheckDailyBonusDialog()
{
    if (Player().IsDailyBonusReady() && Level() >= DAILY_BONUS_LEVEL) {
        DialogManager::Show<OpenBoxDialog>(BoxDialogType::DAILY_BONUS, RewardManager::GenerageDailyBonusReward(),
                                           "Daily Reward!");
    }
}

// Zero means that the reward does not come in boxes, and sends CheckServerRewardDialog on to its
// last branch.
int BoxesIn(PendingRewardType reward)
{
    switch (reward) {
    case PendingRewardType::FRIENDLY_FUN_1: return 1;
    case PendingRewardType::FRIENDLY_FUN_2: return 3;
    case PendingRewardType::FRIENDLY_FUN_3: return 5;
    default: return 0;
    }
}

/// A chest or boxes stay stored until their dialog grants them, so that quitting does not lose them.
void CheckServerRewardDialog()
{
    if (!Player().IsServerRewardStored()) {
        return;
    }
    const PendingRewardType reward = Player().ServerRewardType();
    if (reward == PendingRewardType::TEAM_CHEST) {
        DialogManager::Show<OpenTeamChestDialog>();
    } else if (const int boxes = BoxesIn(reward); boxes > 0) {
        DialogManager::Show<MultiBoxRewardDialog>("Sweet Rewards!", boxes);
    } else {
        // A reward that is neither a chest nor boxes is granted here. Its stored mark is cleared
        // straight away, or the next run would grant it again.
        RewardManager::AddServerReward(reward);
        Player().SetIsServerRewardStored(false);
        DialogManager::Show<EventRewardDialog>(reward);
    }
}

void CheckPiggyBankDialog()
{
    if (Take(*LevelCompletedDialog::piggyBankJustCompleted)) {
        DialogManager::Show<PiggyBankDialog>();
    }
}

void CheckUserNicknameDialog()
{
    // Comes up at levels 4, 8, 12 and so on, until a nickname is set. Without a connection the
    // request is left out, and the next chance is four levels later.
    if (Backend::API::HasInternetConnectionAndServerOnline() && Level() % LEVELS_BETWEEN_NICKNAME_REQUESTS == 0 &&
        !Player().IsNicknameAlreadySet()) {
        DialogManager::Show<ChooseNicknameDialog>().HideSettingsAfter();
    }
}

void CheckRateUsDialog()
{
    // The level has to match exactly: a player who wins on from 26 is next asked at 50.
    if (std::ranges::count(RATE_US_LEVELS, Level()) > 0 && !Player().IsRateUsAlreadyClicked()) {
        DialogManager::Show<RateUsDialog>();
    }
}

void CheckLevelRushDialog()
{
    // Take stands last, because && stops at the first condition that fails. A player who is still
    // below the required level keeps the flag, and gets the dialog on a later run. The event
    // checks below rely on the same order.
    if (PlayerData::MeetsLevelRushLevelRequirements() && Player().IsLevelRushActive() &&
        Take(Player().IsLevelRushJustActivated)) {
        DialogManager::Show<LevelRushDialog>();
    }
}

void CheckStarClashDialog()
{
    // A finish and a start share one dialog, so if both have happened they are taken together and
    // it is shown once.
    if (PlayerData::MeetsStarClashLevelRequirements() &&
        Take(Player().IsStarClashJustFinished, Player().IsStarClashJustStarted)) {
        DialogManager::Show<StarWarsDialog>();
    }
}

void CheckFriendlyFunDialog()
{
    if (PlayerData::MeetsFriendlyFunLevelRequirements() &&
        Take(Player().IsFriendlyFunJustFinished, Player().IsFriendlyFunJustStarted)) {
        DialogManager::Show<FriendlyFunDialog>();
    }
}

void CheckTeamChestDialog()
{
    if (Player().IsInTeam() && Take(Player().IsTeamChestJustFinished, Player().IsTeamChestJustStarted)) {
        DialogManager::Show<TeamChestDialog>();
    }
}

void CheckMedalQuestDialog()
{
    if (PlayerData::MeetsMedalQuestLevelRequirements() && Take(Player().IsMedalQuestJustActivated)) {
        DialogManager::Show<MedalQuestDialog>();
    }
}

void CheckShopSpecialOfferDialog()
{
    // The launch flag is set only when the offer is on sale, so an offer that begins later in the
    // same launch can still be shown.
    if (ShopExtraOfferDialog::IsOnSale() && !std::exchange(*PlayerData::WasSpecialOfferShownThisLaunch, true)) {
        DialogManager::Show<ShopExtraOfferDialog>(ShopOpenedFrom::NONE);
    }
}

void CheckLimitedOfferDialog()
{
    // Below level 23 the flag is not taken, and the offer stays pending.
    if (Level() >= LIMITED_OFFER_LEVEL && Take(*MenuManager::IsLimitedOfferDialogPending)) {
        DialogManager::Show<LimitedOfferDialog>();
    }
}

void CheckWeeklyRewardDialog()
{
    // Goes through the handler of the weekly gift button instead of showing a dialog from here.
    if (Take(*PlayerData::WeeklyRewardJustBecameAvailable)) {
        MenuEventManager::Instance->WeeklyGiftButtonClicked();
    }
}

/// The reward stays pending until the dialog pays it.
void CheckDailyChallengeRewardDialog()
{
    if (Player().DailyChallengeRewardPending()) {
        DialogManager::Show<DailyChallengeRewardDialog>();
    }
}

enum class When { ALWAYS, AFTER_A_WIN };

// `when` defaults to ALWAYS, so a row that names only its function takes part in both runs.
struct Check {
    void (*run)();
    When when = When::ALWAYS;
};

// The order of the rows is the order in which the dialogs are asked for, so moving a row changes
// what the player is offered first.
constexpr Check CHECKS[] = {
    {CheckJoinHeavenTrialDialog},
    {CheckChapterPreviewDialog, When::AFTER_A_WIN},
    {CheckUserPowerUnlockDialog},
    {CheckDailyBonusDialog},
    {CheckServerRewardDialog},
    {CheckPiggyBankDialog},
    {CheckUserNicknameDialog, When::AFTER_A_WIN},
    {CheckRateUsDialog, When::AFTER_A_WIN},
    {CheckLevelRushDialog},
    {CheckStarClashDialog},
    {CheckFriendlyFunDialog},
    {CheckTeamChestDialog},
    {CheckMedalQuestDialog},
    {CheckShopSpecialOfferDialog},
    {CheckLimitedOfferDialog, When::AFTER_A_WIN},
    {CheckWeeklyRewardDialog},
    {CheckDailyChallengeRewardDialog},
};

// After a win all 17 rows run, and otherwise the 13 that are marked ALWAYS.
void Run(bool afterAWin)
{
    for (const Check& check : CHECKS) {
        if (afterAWin || check.when == When::ALWAYS) {
            // Input is unlocked only after the chain, so one broken check must not end it.
            Errors::Guard(check.run);
        }
    }
}

} // namespace

// For a menu that opens with nothing to celebrate. OnMenuReady unlocks the input after it.
void PopUpChain::RunShort()
{
    Run(false);
}

// For the end of the win sequence, which unlocks the input once this returns.
void PopUpChain::RunLong()
{
    Run(true);
}
