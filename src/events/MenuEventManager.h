#pragma once

#include "engine/Core.h"

class MenuEventButton;
class MenuEventButtonPiggyBank;
class MenuEventButton_OpenEvents;
class MenuEventButton_StarClash;
class MenuEventsPanel;
class MenuSidePanel;

namespace Backend::DataStructures {
struct ServerSnapshot;
struct StarClashGroupUsers;
} // namespace Backend::DataStructures

/// The menu's hub of live events: it owns their buttons and their panel, starts the weekly ones, pays for videos and
/// acts on the server's snapshots. It must be added after the `MenuManager`.
class MenuEventManager : public Component {
public:
    static inline Ref<MenuEventManager> Instance;
    /// Asks the next menu to draw the eye to the events panel.
    static inline PerRun<bool> ToggleEventsButtonGlow;

    Ref<MenuEventButton> medalQuestButton;

    /// Once for each load of the menu, before `ApplicationManager::OnMenuSceneInitialized`.
    void Initialize();
    void ToggleHeavenTrialUI(bool activate);
    void UpdatePiggyBankButton();
    /// After a won level, the buttons of the competitions that its stars count for jump.
    void JumpCompetitionButtons();
    void HideTeamChestButton();
    void OnMedalQuestRewardBecameAvailable();
    /// Pays the waiting prizes, if there are any, and ends the quest.
    void FinishMedalQuestEvent();

    // What the entries of the events panel do.
    void PiggyBankClicked();
    void WeeklyGiftButtonClicked();
    void SpinWheelClicked();
    void FreeTimedBoostersClicked();
    void LevelRushButtonClicked();
    void FBShareClicked();
    void LikeClicked();

private:
    using ServerSnapshot = Backend::DataStructures::ServerSnapshot;

    void Build() override;
    void OnCreated() override;
    void Subscribe();
    static void CheckEventsActivation();
    void OnMenuSceneInitialized();
    void ShowAdButtons();
    void ShowCompetitionButtons();
    void OnMedalQuestStateChanged();
    void ShowHeavenTrialStanding();
    void ToggleShine(bool toggle);

    void OpenEventsPanelClicked();
    void StarWarsButtonClicked();
    void TeamChestButtonClicked();
    void FriendlyFunButtonClicked();
    void MedalQuestButtonClicked();
    void DailyAdClicked();
    void AdGoldButtonClicked();
    void OnVideoReward();
    void HideAdButton(MenuEventButton& button);

    void OnServerSnapshot(const ServerSnapshot& snapshot);
    void OnStarClashGroupReceived(const Backend::DataStructures::StarClashGroupUsers& groupUsers);

    Ref<MenuEventButton_StarClash> starClashButton;
    Ref<MenuEventButton> friendlyFunButton;
    Ref<MenuEventButton> teamChestButton;
    Ref<MenuEventButton_OpenEvents> openEventsButton;
    Ref<MenuEventButtonPiggyBank> piggyBankButton;
    Ref<MenuEventButton> dailyAdButton;
    Ref<MenuEventButton> adGoldButton;
    Ref<MenuSidePanel> leftSidePanel;
    Ref<MenuSidePanel> rightSidePanel;
    Ref<MenuEventsPanel> menuEventsPanel;
};
