/*
 * Builds the menu's event buttons in the two side panels and keeps their visibility, texts and
 * glow in step with the player's state. Build creates the buttons hidden and reveals the one that
 * opens the events panel, Initialize connects the countdowns and events, and
 * OnMenuSceneInitialized then decides which of the others show. PlayerData is the shared state:
 * the show methods read it anew when called, so a change has to be stored there before they run.
 */
#include "events/MenuEventManager.h"

#include "core/SortingOrder.h"
#include "core/app/ApplicationManager.h"
#include "core/audio/AudioManager.h"
#include "core/dialogs/DialogManager.h"
#include "core/screen/BackgroundManager.h"
#include "core/util/RegisterInstance.h"
#include "engine/scene/Camera.h"
#include "events/MenuEventsPanel.h"
#include "events/buttons/MenuEventButton.h"
#include "events/common/EventParts.h"
#include "level/LevelManager.h"
#include "menu/MenuManager.h"
#include "menu/bars/MenuLevelButton.h"
#include "menu/bars/MenuSidePanel.h"
#include "menu/pager/MenuModule_Play.h"
#include "online/ads/AdManager.h"
#include "online/backend/API.h"
#include "player/PlayerData.h"
#include "player/rewards/RewardManager.h"
#include "player/time/TimeManager.h"

namespace {

// One step under DIMMING in the sorting order, for the canvas that holds the events panel.
constexpr int EVENTS_PANEL_SORTING_ORDER = SortingOrder::DIMMING - 1;

// Adds a button to the side panel and returns its Button component, so that the caller can keep a
// typed reference. It starts hidden, and a click calls the given method on the hub. The extra
// arguments go to the Button, such as the icon and "Free" for the daily ad.
template <class Button, class... Args>
Button& AddButton(MenuSidePanel& panel, const char* name, MenuEventManager* hub, void (MenuEventManager::*clicked)(),
                  Args... args)
{
    const Vec2 size = MenuSidePanel::SLOT_SIZE;
    const ui::Element face = ui::Stack().Name(name).Size(size.x, size.y).With<Button>(args...);
    return *panel.AddButton(kit::Pressable(face).OnClick(hub, clicked).Hidden()).template Get<Button>();
}

void ResetDailyAdCounters()
{
    // Each group of counters has its own stored day, so repeated menu loads on one day leave the
    // counts alone. With 14 stored and 15 today, the day becomes 15 and the counts drop to 0; the
    // next load on 15 finds them equal and skips the reset.
    PlayerData& player = *PlayerData::Instance;
    const int today = TimeManager::TimeNow().Day();
    if (player.PlayWithAdUsedDay() != today) {
        player.SetPlayWithAdUsedDay(today);
        player.SetPlayWithAdCountToday(0);
        player.SetPlayWithAdUsedOnLevelTimes(0);
    }
    if (player.ExtraMovesAdUsedDay() != today) {
        player.SetExtraMovesAdUsedDay(today);
        player.SetExtraMovesAdCountToday(0);
    }
}

// An unlocked competition shows while it is not finished, and afterwards only while
// displaysFinished holds. The text is written only when finished, because until then the countdown
// connected in Subscribe supplies it.
void ShowCompetition(MenuEventButton& button, bool unlocked, bool finished, bool displaysFinished)
{
    button.SetActive(unlocked && (!finished || displaysFinished));
    if (finished) {
        button.timeText->SetText(TimeManager::FINISHED_TEXT);
    }
}

} // namespace

void MenuEventManager::Initialize()
{
    // Subscribing comes first, so that an event raised by the steps below already finds its
    // handler.
    Subscribe();
    starClashButton->ShowPosition(PlayerData::Instance->GetCachedStarClashPosition());
    CheckEventsActivation();
    ResetDailyAdCounters();
}

void MenuEventManager::ToggleHeavenTrialUI(bool activate)
{
    MenuManager::Instance->levelButton->ToggleHeavenTrial(activate);
    // The standing comes from values kept in PlayerData, so the texts are filled without waiting
    // for the server.
    ShowHeavenTrialStanding();
    BackgroundManager::Instance->LoadBackground();
}

