#pragma once

#include "engine/input/EventTrigger.h"

class Image;

/// A button's trigger: it ignores the pointer while the button is disabled or input is locked.
class ButtonBaseEventTrigger : public EventTrigger {
public:
    bool buttonEnabled = true;
    bool soundDisabled = false;

    void OnPointerDown() override;
    void OnPointerUp(bool cancelled) override;
};

/// The feel of every button: it squeezes while pressed, then bounces back with a click.
class ButtonBase : public Component {
public:
    bool scaleOnClick = true;
    /// What squeezes; the button's own node unless changed.
    Ref<Node> gobToScale;
    Ref<Image> imageToGrey;

    ButtonBaseEventTrigger& Trigger() const { return *eventTrigger; }
    void SetButtonEnabled(bool value) { eventTrigger->buttonEnabled = value; }
    void SetSoundDisabled(bool value) { eventTrigger->soundDisabled = value; }
    /// True shows the picture in its own colours, false greys it.
    void ToggleGrey(bool toggle);

private:
    void Build() override;
    void OnCreated() override;
    void PointerDown();
    void PointerUp();
    void Bounce();

    Ref<ButtonBaseEventTrigger> eventTrigger;
    bool squeezed = false;
};
