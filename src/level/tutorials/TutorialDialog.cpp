/*
 * Builds the parts that the tutorial dialogs share, and sets their arrow against the upper or
 * lower edge of a target's world bounds.
 */
#include "level/tutorials/TutorialDialog.h"

#include "core/kit/Kit.h"
#include "core/motion/Decorations.h"
#include "core/text/Translation.h"

ui::Element TutorialDialog::Arrow()
{
    // The icon sits 140 units above the outer node. Placing that node on an edge keeps the icon
    // clear of the target, and turning it by 180 degrees swings the icon below.
    return ui::Stack({ui::Stack({kit::Icon("icons/pointer_arrow", 150).With<TutorialArrow>()}).At(0, 140)})
        .Name("Arrow");
}

ui::Element TutorialDialog::Speech(const ui::Elements& content)
{
    return ui::Stack({
        kit::Icon("pictures/mascot_waving", 300).With<FloatingWarpAnimation>().Pin({0, 1}, {180, 85}),
        kit::Panel(content).Width(940).Padding({50, 56, 50, 70}).Gap(28),
    });
}

ui::Element TutorialDialog::ContinueButton()
{
    return kit::Button(Translation::Get(TranslationId::CONTINUE)).Name("Continue");
}

void TutorialDialog::PointFromAbove(Node& arrow, const Node& target)
{
    const Rect bounds = target.WorldRect();
    arrow.SetPosition({bounds.Centre().x, bounds.max.y});
}

void TutorialDialog::PointFromBelow(Node& arrow, const Node& target)
{
    const Rect bounds = target.WorldRect();
    arrow.SetRotation(180);
    arrow.SetPosition({bounds.Centre().x, bounds.min.y});
}
