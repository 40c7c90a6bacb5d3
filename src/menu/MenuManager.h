#pragma once

#include "core/input/Controls.h"
#include "level/data/LevelEndedData.h"
#include "menu/bars/MenuTopPanel.h"
#include "player/chests/ChestManager.h"

// TODO: a stand-in until this is built.
// TODO: subscribe to DialogManager::OnMenuDialogClosed, OnShowRequested (flying coins) and OnMenuParticlesToggled.
class MenuManager : public Component {
public:
    static inline Ref<MenuManager> Instance;

    static inline PerRun<bool> IsLimitedOfferDialogPending;
    static void QueueCoinsAnimation(int) {}

    Ref<MenuTopPanel> menuTopPanel;
    Ref<Node> gameStartInputBlockPanel;

    void OnMenuReady(const std::shared_ptr<LevelEndedData>&) { Controls::Instance->inputLocked = false; }

    void AddFacebook300Coins() {}
    void SetLevelFinishedSequenceActive(bool) {}

private:
    void Build() override
    {
        menuTopPanel = GetNode().Add<MenuTopPanel>();
        ui::Mount(GetNode(), ChestManager::Instance->Buttons().Dock(ui::Anchor::Top, {0, -200}));
    }
    void OnCreated() override { Instance = this; }
};
