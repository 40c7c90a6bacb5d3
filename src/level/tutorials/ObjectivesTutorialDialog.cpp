/*
 * Leads the player through two panels with one dialog: first the objectives, then the moves. The
 * panel held in `highlighted` is the one that is lifted, and it also tells the Continue button
 * which step it is on.
 */
#include "level/tutorials/ObjectivesTutorialDialog.h"

#include "core/text/Translation.h"
#include "engine/text/Text.h"
#include "level/GameManager.h"
#include "level/hud/Hud.h"
#include "level/objectives/ObjectiveManager.h"

ui::Element ObjectivesTutorialDialog::Layout()
{
    return ui::Stack({
                         Speech({
                                    kit::Paragraph(Translation::Get(TranslationId::COLLECT_REMAINING_BLOCKS), 60)
                                        .WithMarkup(Markup::Rich)
                                        .Height(160)
                                        .Bind(infoText),
                                    ContinueButton().OnClick(this, &ObjectivesTutorialDialog::ContinueClicked),
                                })
                             .At(0, -290),
                         Arrow().Bind(arrow),
                     })
        .Fill();
}

void ObjectivesTutorialDialog::InAnimationStarted()
{
    TutorialDialog::InAnimationStarted();
    Highlight(*ObjectiveManager::Instance->objectivesGraphicFrame);
}

void ObjectivesTutorialDialog::OnHide()
{
    // Continue does not lower the last panel before it hides the dialog, so that is done here.
    if (highlighted) {
        Hud::Lift(*highlighted, false);
    }
}

void ObjectivesTutorialDialog::Highlight(Node& panel)
{
    // The old panel goes down before the new one goes up, so that one at most is lifted. On the
    // first call there is none to lower.
    if (highlighted) {
        Hud::Lift(*highlighted, false);
    }
    highlighted = panel;
    Hud::Lift(panel, true);
    PointFromBelow(*arrow, panel);
}

// The first press finds the objectives highlighted and moves on to the moves panel. The second
// finds that panel highlighted already, and closes the dialog.
void ObjectivesTutorialDialog::ContinueClicked()
{
    Node& movesPanel = *GameManager::Instance->movesPanel;
    if (highlighted == &movesPanel) {
        Hide();
        return;
    }
    Highlight(movesPanel);
    infoText->SetText(Translation::Get(TranslationId::BE_CAREFUL_MOVES));
}
