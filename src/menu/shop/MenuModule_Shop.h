#pragma once

#include "menu/pager/MenuModule.h"

class ShopList;

/// The shop as a page of the menu.
class MenuModule_Shop : public MenuModule {
public:
    MenuModule_Shop() : MenuModule(MenuModuleType::SHOP) {}

    void UpdateSpecialOfferButton();
    /// Gives a paying player their own order of rows.
    void CheckMenuShopScrollViewSwitch();
    void SpecialOfferButtonClicked();

private:
    ui::Element Layout() override;
    ui::Element SpecialOfferBanner();
    void OnFirstFrame() override;

    Ref<ShopList> list;
    Ref<Node> specialOfferButton;
    Ref<Image> offerPicture;
};
