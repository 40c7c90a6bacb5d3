#pragma once

#include "core/dialogs/BaseDialog.h"
#include "core/types/ShopOpenedFrom.h"

/// A step of a visit to the shop, which remembers the dialog that the visit began from.
class ShopDialog : public BaseDialog {
public:
    ShopOpenedFrom GetShopOpenedFrom() const { return shopOpenedFrom; }
    /// Closing it in any other way brings the opener back. Pass true when the next step is to do that instead.
    void HideDialog(bool ignorePreviousDialogs);

protected:
    using BaseDialog::BaseDialog;

    void OnHide() override;
    /// Grows a picture from nothing while rocking it, and leaves it wobbling.
    void Unveil(Node& goods);

    ShopOpenedFrom shopOpenedFrom = ShopOpenedFrom::NONE;
};
