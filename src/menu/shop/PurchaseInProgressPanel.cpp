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
    overlay = ui::Mount(GetNode(), ui::Column({kit::Spinner(160), kit::Label(notice, 64)})
                                       .Name("PurchaseInProgress")
                                       .Background(Image::Solid(), kit::DUSK.WithAlpha(0.8f))
                                       .Gap(40)
                                       .Fill()
                                       .CatchTaps()
                                       .Hidden());
    ShopManager::OnPurchaseInProgress.Subscribe(this, &PurchaseInProgressPanel::ToggleActive);
}
