#pragma once

#include "engine/Core.h"

// TODO: a stand-in until this is built.
class MenuEventManager : public Component {
public:
    static inline Ref<MenuEventManager> Instance;
    static inline PerRun<bool> ToggleEventsButtonGlow;

    void Initialize() {}
    void ToggleHeavenTrialUI(bool) {}
    void UpdatePiggyBankButton() {}
    void OnMedalQuestRewardBecameAvailable() {}
    void WeeklyGiftButtonClicked() {}
    void JumpCompetitionButtons() {}
    void HideTeamChestButton() {}

private:
    void OnCreated() override { Instance = this; }
};
