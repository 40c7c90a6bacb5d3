/*
 * Tells the menu, if there is one, that the dialog has closed.
 */
#include "events/rewards/RewardDialog.h"

#include "menu/MenuManager.h"

void RewardDialog::OutAnimationEnded()
{
    BaseDialog::OutAnimationEnded();
    if (MenuManager::Instance) {
        MenuManager::Instance->OnRewardDialogClosed();
    }
}
