#pragma once

#include "engine/Core.h"

class Image;

/// Dims the screen behind a dialog, and reports taps on it.
class DialogBackground : public Component {
public:
    void FadeIn(double time);
    void FadeOut(double time);

private:
    void Build() override;
    void FadeTo(float alpha, double time);

    Ref<Image> background;
};

/// Where a scene's dialogs live. The menu and the game scene each add one, after their own interface.
class DialogLayer : public Component {
public:
    static inline Ref<DialogLayer> Instance;

    Ref<Node> canvas;
    Ref<DialogBackground> dialogBackground;
    /// A canvas over the dialogs, for the panel that covers the screen during a purchase.
    Ref<Node> purchaseCanvas;

private:
    void Build() override;
    void OnCreated() override;
};
