/*
 * Registers pictures of the events: the menu's buttons and panel, the reward dialogs and the
 * competitions. Pages are built from small steps, functions that take the game: Opened makes one
 * that opens a dialog, Tapped adds a tap to another, and Ranked follows an opened dialog with a
 * made-up server reply. The saves build on each other as well, from Player through InEveryEvent to
 * WithAllReady, so a change in one reaches the pages of those after it.
 */
#include "dev/gallery/Gallery.h"
#include "engine/ui/ScrollView.h"
#include "events/buttons/MenuEventButton.h"
#include "events/competitions/FriendlyFunDialog.h"
#include "events/competitions/HeavenTrialDialog.h"
#include "events/competitions/JoinHeavenTrialDialog.h"
#include "events/competitions/StarWarsDialog.h"
#include "events/daily/DailyBonusButton.h"
#include "events/daily/DailyBonusDialog.h"
#include "events/medals/MedalQuestDialog.h"
#include "events/offers/LimitedOfferDialog.h"
#include "events/piggy/OpenPiggyBankDialog.h"
#include "events/piggy/PiggyBankDialog.h"
#include "events/rewards/DailyChallengeRewardDialog.h"
#include "events/rewards/EventRewardDialog.h"
#include "events/rewards/MultiBoxRewardDialog.h"
#include "events/rewards/OpenBoxDialog.h"
#include "events/rewards/OpenChestDialog.h"
#include "events/rewards/OpenGiftDialog.h"
#include "events/rewards/OpenTeamChestDialog.h"
#include "events/rush/LevelRushDialog.h"
#include "events/weekly/WeeklyGiftPreviewDialog.h"
#include "events/wheel/SpinWheelDialog.h"
#include "online/backend/API.h"
#include "player/PlayerData.h"
#include "player/rewards/RewardManager.h"

