/*
 * Closes a shop dialog and brings back the dialog that the visit began from. The remembered opener
 * alone decides what returns, so forgetting it before hiding is enough to return nothing.
 */
#include "menu/shop/ShopDialog.h"

#include "core/dialogs/DialogManager.h"
#include "core/motion/Decorations.h"
#include "core/motion/Motions.h"
#include "level/dialogs/LevelFailedDialog.h"
#include "level/dialogs/OutOfMovesDialog.h"
#include "menu/shop/MoreLivesDialog.h"

void ShopDialog::HideDialog(bool ignorePreviousDialogs)
{
    if (ignorePreviousDialogs) {
        shopOpenedFrom = ShopOpenedFrom::NONE;
    }
    Hide();
}

void ShopDialog::OnHide()
{
    // One that is dropped from the queue unseen goes with the scene that its opener belonged to.
    if (!IsActive()) {
        return;
    }
    // The opener is cleared as it is read, so that hiding twice can't bring it back twice.
    switch (std::exchange(shopOpenedFrom, ShopOpenedFrom::NONE)) {
    case ShopOpenedFrom::OUT_OF_MOVES_DIALOG: OutOfMovesDialog::Reopen(); break;
    case ShopOpenedFrom::MORE_LIVES_DIALOG: DialogManager::Show<MoreLivesDialog>(); break;
    case ShopOpenedFrom::LEVEL_FAILED_DIALOG: LevelFailedDialog::Reopen(); break;
    case ShopOpenedFrom::NONE: break;
    }
}

void ShopDialog::Unveil(Node& goods)
{
    // The wobble is added once the growth is complete, so that the two don't move the node
    // together.
    Motions::JellyIn(*this, goods).OnComplete([&goods] { goods.Add<FloatingWarpAnimation>(); });
}
