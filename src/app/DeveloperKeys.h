#pragma once

#include "core/UpdateOrder.h"
#include "engine/scene/Node.h"

/// Shortcuts for developers. Only the `windows` profile delivers their keys, and a key whose target is not in the
/// scene does nothing.
class DeveloperKeys : public Component {
public:
    /// Shows each of the levels 60 to 249 for ten seconds.
    static Routine DEV_CHECK_LEVELS();
    /// Sets up each of the levels 120 to 600 for a second. No key starts it.
    static Routine DEV_LOAD_ALL_LEVELS();

private:
    void Update() override;
    int UpdateOrder() const override { return UpdateOrder::APPLICATION_MANAGER; }
    Routine TakeScreenshot();

    int screenshots = 0;
};
