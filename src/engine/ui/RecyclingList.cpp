/*
 * Keeps a pool of row nodes and moves them to whichever items are in view. Reload asks the
 * subclass for every height and stores the top of each item, measured downwards from the start of
 * the content. Each scroll then leads to ShowVisibleRows, which searches those tops, frees the
 * rows that left the view and has ShowRow reuse or create others.
 */
#include "engine/ui/RecyclingList.h"

#include <stdexcept>

void RecyclingList::Build()
{
    ScrollView::Build();
    onScrolled.Subscribe(this, &RecyclingList::ShowVisibleRows);
}

void RecyclingList::Update()
{
    ScrollView::Update();
    // Row widths, and perhaps heights, follow from the list's size, so a change of it calls for
    // measuring everything again.
    if (GetNode().Size() != measuredFor) {
        Reload(Count());
    }
}

float RecyclingList::RowWidth() const
{
    return std::max(GetNode().Size().x - padding.Total().x, 0.0f);
}

void RecyclingList::Reload(int count)
{
    measuredFor = GetNode().Size();
    tops.clear();
    heights.clear();
    for (Row& row : rows) {
        // Freeing all rows makes ShowVisibleRows bind each shown item afresh.
        row.index = -1;
    }
    float cursor = padding.top;
    for (int i = 0; i < count; ++i) {
        const float height = RowHeight(i);
        if (height < 1) {
            throw std::logic_error("Invalid prefab size ( <1f ). Will get you into an infinite loop :)");
        }
        tops.push_back(cursor);
        heights.push_back(height);
        cursor += height + gap;
    }
    // The tops must be complete here: this may clamp the offset and raise onScrolled, which
    // already shows rows.
    SetContentLength(cursor - gap + padding.bottom);
    ShowVisibleRows();
}

void RecyclingList::Refresh()
{
    for (const Row& row : rows) {
        if (row.index >= 0) {
            BindRow(*row.node, row.index);
        }
    }
}

void RecyclingList::ScrollToRow(int index)
{
    if (index >= 0 && index < Count()) {
        // A row at 500 with a height of 100 in a view of 400 gives 500 - 150 = 350, which puts its
        // centre at 550 in mid view.
        SetOffset(tops[index] + (heights[index] - ViewLength()) / 2);
    }
}

void RecyclingList::ScrollToEnd()
{
    SetOffset(MaxOffset());
}

Node* RecyclingList::RowAt(int index) const
{
    const auto row = std::ranges::find(rows, index, &Row::index);
    // Spare rows hold -1, so a negative index would otherwise find one of them.
    return index >= 0 && row != rows.end() ? row->node.Get() : nullptr;
}

void RecyclingList::ShowVisibleRows()
{
    // A list that has not been laid out yet has no room for rows.
    const bool hasRoom = RowWidth() > 0;
    // With tops at 0, 110 and 220, an offset of 150 and a view of 100, `first` is 1, the last row
    // that starts at or above 150, and `end` is 3.
    const int first = std::max(static_cast<int>(std::ranges::upper_bound(tops, Offset()) - tops.begin()) - 1, 0);
    const int end =
        hasRoom ? static_cast<int>(std::ranges::lower_bound(tops, Offset() + ViewLength()) - tops.begin()) : 0;
    for (Row& row : rows) {
        if (row.index < first || row.index >= end) {
            row.index = -1;
        }
    }
    for (int index = first; index < end; ++index) {
        if (!RowAt(index)) {
            ShowRow(index);
        }
    }
    // Switching off waits until now, so that a row reused at once is not turned off and on.
    for (const Row& row : rows) {
        row.node->SetActive(row.index >= 0);
    }
}

void RecyclingList::ShowRow(int index)
{
    const int kind = RowKind(index);
    const auto spare = std::ranges::find_if(rows, [kind](const Row& row) { return row.index < 0 && row.kind == kind; });
    const bool isNew = spare == rows.end();
    Row& row = isNew ? rows.emplace_back(Row{Content().AddChild("Row"), kind}) : *spare;
    row.index = index;

    Node& node = *row.node;
    const Vec2 size{RowWidth(), heights[index]};
    const bool resized = node.Size() != size;
    node.SetAnchor(ui::Anchor::Top);
    node.SetSize(size);
    // Relative to the top centre: paddings of 30 on the left and 10 on the right shift the row by
    // 10.
    node.SetAnchoredPosition({(padding.left - padding.right) / 2, -tops[index] - size.y / 2});
    // A new row is built after it has its size; a reused one needs arranging only if its size
    // changed.
    if (isNew) {
        BuildRow(node, kind);
    } else if (resized) {
        ui::Arrange(node);
    }
    node.SetActive(true);
    BindRow(node, index);
}
