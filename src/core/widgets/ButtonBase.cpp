/*
 * Filters a button's pointer input and plays its press feedback. The trigger decides whether a
 * press or a release counts; the component listens to it, shrinks the node on a press and brings
 * it back on a click or a cancel. The `squeezed` flag joins the two halves, so a bounce follows
 * only a squeeze.
 */
#include "core/widgets/ButtonBase.h"

#include "core/assets/Curves.h"
#include "core/audio/AudioManager.h"
#include "core/input/Controls.h"
#include "engine/draw/Image.h"

namespace {

constexpr float PRESSED_SCALE = 0.9f;
constexpr double PRESS_TIME = 0.1;
constexpr double BOUNCE_TIME = 0.4;
constexpr Color GREYED{0.5f, 0.5f, 0.5f, 1};

} // namespace

void ButtonBaseEventTrigger::OnPointerDown()
{
    if (buttonEnabled && !Controls::IsInputLocked()) {
        EventTrigger::OnPointerDown();
    }
}

void ButtonBaseEventTrigger::OnPointerUp(bool cancelled)
{
    // A release is still passed on when the button is disabled or input is locked, but as a
    // cancel, so a press that began earlier comes to an end.
    EventTrigger::OnPointerUp(cancelled || !buttonEnabled || Controls::IsInputLocked());
}

void ButtonBase::Build()
{
    // Added in Build, so that others can subscribe through Trigger() before OnCreated adds the
    // feedback.
    eventTrigger = GetNode().Add<ButtonBaseEventTrigger>();
    gobToScale = GetNode();
    imageToGrey = GetNode().Get<Image>();
}

void ButtonBase::OnCreated()
{
    // Subscribed only now, so that the button's own action comes before the feedback.
    eventTrigger->onPress.Subscribe(this, &ButtonBase::PointerDown);
    eventTrigger->onClick.Subscribe(this, &ButtonBase::PointerUp);
    eventTrigger->onCancel.Subscribe(this, &ButtonBase::Bounce);
}

void ButtonBase::ToggleGrey(bool toggle)
{
    if (imageToGrey) {
        imageToGrey->color = toggle ? Color::White() : GREYED;
    }
}

void ButtonBase::PointerDown()
{
    // Remembered, because `scaleOnClick` may change before the release.
    squeezed = scaleOnClick && gobToScale;
    if (squeezed) {
        // A bounce left over from the last press would otherwise compete with the squeeze for the
        // scale.
        KillTweens(gobToScale);
        Animate(gobToScale).Scale(PRESSED_SCALE, PRESS_TIME).Eased(Ease::OutSine);
    }
}

void ButtonBase::PointerUp()
{
    Bounce();
    // The button's own action has already run, so one that locks the input also silences this
    // click.
    if (!eventTrigger->soundDisabled && !Controls::IsInputLocked() && AudioManager::Instance) {
        AudioManager::Instance->Play(FxType::UI_BUTTON_CLICK);
    }
}

void ButtonBase::Bounce()
{
    // Whatever was squeezed comes back, even if the press has since locked the input or disabled the button.
    if (!std::exchange(squeezed, false) || !gobToScale) {
        return;
    }
    CompleteTweens(gobToScale);
    // The relative tweens below start from the current scale, so it is first put back to exactly
    // 1.
    gobToScale->SetScale(1);
    Animate(gobToScale).ScaleX(1, BOUNCE_TIME).Relative().Eased(GlobalAssets::CURVE_BUTTON_X_EASE_LIGHT);
    Animate(gobToScale).ScaleY(1, BOUNCE_TIME).Relative().Eased(GlobalAssets::CURVE_BUTTON_Y_EASE_LIGHT);
}
