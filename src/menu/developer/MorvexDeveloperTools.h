#pragma once

#include "core/kit/Kit.h"

/// The drawer of switches and test actions that a developer build keeps over every scene. Its node is a canvas.
class MorvexDeveloperTools : public Component {
public:
    /// This run is a developer build.
    static bool DebugMode();

private:
    void Build() override;
    void OnCreated() override { SetLogging(true); }
    ui::Element Buttons();
    ui::Element Tool(const char* text, Action action);

    void SetLogging(bool on);
    void ToggleLogging();
    void ToggleButtonsWrapper();
    void ToggleTestList();

    Ref<Text> logsButtonText;
    Ref<Node> buttonsWrapper;
    Ref<Node> testList;
};

/// Shows the smoothed frame time in its node's text.
class FPSMeter : public Component {
    void Update() override;

    float deltaTime = 0;
    double lastFrameAt = 0;
};
