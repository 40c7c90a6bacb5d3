/*
 * Shows the aimed power's icon, name and instruction in a panel docked at the bottom. Other code
 * can ask whether it is the current dialog, and so tell aiming from ordinary play.
 */
#include "level/powers/UserPowerDialog.h"

#include "core/assets/GlobalAssets.h"
#include "core/dialogs/DialogManager.h"
#include "core/kit/Kit.h"
#include "engine/draw/Image.h"
#include "level/powers/UserPowerInfo.h"
#include "level/tutorials/TutorialDialog.h"

ui::Element UserPowerDialog::Layout()
{
    return ui::Stack(
               {
                   kit::Panel({
                                  ui::Row({
                                              ui::Stack({kit::Rays(330).At(0, 0), kit::Icon({}, 190).Bind(powerIcon)}),
                                              ui::Column({kit::Heading("", 72).FillWidth().Bind(powerName),
                                                          kit::Paragraph("", 46).Height(112).Bind(powerDescription)})
                                                  .Width(680)
                                                  .Gap(0),
                                          })
                                      .Gap(30),
                              })
                       .Size(1030, 320)
                       .Dock({0.5f, 1}, {0, -50}),
                   TutorialDialog::Arrow().Hidden().Bind(arrow).At(0, 0),
               })
        .Fill();
}

// Layout leaves picture and texts empty, so this has to fill them for each showing. The arrow
// starts hidden and appears only in tutorial mode.
void UserPowerDialog::Initialize(UserPowerType type, bool tutorialMode)
{
    const UserPowerInfo& power = UserPowerInfo::Of(type);
    powerIcon->sprite = GlobalAssets::GetUserPowerSprite(type);
    powerName->SetText(power.name);
    powerDescription->SetText(power.instruction);
    arrow->SetActive(tutorialMode);
}

bool UserPowerDialog::UserPowerDialogActive()
{
    // The cast tests the type of whichever dialog is current. With none open the pointer is null,
    // the cast gives null too, and the answer is false.
    return dynamic_cast<UserPowerDialog*>(DialogManager::Instance->CurrentDialog()) != nullptr;
}
