#pragma once

#include "engine/scene/Node.h"

/// Covers the screen while the backend restores the player's account. Its node is a canvas.
class SyncPanel : public Component {
public:
    /// Blue for a Facebook account, purple for the device's.
    explicit SyncPanel(bool fb) : fb(fb) {}

private:
    void Build() override;

    bool fb;
};