void MenuEventManager::UpdatePiggyBankButton()
{
    const int stars = PlayerData::Instance->PiggyBankStars();
    const int required = PlayerData::Instance->GetPiggyBankRequiredStars();
    // Does not reposition the right panel, so a caller that may change the visibility has to see
    // to that. With 100 stars required, 40 show as progress and the button rests, while 100 or
    // more show "FULL!" and make it jump.
    piggyBankButton->SetActive(PlayerData::MeetsPiggyBankLevelRequirements());
    piggyBankButton->timeText->SetText(stars < required ? EventParts::Progress(stars, required) : "FULL!");
    piggyBankButton->ToggleJump(stars >= required);
}

void MenuEventManager::JumpCompetitionButtons()
{
    // Being visible is not enough: a button that still shows while its competition is not running
    // stays still.
    if (starClashButton->GetNode().IsActiveSelf() && PlayerData::Instance->IsStarClashRunning()) {
        starClashButton->Jump(0.2);
    }
    if (teamChestButton->GetNode().IsActiveSelf() && PlayerData::Instance->IsTeamChestRunning()) {
        teamChestButton->Jump(0.3);
    }
}

void MenuEventManager::HideTeamChestButton()
{
    // Lasts until the next ShowCompetitionButtons, which decides from the player's state again.
    teamChestButton->SetActive(false);
    leftSidePanel->RepositionChildren();
}

void MenuEventManager::OnMedalQuestRewardBecameAvailable()
{
    // OnMenuSceneInitialized sets the same glow and text when the menu loads with a reward still
    // waiting.
    medalQuestButton->ToggleReadyGlow(true);
    medalQuestButton->timeText->SetText(TimeManager::OPEN_TEXT);
    AudioManager::Instance->Play(FxType::MEDAL_QUEST_FULL_MEDALS);
}

void MenuEventManager::FinishMedalQuestEvent()
{
    PlayerData& player = *PlayerData::Instance;
    // Makes a second call harmless, since the first one clears the flag and nothing is paid twice.
    if (!player.IsMedalQuestRewardAvailable()) {
        return;
    }
    player.SetIsMedalQuestRewardAvailable(false);
    player.SetMedalQuestMedalCount(0);
    // The prizes are paid before CheckEventsActivation, which may generate the next quest's
    // rewards. The claimed flag must also be set before it; otherwise a quest whose time is still
    // running would count as on again.
    RewardManager::AddMedalQuestRewards();
    player.SetWasPreviousMedalQuestRewardClaimed(true);
    medalQuestButton->ToggleReadyGlow(false);
    CheckEventsActivation();
    ApplicationManager::LogMedalQuestWin();
}

void MenuEventManager::Build()
{
    using Hub = MenuEventManager;
    // The panels belong to the play module, so the menu must have built that module before this
    // runs.
    leftSidePanel = MenuManager::Instance->menuModule_Play->leftSidePanel;
    rightSidePanel = MenuManager::Instance->menuModule_Play->rightSidePanel;
    MenuSidePanel& left = *leftSidePanel;
    MenuSidePanel& right = *rightSidePanel;

    starClashButton = AddButton<MenuEventButton_StarClash>(left, "StarClash", this, &Hub::StarWarsButtonClicked);
    friendlyFunButton = AddButton<MenuEventButton>(left, "FriendlyFun", this, &Hub::FriendlyFunButtonClicked,
                                                   "icons/event_friendly_fun", "");
    teamChestButton =
        AddButton<MenuEventButton>(left, "TeamChest", this, &Hub::TeamChestButtonClicked, "icons/event_team_chest", "");
    medalQuestButton = AddButton<MenuEventButton_MedalQuest>(left, "MedalQuest", this, &Hub::MedalQuestButtonClicked);

    openEventsButton = AddButton<MenuEventButton_OpenEvents>(right, "OpenEvents", this, &Hub::OpenEventsPanelClicked);
    piggyBankButton = AddButton<MenuEventButtonPiggyBank>(right, "PiggyBank", this, &Hub::PiggyBankClicked);
    dailyAdButton =
        AddButton<MenuEventButton>(right, "DailyAd", this, &Hub::DailyAdClicked, "icons/event_video_ad", "Free");
    adGoldButton =
        AddButton<MenuEventButton>(right, "AdGold", this, &Hub::AdGoldButtonClicked, "icons/video_coins", "Free");
    openEventsButton->SetActive(true);

    menuEventsPanel =
        Camera::AddCanvas(GetNode(), "EventsPanel", EVENTS_PANEL_SORTING_ORDER).Add<MenuEventsPanel>(*this);
}

