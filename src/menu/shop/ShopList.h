#pragma once

#include "core/kit/Kit.h"

#include <vector>

class ScrollView;

/// The rows of both shops, from the cheapest up, scrolling under an awning.
class ShopList : public Component {
public:
    static constexpr int ROW_COUNT = 12;

    /// The two elements scroll with the rows, above and below them.
    static ui::Element Describe(Ref<ShopList>& field, const ui::Element& header, const ui::Element& footer);
    /// Docks to the top of the screen, and reaches a little way over the list.
    static ui::Element Awning();

    /// A paying player sees the dearest row first, and never the starter pack.
    void UsePayingLayout();
    /// Shows only that many rows from the top, and does not scroll unless that is all of them.
    void ShowRows(int count);
    /// Makes room after the header or the footer has been switched.
    void Fit();

private:
    void OnCreated() override;

    Ref<ScrollView> scrollView;
    /// From the top.
    std::vector<Ref<Node>> rows;
    bool payingLayout = false;
};
