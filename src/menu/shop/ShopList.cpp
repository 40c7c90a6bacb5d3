#include "menu/shop/ShopList.h"

#include "engine/ui/ScrollView.h"
#include "menu/shop/ShopEntry.h"

namespace {

using enum ShopItemType;

constexpr std::array<ShopItemType, ShopList::ROW_COUNT> PRODUCTS{
    PACK1, COINS1, COINS2, PACK2, COINS3, PACK3, COINS4, PACK4, COINS5, PACK5, COINS6, PACK6,
};

ui::Element Row(int index)
{
    const ShopItemType product = PRODUCTS.at(index);
    const ui::Element row = ui::Stack().Name(NameOf(product)).FillWidth();
    return product <= PACK6 ? row.With<ShopEntry_Pack>(product) : row.With<ShopEntry_Coins>(product);
}

} // namespace

ui::Element ShopList::Describe(Ref<ShopList>& field, const ui::Element& header, const ui::Element& footer)
{
    constexpr float GAP = 26;
    const ui::Element rows = ui::Column(ui::Repeat(ROW_COUNT, Row)).Name("Rows").FillWidth().Gap(GAP);
    return ui::Scroll(ui::Column({header, rows, footer}).FillWidth().Padding({36, 110, 36, 80}).Gap(GAP))
        .Name("ShopList")
        .With<ShopList>()
        .Bind(field);
}

ui::Element ShopList::Awning()
{
    return ui::Picture("pictures/awning").Size(1080, 270).Dock(ui::Anchor::Top);
}

void ShopList::UsePayingLayout()
{
    if (std::exchange(payingLayout, true)) {
        return;
    }
    rows.front()->SetActive(false);
    rows.erase(rows.begin());
    std::ranges::reverse(rows);
    for (const Ref<Node>& row : rows) {
        row->BringToFront();
    }
    Fit();
    scrollView->SetOffset(0);
}

void ShopList::ShowRows(int count)
{
    for (int i = 0; i < std::ssize(rows); ++i) {
        rows.at(i)->SetActive(i < count);
    }
    scrollView->SetEnabled(count >= std::ssize(rows));
    Fit();
}

void ShopList::Fit()
{
    scrollView->FitContent();
}

void ShopList::OnCreated()
{
    scrollView = GetNode().Get<ScrollView>();
    for (const auto& row : GetNode().Find("Rows")->Children()) {
        rows.emplace_back(*row);
    }
}
