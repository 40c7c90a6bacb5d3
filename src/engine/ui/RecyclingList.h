#pragma once

#include "engine/ui/ScrollView.h"

/// A vertical list in which only the rows on screen exist. A subclass supplies the items; it may do so while
/// the list is hidden.
class RecyclingList : public ScrollView {
public:
    float gap = 0;
    Insets padding;

    int Count() const { return static_cast<int>(tops.size()); }
    /// Measures every row again and rebinds those on screen, keeping the offset as far as it can.
    void Reload(int count);
    /// Rebinds the rows on screen.
    void Refresh();
    /// Puts a row in the middle of the view, as far as the list goes.
    void ScrollToRow(int index);
    void ScrollToEnd();
    /// The row that shows an item, while it is on screen.
    Node* RowAt(int index) const;

protected:
    /// Rows are reused only for items of the same kind.
    virtual int RowKind(int /*index*/) const { return 0; }
    virtual float RowHeight(int index) const = 0;
    /// Fills a new row, which already has its size.
    virtual void BuildRow(Node& row, int kind) = 0;
    /// Must set everything that a row shows, since it showed another item before.
    virtual void BindRow(Node& row, int index) = 0;

    /// The width of a row.
    float RowWidth() const;

    void Build() override;
    void Update() override;

private:
    struct Row {
        Ref<Node> node;
        int kind = 0;
        /// -1 while it is spare.
        int index = -1;
    };

    void ShowVisibleRows();
    void ShowRow(int index);

    Vec2 measuredFor;
    std::vector<float> tops;
    std::vector<float> heights;
    std::vector<Row> rows;
};
