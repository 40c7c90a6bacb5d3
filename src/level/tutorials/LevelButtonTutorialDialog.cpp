/*
 * Lays a tap area over a button that belongs to the menu, and keeps it there while the pager
 * moves. Initialize has to come before the dialog's entry, which lifts the button and sends the
 * pager to its page. Each update fits the area to the button again, and a tap runs the given
 * action before the dialog hides.
 */
#include "level/tutorials/LevelButtonTutorialDialog.h"

#include "level/hud/Hud.h"
#include "menu/MenuManager.h"
#include "menu/pager/MenuScroll.h"

ui::Element LevelButtonTutorialDialog::Layout()
{
    return ui::Stack({
                         Speech({kit::Paragraph("Well done! Tap here to play the next level.", 60)}).At(0, 190),
                         ui::Stack()
                             .Name("HighlightedLevelButton")
                             .OnClick(this, &LevelButtonTutorialDialog::Clicked)
                             .Bind(target),
                         Arrow().Bind(arrow),
                     })
        .Fill();
}

void LevelButtonTutorialDialog::Initialize(Node& button, Action press)
{
    levelButton = button;
    pressLevelButton = std::move(press);
}

void LevelButtonTutorialDialog::InAnimationStarted()
{
    TutorialDialog::InAnimationStarted();
    Hud::Lift(*levelButton, true);
    // The player may have gone to another page before the tutorial's turn came.
    MenuManager::Instance->menuScroll->MoveTo(MenuModuleType::PLAY);
    FollowButton();
}

void LevelButtonTutorialDialog::Update()
{
    TutorialDialog::Update();
    // The pager may still be on its way to the button's page.
    FollowButton();
}

// The area is sized and placed first, since the arrow is then put on the area's upper edge.
void LevelButtonTutorialDialog::FollowButton()
{
    target->SetSize(levelButton->Size());
    target->SetPosition(levelButton->WorldRect().Centre());
    PointFromAbove(*arrow, *target);
}

void LevelButtonTutorialDialog::OnHide()
{
    // The button is not the dialog's own and may be gone by now.
    if (levelButton) {
        Hud::Lift(*levelButton, false);
    }
}

void LevelButtonTutorialDialog::Clicked()
{
    pressLevelButton();
    Hide();
}
