#pragma once

#include "core/input/Controls.h"
#include "level/data/LevelEndedData.h"

// TODO: a stand-in until this is built.
// TODO: subscribe to DialogManager::OnMenuDialogClosed, OnShowRequested (flying coins) and OnMenuParticlesToggled.
class MenuManager : public Component {
public:
    static inline Ref<MenuManager> Instance;

    Ref<Node> gameStartInputBlockPanel;

    void OnMenuReady(const std::shared_ptr<LevelEndedData>&) { Controls::Instance->inputLocked = false; }

private:
    void OnCreated() override { Instance = this; }
};
