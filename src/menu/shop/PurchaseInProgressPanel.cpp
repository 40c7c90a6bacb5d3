/*
 * Mounts a hidden overlay with a spinner and a notice, and shows or hides it as the shop manager
 * reports that a purchase starts or ends.
 */
#include "menu/shop/PurchaseInProgressPanel.h"

#include "core/kit/Kit.h"
#include "core/text/Translation.h"
#include "online/shop/ShopManager.h"

void PurchaseInProgressPanel::ToggleActive(bool toggle)
{
    overlay->SetActive(toggle);
}

void PurchaseInProgressPanel::Build()
{
    const std::string notice = Translation::Get(TranslationId::PURCHASE_IN_PROGRESS);
    overlay =
        ui::Mount(GetNode(), ui::Stack({kit::Card({kit::Spinner(), kit::Label(notice, 60)}).Padding({56, 48, 56, 64})})
                                 .Name("PurchaseInProgress")
                                 .Background(Image::Solid(), kit::DUSK.WithAlpha(0.8f))

                                 .Fill()
                                 .CatchTaps()
                                 .Hidden());
    // Subscribed after the overlay is mounted, because the handler uses it straight away.
    ShopManager::OnPurchaseInProgress.Subscribe(this, &PurchaseInProgressPanel::ToggleActive);
}