void MenuEventManager::OnCreated()
{
    // ToggleShine uses buttons made in Build, so Build must have run by now.
    RegisterInstance(this);
    ToggleShine(true);
}

void MenuEventManager::Subscribe()
{
    using EventParts::FollowCountdown;
    using Times = TimeManager;
    // These texts have other writers too: the finished and open labels are set directly by the
    // methods that show the buttons.
    FollowCountdown(*starClashButton->timeText, Times::NextTimeClashString, Times::OnStarClashTimeTextChanged);
    FollowCountdown(*friendlyFunButton->timeText, Times::NextFriendlyFunString, Times::OnFriendlyFunTimeTextChanged);
    FollowCountdown(*teamChestButton->timeText, Times::NextTeamChestString, Times::OnTeamChestTimeTextChanged);
    FollowCountdown(*medalQuestButton->timeText, Times::NextMedalQuestString, Times::OnMedalQuestTimeTextChanged);
    PlayerData::OnMedalQuestStateChanged.Subscribe(this, &MenuEventManager::OnMedalQuestStateChanged);
    PlayerData::HeavenTrialTimeLeftChanged.Subscribe(this, &MenuEventManager::ShowHeavenTrialStanding);
    PlayerData::OnHeavenTrialRankChanged.Subscribe(this, &MenuEventManager::ShowHeavenTrialStanding);
    Backend::API::OnServerSnapshot.Subscribe(this, &MenuEventManager::OnServerSnapshot);
    Backend::API::OnStarClashGroupUsersReceived.Subscribe(this, &MenuEventManager::OnStarClashGroupReceived);
    ApplicationManager::OnMenuSceneInitialized.Subscribe(this, &MenuEventManager::OnMenuSceneInitialized);
    AdManager::OnVideoReward.Subscribe(this, &MenuEventManager::OnVideoReward);
    DialogManager::OnMenuParticlesToggled.Subscribe(this, &MenuEventManager::ToggleShine);
}

void MenuEventManager::CheckEventsActivation()
{
    PlayerData& player = *PlayerData::Instance;
    player.SetLevelRushActive(player.IsLevelRushTime());

    // The quest is on during its time, unless a reward still waits or this very quest has been
    // claimed. A claimed flag left from an earlier quest does not block a new one, because
    // IsThisCurrentMedalQuest is then false.
    const bool questIsOn = !player.IsMedalQuestRewardAvailable() && player.IsMedalQuestTime() &&
                           !(player.IsThisCurrentMedalQuest() && player.WasPreviousMedalQuestRewardClaimed());
    // Only the step from off to on prepares a quest, so a reload during an active one keeps its
    // medals and prizes. This has to come before SetMedalQuestActive, which overwrites the state
    // tested here.
    if (questIsOn && !player.IsMedalQuestActive()) {
        RewardManager::GenerateMedalQuestRewards();
        player.SetMedalQuestMedalCount(0);
        player.SetWasPreviousMedalQuestRewardClaimed(false);
    }
    player.SetMedalQuestActive(questIsOn);
}