namespace {

using namespace PlayerKeys;
using namespace Backend::DataStructures;
using platform::TimeSpan;
using Step = std::function<void(Game&)>;

/// Opens a dialog and lets it settle.
template <class Dialog, class... Args>
Step Opened(double seconds, Args... args)
{
    // Copies the arguments into the step, because PAGES is filled at startup and the step runs
    // later. A string literal is kept as a pointer, which stays valid for the whole run; a pointer
    // to something shorter-lived would not.
    return [=](Game& game) {
        game.Open<Dialog>(args...);
        game.Advance(seconds);
    };
}

// Chains onto another step: Tapped(Box(), "Open", 3.4) opens the box, waits its 1.6 seconds, taps
// Open and waits 3.4 more. The result is a Step again and can be chained further.
Step Tapped(const Step& before, const char* control, double seconds)
{
    // Capturing by copy also copies the step behind the reference, so a temporary such as Box()
    // may be passed.
    return [=](Game& game) {
        before(game);
        game.Tap(control);
        game.Advance(seconds);
    };
}

Save Player(int level = 45)
{
    return Save().AtLevel(level).WithCoins(1250);
}

Save InEveryEvent()
{
    // The position of 4 and the cached id player-3 belong together: Rivals numbers ids from 0 and
    // positions from 1, so player-3 is the entry in fourth place. Of the times, 3100 minutes are 2
    // days, 3 hours and 40 minutes.
    return Player()
        .With(IS_IN_TEAM_KEY, true)
        .With(EVENT_STAR_CLASH_RUNNING, true)
        .With(EVENT_STAR_CLASH_FINISH_TIME, TimeSpan::FromMinutes(3100))
        .With(PLAYER_STAR_CLASH_POSITION_KEY, 4)
        .With(EVENT_FRIENDLY_FUN_RUNNING, true)
        .With(EVENT_FRIENDLY_FUN_FINISH_TIME, TimeSpan::FromMinutes(1700))
        .With(EVENT_TEAM_CHEST_RUNNING, true)
        .With(EVENT_TEAM_CHEST_FINISH_TIME, TimeSpan::FromMinutes(310))
        .With(PIGGYBANK_STARS, 12)
        .With(LEVEL_RUSH_STATE, 2)
        .With(DAILY_CHALLENGE_QUEST_PROGRESS, 2)
        .With(PLAYER_CACHED_UUID_KEY, "player-3");
}

Save WithAllReady()
{
    // The 45 piggy bank stars given here are meant to replace the 12 that InEveryEvent gives, so
    // they have to come after it.
    return InEveryEvent()
        .With(EVENT_STAR_CLASH_FINISHED, true)
        .With(EVENT_STAR_CLASH_SHOULD_DISPLAY_FINISHED, true)
        .With(IS_MEDAL_QUEST_REWARD_AVAILABLE, true)
        .With(PIGGYBANK_STARS, 45)
        .With(PIGGYBANK_LEVEL, 3)
        .With(WEEKLY_REWARD_AVAILABLE_KEY, true)
        .With(DAILY_CHALLENGE_COMPLETED, true)
        .With(SHOP_SPECIAL_OFFER_ALREADY_PURCHASED_THIS_TIME, false);
}

void Idle(Game& game)
{
    game.Advance(1.5);
}

void ShowEndOfPanel(Game& game)
{
    // Builds the step and runs it at once. The panel has to be open before its scroll view can be
    // found. The offset is set last, and the Step in Photograph follows it.
    Tapped(Idle, "OpenEvents", 1.3)(game);
    auto& list = *game.Find("EventsPanel").GetInChildren<ScrollView>();
    list.SetOffset(list.MaxOffset());
}

void ShowSpareButtons(Game& game)
{
    ShowSheet(ui::Row(
        {ui::Stack().Size(300).With<MenuEventButton_WeeklyGift>(), ui::Stack().Size(300).With<DailyBonusButton>()}));
    game.Advance(1.5);
}

void ShowMedalQuest(Game& game)
{
    RewardManager::GenerateMedalQuestRewards();
    PlayerData::Instance->SetMedalQuestMedalCount(12);
    Opened<MedalQuestDialog>(1.2)(game);
}

void OpenAllBoxes(Game& game)
{
    // The last argument asks for five boxes, and the loop below taps once for each; change both
    // together.
    Opened<MultiBoxRewardDialog>(4, "Sweet Rewards!", 5)(game);
    for (int box = 0; box < 5; ++box) {
        game.Tap("Box");
    }
    game.Advance(3.5);
}

void WinOnTheWheel(Game& game)
{
    // No time is added after the tap, since the next line waits for Won to appear, however long
    // the wheel takes to stop. The 0.9 seconds count from there.
    Tapped(Opened<SpinWheelDialog>(1, SpinWheelDialogType::DAILY, false), "Stop", 0)(game);
    game.UntilShown("Won");
    game.Advance(0.9);
}

template <class Group>
Group Rivals(int count)
{
    static constexpr const char* NAMES[] = {"Marigold", "Tumbling Tom", "WWWWWWWWWWWWWWW",
                                            "Pip",      "Zofia",        "Captain Crush"};
    static constexpr const char* COUNTRIES[] = {"Poland", "United States", "Japan", "Brazil", "United Kingdom"};
    Group group;
    group.statusCode = Backend::StatusCode::SUCCESS;
    for (int i = 0; i < count; ++i) {
        BackendUser& user = group.users.emplace_back();
        user.userID = fmt::format("player-{}", i);
        // Six names and five countries run out at different points, so the pairs vary: player-0 is
        // Marigold from Poland, player-6 is Marigold from the United States.
        user.nickname = NAMES[i % std::size(NAMES)];
        user.country = COUNTRIES[i % std::size(COUNTRIES)];
        user.position = i + 1;
        // Falls by 11 a place: 140 for the first, 107 for the fourth, 19 for the last of the
        // twelve that Ranked asks for. These stars stay above zero for up to 13 players.
        user.starClashStars = user.heavenTrialStars = 140 - 11 * i;
        user.friendlyFunScore = 620 - 90 * i;
    }
    return group;
}

template <class Dialog, class Group>
Step Ranked(const Event<const Group&>& reply)
{
    // Keeps a reference to the event, not a copy, so the reply is raised on the very event that
    // was passed in. That event must outlive the step.
    return [&reply](Game& game) {
        Opened<Dialog>(1.2)(game);
        Group group = Rivals<Group>(12);
        group.rankingPosition = 4;
        // Raised after the dialog is open, so that it is there to receive the reply.
        // StarWarsDialog-loading stops before this point and shows the wait.
        reply.Raise(group);
        game.Advance(0.2);
    };
}

void ShowFriendlyFun(Game& game)
{
    Opened<FriendlyFunDialog>(1.2)(game);
    auto group = Rivals<FriendlyFunGroupUsers>(5);
    // The group's total is the sum of the five scores from Rivals: 620 + 530 + 440 + 350 + 260 =
    // 2200. Changing the count or the formula there means changing it here.
    group.scoreAchieved = 2200;
    group.scoreRequired = 3000;
    Backend::API::OnFriendlyFunGroupUsersReceived.Raise(group);
    game.Advance(2);
}

Step Box()
{
    return [](Game& game) {
        Opened<OpenBoxDialog>(1.6, BoxDialogType::DAILY_BONUS, RewardItem(RewardType::WAND, 2), "Daily Reward!")(game);
    };
}

const GalleryPages PAGES{
    {"MenuEventButton", Idle, InEveryEvent()},
    {"MenuEventButton-ready", Idle, WithAllReady()},
    {"MenuEventButton-spare", ShowSpareButtons},
    {"MenuEventsPanel", Tapped(Idle, "OpenEvents", 1.3), InEveryEvent()},
    {"MenuEventsPanel-offer", Tapped(Idle, "OpenEvents", 1.3), WithAllReady()},
    {"MenuEventsPanel-end", ShowEndOfPanel, InEveryEvent()},
    {"MenuEventsPanel-locked", Tapped(Idle, "OpenEvents", 1.3), Player(15)},
    {"MenuEventsPanel-ready", ShowEndOfPanel, WithAllReady()},

    {"MedalQuestDialog", ShowMedalQuest, Player()},
    {"MedalQuestDialog-won", ShowMedalQuest, WithAllReady()},
    {"LevelRushDialog", Opened<LevelRushDialog>(1.2), InEveryEvent()},
    {"LimitedOfferDialog", Opened<LimitedOfferDialog>(2.4), Player().With(SHOP_LIMITED_OFFER_ID, 3)},
    {"PiggyBankDialog", Opened<PiggyBankDialog>(3.4), InEveryEvent()},
    {"PiggyBankDialog-full", Opened<PiggyBankDialog>(3.4), WithAllReady()},
    {"OpenPiggyBankDialog", Opened<OpenPiggyBankDialog>(2)},
    {"OpenPiggyBankDialog-awake", Tapped(Opened<OpenPiggyBankDialog>(0), "WakeUp", 2.9)},
    {"WeeklyGiftPreviewDialog", Opened<WeeklyGiftPreviewDialog>(1), Player().With(WEEKLY_REWARD_DAYS_COUNT_KEY, 2)},
    {"WeeklyGiftPreviewDialog-ready", Opened<WeeklyGiftPreviewDialog>(1), WithAllReady()},
    {"DailyBonusDialog", Opened<DailyBonusDialog>(1.6)},
    {"DailyBonusDialog-picked", Tapped(Opened<DailyBonusDialog>(1.6), "Card", 2.4)},

    {"OpenBoxDialog", Box()},
    {"OpenBoxDialog-open", Tapped(Box(), "Open", 3.4)},
    {"MultiBoxRewardDialog", Opened<MultiBoxRewardDialog>(3, "Sweet Rewards!", 3)},
    {"MultiBoxRewardDialog-open", OpenAllBoxes},
    {"OpenChestDialog", Opened<OpenChestDialog>(1.4, ChestType::LEVEL_CHEST)},
    {"OpenChestDialog-open", Tapped(Opened<OpenChestDialog>(1.4, ChestType::STAR_CHEST), "Open", 4.6)},
    {"OpenGiftDialog", Opened<OpenGiftDialog>(1.4, GiftType::WEEKLY_REWARD)},
    {"OpenGiftDialog-open", Tapped(Opened<OpenGiftDialog>(1.4, GiftType::WEEKLY_REWARD), "Open", 3.4)},
    {"OpenTeamChestDialog", Opened<OpenTeamChestDialog>(1.4)},
    {"OpenTeamChestDialog-open", Tapped(Opened<OpenTeamChestDialog>(1.4), "Open", 3.6)},
    {"SpinWheelDialog", Opened<SpinWheelDialog>(1, SpinWheelDialogType::DAILY, false)},
    {"SpinWheelDialog-paid", Opened<SpinWheelDialog>(1, SpinWheelDialogType::OUT_OF_MOVES, false)},
    {"SpinWheelDialog-won", WinOnTheWheel},
    {"EventRewardDialog", Opened<EventRewardDialog>(1, Backend::PendingRewardType::COINS_1000)},
    {"EventRewardDialog-power", Opened<EventRewardDialog>(3, Backend::PendingRewardType::BOWLING_BALL_5)},
    {"DailyChallengeRewardDialog", Opened<DailyChallengeRewardDialog>(3)},
    {"DailyChallengeRewardDialog-double", Opened<DailyChallengeRewardDialog>(3, "Coins to help You play!", 15, true)},

    {"StarWarsDialog", Ranked<StarWarsDialog>(Backend::API::OnStarClashGroupUsersReceived), InEveryEvent()},
    {"StarWarsDialog-loading", Opened<StarWarsDialog>(1.2), InEveryEvent()},
    {"FriendlyFunDialog", ShowFriendlyFun, InEveryEvent()},
    {"HeavenTrialDialog", Ranked<HeavenTrialDialog>(Backend::API::OnHeavenTrialGroupUsersReceived),
     InEveryEvent().With(HEAVEN_TRIAL_TIME_LEFT, "6 days")},
    {"JoinHeavenTrialDialog", Opened<JoinHeavenTrialDialog>(2)},
};

} // namespace
