#pragma once

#include "engine/scene/Node.h"
#include "platform/Geometry.h"

/// The boot scene: fixes the settings of the run, lowers the resolution of a large surface, and loads the initial
/// scene. A developer build first waits for its button. Its node is a canvas.
class ResolutionScript : public Component {
public:
    /// Stored for good once a device has failed to change its resolution.
    static constexpr const char* TIMED_OUT_KEY = "ResolutionAlreadyTimedOut";

    /// 70% of a large display, but never under 800 wide.
    static platform::Size TargetResolution(platform::Size display);

private:
    void Build() override;
    void OnCreated() override;
    void OnFirstFrame() override;
    void SetDeveloperConfirmed();
    Routine Boot();
    static Routine SetResolution();

    Ref<Node> developerConfirmationButton;
    bool developerConfirmation = false;
};