void MenuEventManager::OnMenuSceneInitialized()
{
    PlayerData& player = *PlayerData::Instance;
    OnMedalQuestStateChanged();
    // Overrides the visibility just set by OnMedalQuestStateChanged. The left panel is
    // repositioned later, in ShowCompetitionButtons.
    if (!PlayerData::MeetsMedalQuestLevelRequirements()) {
        medalQuestButton->SetActive(false);
    }
    if (player.IsMedalQuestRewardAvailable()) {
        medalQuestButton->ToggleReadyGlow(true);
        medalQuestButton->timeText->SetText(TimeManager::OPEN_TEXT);
    }
    // The request is the left operand so that it is read and cleared on each load, even when a
    // free spin would light the glow anyway.
    if (std::exchange(*ToggleEventsButtonGlow, false) ||
        (PlayerData::MeetsFreeSpinningWheelRequirements() && player.FreeSpinReady())) {
        openEventsButton->ToggleGlow(true);
    }
    // Goes before ShowAdButtons, whose reposition of the right panel then covers the piggy bank as
    // well.
    UpdatePiggyBankButton();
    ShowAdButtons();
    ShowCompetitionButtons();

    // The trial is only for players whose current level number has reached MAX_LEVELS; at one less
    // it is switched off. The state is then asked again, so the trial's levels and interface load
    // only if it survived.
    if (player.IsInHeavenTrial() && LevelManager::GetCurrentLevelNumber() < LevelManager::MAX_LEVELS) {
        player.DeactivateHeavenTrial();
    }
    if (player.IsInHeavenTrial()) {
        player.PreloadHeavenTrialLevels();
        ToggleHeavenTrialUI(true);
    }
}

void MenuEventManager::ShowAdButtons()
{
    // The two offers exclude each other, and the daily one goes first: coins are offered only once
    // the daily ad is not ready. Without a loaded video neither button shows.
    const bool offersVideos = AdManager::Instance->IsRewardedVideoLoaded() && PlayerData::MeetsAdsLevelRequirements();
    const bool dailyAdReady = PlayerData::Instance->IsDailyAdReady();
    dailyAdButton->SetActive(offersVideos && dailyAdReady);
    adGoldButton->SetActive(offersVideos && !dailyAdReady && PlayerData::Instance->IsAdGoldReady());
    rightSidePanel->RepositionChildren();
}

void MenuEventManager::ShowCompetitionButtons()
{
    // Runs at menu start and again after each accepted server snapshot, so it must be repeatable.
    // The team chest also needs a team, whatever the player's level.
    const PlayerData& player = *PlayerData::Instance;
    ShowCompetition(*starClashButton, PlayerData::MeetsStarClashLevelRequirements(), player.IsStarClashFinished(),
                    player.ShouldDisplayStarClashFinished());
    ShowCompetition(*friendlyFunButton, PlayerData::MeetsFriendlyFunLevelRequirements(), player.IsFriendlyFunFinished(),
                    player.ShouldDisplayFriendlyFunFinished());
    ShowCompetition(*teamChestButton, player.IsInTeam() && PlayerData::MeetsTeamsLevelRequirements(),
                    player.IsTeamChestFinished(), player.ShouldDisplayTeamChestFinished());
    leftSidePanel->RepositionChildren();
}

void MenuEventManager::OnMedalQuestStateChanged()
{
    const bool active = PlayerData::Instance->IsMedalQuestActive();
    // A quest that has ended keeps its button while its reward waits to be collected.
    medalQuestButton->SetActive(active || PlayerData::Instance->IsMedalQuestRewardAvailable());
    leftSidePanel->RepositionChildren();
    if (!active) {
        // At menu start OnMenuSceneInitialized calls this first and then writes the open label
        // over this text if a reward waits.
        medalQuestButton->timeText->SetText(TimeManager::FINISHED_TEXT);
    }
}

void MenuEventManager::ShowHeavenTrialStanding()
{
    const MenuLevelButton& button = *MenuManager::Instance->levelButton;
    button.heavenTrialDaysText->SetText(PlayerData::Instance->HeavenTrialTimeLeft());
    button.heavenTrialRankText->SetText(std::to_string(PlayerData::Instance->HeavenTrialCachedRank()));
}

void MenuEventManager::ToggleShine(bool toggle)
{
    dailyAdButton->ToggleShine(toggle);
    adGoldButton->ToggleShine(toggle);
    piggyBankButton->ToggleShine(toggle);
}
