#pragma once

#include "engine/ui/RecyclingList.h"

namespace kit {

/// A scrolling list of items, of which only those on screen have a row. It accepts items while it is hidden.
///
/// `View` is a component whose `Build` mounts its layout on its node, and which has
/// - `void Fill(const Item&)`, setting everything that it shows, since it has shown other items before;
/// - `static constexpr float HEIGHT`, or else `static float HeightOf(const Item&, float width)`;
/// - if its rows come in kinds, `static Kind KindOf(const Item&)` and a constructor that takes the `Kind`.
template <class Item, class View>
class List : public RecyclingList {
public:
    /// Fills the room that it is given. `Bind` finds its `List`.
    static ui::Element Element(float gap = 10, const Insets& padding = {})
    {
        return ui::Stack().Fill().Do([gap, padding](Node& node) {
            auto& list = node.Add<List>();
            list.gap = gap;
            list.padding = padding;
        });
    }

    const std::vector<Item>& Items() const { return items; }

    void SetItems(std::vector<Item> newItems)
    {
        items = std::move(newItems);
        Reload(static_cast<int>(items.size()));
    }

    void Append(Item item)
    {
        items.push_back(std::move(item));
        Reload(static_cast<int>(items.size()));
    }

    /// Returns the item's row, if it is on screen. The other rows are left alone, so its kind and height must stay.
    View* Replace(int index, Item item)
    {
        items.at(index) = std::move(item);
        Node* row = RowAt(index);
        if (row) {
            BindRow(*row, index);
        }
        return row ? row->Get<View>() : nullptr;
    }

private:
    static constexpr bool HAS_KINDS = requires(const Item& item) { View::KindOf(item); };

    int RowKind([[maybe_unused]] int index) const override
    {
        if constexpr (HAS_KINDS) {
            return static_cast<int>(View::KindOf(items[index]));
        } else {
            return 0;
        }
    }

    float RowHeight([[maybe_unused]] int index) const override
    {
        if constexpr (requires { View::HEIGHT; }) {
            return View::HEIGHT;
        } else {
            return View::HeightOf(items[index], RowWidth());
        }
    }

    void BuildRow(Node& row, [[maybe_unused]] int kind) override
    {
        if constexpr (HAS_KINDS) {
            row.Add<View>(static_cast<decltype(View::KindOf(items.front()))>(kind));
        } else {
            row.Add<View>();
        }
    }

    void BindRow(Node& row, int index) override { row.Get<View>()->Fill(items[index]); }

    std::vector<Item> items;
};

} // namespace kit
