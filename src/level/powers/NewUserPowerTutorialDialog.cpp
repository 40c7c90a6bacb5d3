/*
 * Introduces a newly unlocked power by lifting its button above the dimming, pointing an arrow at
 * it and naming it in a speech panel. Continuing closes the dialog and goes straight into aiming
 * that power.
 */
#include "level/powers/NewUserPowerTutorialDialog.h"

#include "core/assets/GlobalAssets.h"
#include "core/kit/Kit.h"
#include "engine/draw/Image.h"
#include "level/LevelManager.h"
#include "level/hud/Hud.h"
#include "level/powers/UserPowerButton.h"
#include "level/powers/UserPowerInfo.h"
#include "level/powers/UserPowerManager.h"

ui::Element NewUserPowerTutorialDialog::Layout()
{
    return ui::Stack({
                         Speech({
                                    ui::Stack({kit::Rays(400).At(0, 0), kit::Icon({}, 230).Bind(picture)}),
                                    kit::Paragraph("", 60).WithMarkup(Markup::Rich).Height(80).Bind(infoText),
                                    ContinueButton().OnClick(this, &NewUserPowerTutorialDialog::ContinueClicked),
                                })
                             .At(0, 90),
                         Arrow().Bind(arrow),
                     })
        .Fill();
}

// Must run before the dialog animates in, since the later steps all use the button that is looked
// up here.
void NewUserPowerTutorialDialog::Initialize()
{
    const UserPowerInfo& power = UserPowerInfo::Of(LevelManager::GetNewUserPowerTutorialLevelType());
    currentPowerButton = UserPowerManager::Instance->GetButton(power.type);
    picture->sprite = GlobalAssets::GetUserPowerSprite(power.type);
    // The colour tag works because the paragraph was laid out with rich markup.
    infoText->SetText(fmt::format("This is a <color=#902D00FF>{}</color>", power.name));
}

void NewUserPowerTutorialDialog::InAnimationStarted()
{
    TutorialDialog::InAnimationStarted();
    Hud::Lift(currentPowerButton->GetNode(), true);
    PointFromAbove(*arrow, currentPowerButton->GetNode());
}

void NewUserPowerTutorialDialog::OnHide()
{
    Hud::Lift(currentPowerButton->GetNode(), false);
}

void NewUserPowerTutorialDialog::ContinueClicked()
{
    Hide();
    // Goes past the checks for lock, accepted moves and stock that a tap on the button passes
    // through. True asks for the arrow in the aiming dialog.
    UserPowerManager::Instance->StartUserPowerSelection(*currentPowerButton, true);
}
