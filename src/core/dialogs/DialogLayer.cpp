/*
 * Builds the scene's dialog canvas with its dimming sheet, and a second canvas for purchases, then
 * registers the layer so that `DialogManager` can bind to it. The manager drives the fades of the
 * sheet, and taps on the sheet go back to the manager.
 */
#include "core/dialogs/DialogLayer.h"

#include "core/SortingOrder.h"
#include "core/dialogs/DialogManager.h"
#include "core/util/RegisterInstance.h"
#include "engine/scene/Camera.h"

void DialogBackground::FadeIn(double time)
{
    constexpr float DIMMED = 0.85f;
    FadeTo(DIMMED, time);
}

void DialogBackground::FadeOut(double time)
{
    FadeTo(0, time);
}

void DialogBackground::Build()
{
    Node& node = GetNode();
    node.Stretch();
    node.sortingOrder = SortingOrder::DIMMING;
    node.catchesTaps = false;
    background = node.Add<Image>(Image::Solid());
    background->fit = Image::Fit::Stretch;
    background->color = kit::DUSK.WithAlpha(0);
    node.Add<ButtonBaseEventTrigger>().onClick.Subscribe(this,
                                                         [] { DialogManager::Instance->OnDialogBackgroundClicked(); });
}

void DialogBackground::FadeTo(float alpha, double time)
{
    // Switched at once and not at the end of the fade, so a sheet that is fading out no longer
    // holds back taps.
    GetNode().catchesTaps = alpha > 0;
    // An older fade would otherwise keep overwriting the new alpha, including one set directly
    // when `time` is 0.
    KillTweens(background);
    if (time > 0) {
        Animate(background).Fade(alpha, time);
    } else {
        background->SetAlpha(alpha);
    }
}

void DialogLayer::Build()
{
    canvas = Camera::AddCanvas(GetNode(), "Dialogs", SortingOrder::DIALOGS);
    dialogBackground = canvas->AddChild("DialogBackground").Add<DialogBackground>();
    purchaseCanvas = Camera::AddCanvas(GetNode(), "Purchase", SortingOrder::PURCHASE_PANEL);
}

void DialogLayer::OnCreated()
{
    RegisterInstance(this);
}
