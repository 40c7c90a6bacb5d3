/*
 * Sizes nodes by their content and places them inside their parents, with two functions that
 * recurse down the tree. Measure asks a node how large it wants to be for an offered width, and
 * asks its children in turn through MeasureItems. Arrange takes a node's present size as settled,
 * measures the children again within it and gives each a rectangle; Put applies that rectangle and
 * calls Arrange on the child. The rooms passed between the helpers include margins, which Put
 * takes off again. The y axis points up, so what comes first in a column or grid gets the highest
 * y.
 */
#include "engine/ui/LayoutBox.h"

#include "engine/draw/Image.h"
#include "engine/scene/Camera.h"
#include "engine/text/Text.h"

namespace ui {
namespace {

using Flow = LayoutBox::Flow;

/// A child together with the room that it takes, margins included.
struct Item {
    const LayoutBox* box;
    Vec2 room;
};

using Items = std::vector<Item>;

bool Fills(const LayoutBox& box, int axis)
{
    return axis == 0 ? box.fillsWidth : box.fillsHeight;
}

bool IsInFlow(const LayoutBox& box)
{
    return !box.placement && (box.GetNode().IsActiveSelf() || box.keepsRoom);
}

// Insets larger than the rectangle give a negative size, which Put raises to 0.
Rect Inset(const Rect& rect, const Insets& insets)
{
    return {rect.min + Vec2(insets.left, insets.bottom), rect.max - Vec2(insets.right, insets.top)};
}

Rect AlignWithin(const Rect& area, Vec2 size, Vec2 alignment)
{
    const Vec2 min = area.min + (area.Size() - size) * alignment;
    return {min, min + size};
}

Vec2 RoomFor(const LayoutBox& box, float maxWidth)
{
    const Vec2 margins = box.margin.Total();
    return Measure(box.GetNode(), std::max(maxWidth - margins.x, 0.0f)) + margins;
}

float Gaps(const LayoutBox& parent, int count)
{
    return parent.gap * static_cast<float>(std::max(count - 1, 0));
}

/// What each filling item gets of `length`.
float Share(const LayoutBox& parent, const Items& items, int axis, float length)
{
    // With a length of 100, gaps of 10, one fixed item of 30 and two filling ones, 100 - 20 - 30
    // leaves 50, so each filling item gets 25.
    float left = length - Gaps(parent, static_cast<int>(items.size()));
    float fillers = 0;
    for (const Item& item : items) {
        fillers += Fills(*item.box, axis) ? 1 : 0;
        left -= Fills(*item.box, axis) ? 0 : item.room[axis];
    }
    // Fixed items may already exceed the length; the filling ones then get 0 instead of a negative
    // size.
    return fillers > 0 ? std::max(left, 0.0f) / fillers : 0;
}

Items MeasureItems(const Node& node, const LayoutBox& parent, float width)
{
    if (parent.flow == Flow::Grid) {
        // Three columns with gaps of 10 in a width of 320 leave (320 - 20) / 3 = 100 for each
        // cell.
        width = (width - Gaps(parent, parent.columns)) / static_cast<float>(parent.columns);
    }
    const auto sharesRow = [&parent](const LayoutBox& box) { return parent.flow == Flow::Row && box.fillsWidth; };
    Items items;
    for (const auto& child : node.Children()) {
        if (const auto* box = child->Get<LayoutBox>(); box && IsInFlow(*box)) {
            // Items that share a row's width get no room yet. Their height may depend on their
            // width, which is known only once their fixed siblings have been measured.
            items.push_back({box, sharesRow(*box) ? Vec2() : RoomFor(*box, width)});
        }
    }
    const float share = Share(parent, items, 0, width);
    for (Item& item : items) {
        if (sharesRow(*item.box)) {
            item.room = RoomFor(*item.box, share);
        }
    }
    return items;
}

Vec2 Largest(const Items& items)
{
    Vec2 largest;
    for (const Item& item : items) {
        largest = glm::max(largest, item.room);
    }
    return largest;
}

Vec2 GridSize(const LayoutBox& parent, Vec2 cell, int count)
{
    const int columns = std::min(parent.columns, count);
    // Rounds up: 7 items in 3 columns make 3 rows, and no items make 0.
    const int rows = (count + parent.columns - 1) / parent.columns;
    return cell * Vec2(columns, rows) + Vec2(Gaps(parent, columns), Gaps(parent, rows));
}

int AxisOf(Flow flow)
{
    return flow == Flow::Row ? 0 : 1;
}

// A stack is as large as its largest item on each axis. A row or column keeps that across its
// direction, and adds up rooms and gaps along it.
Vec2 Extent(const LayoutBox& parent, const Items& items)
{
    const int count = static_cast<int>(items.size());
    Vec2 extent = Largest(items);
    if (parent.flow == Flow::Grid) {
        return GridSize(parent, extent, count);
    }
    if (parent.flow != Flow::Stack) {
        const int axis = AxisOf(parent.flow);
        extent[axis] = Gaps(parent, count);
        for (const Item& item : items) {
            extent[axis] += item.room[axis];
        }
    }
    return extent;
}

Vec2 NaturalSize(const LayoutBox& box, const Graphic& graphic, float maxWidth)
{
    const Vec2 size = graphic.PreferredSize(maxWidth);
    if (const auto* text = dynamic_cast<const Text*>(&graphic)) {
        return {text->GetText().empty() ? 0 : std::min(size.x, maxWidth), size.y};
    }
    const auto* image = dynamic_cast<const Image*>(&graphic);
    if (!image || image->sprite.IsSliced() || size.x <= 0 || size.y <= 0) {
        return size;
    }
    // Keeps the proportions: an image of 100 by 40 with a set width of 50 becomes 50 by 20.
    // Measure returns early when both sides are set, so at most one of them counts here.
    return size * (box.width ? *box.width / size.x : box.height.value_or(size.y) / size.y);
}

/// `stretches` names the axes on which it should follow its parent's later changes of size.
void Put(const LayoutBox& box, const Rect& room, Vec2 anchor = Anchor::Centre, Vec2 stretches = {})
{
    Node& node = box.GetNode();
    const Rect rect = Inset(room, box.margin);
    const Vec2 size = glm::max(rect.Size(), 0.0f);
    // A stretched axis gets the anchors 0 and 1; on any other, both are at `anchor`.
    node.SetAnchors(anchor * (1.0f - stretches), glm::max(anchor, stretches));
    node.SetSize(size);
    // The position is that of the pivot, so it depends on the size just computed.
    node.SetLocalPosition(rect.min + size * node.Pivot());
    const Vec2 available = node.Parent()->Size();
    if (box.shrinksToFit && size.x > 0 && size.y > 0) {
        node.SetScale(std::min({1.0f, available.x / size.x, available.y / size.y}));
    }
    // The size must be set by now, because Arrange lays out the descendants within it.
    Arrange(node);
}

Vec2 Grown(const Item& item, Vec2 available)
{
    return {item.box->fillsWidth ? available.x : item.room.x, item.box->fillsHeight ? available.y : item.room.y};
}

void PutAlone(const Item& item, const Rect& area, Vec2 alignment)
{
    Put(*item.box, AlignWithin(area, Grown(item, area.Size()), alignment), Anchor::Centre,
        {item.box->fillsWidth, item.box->fillsHeight});
}

void PutPlaced(const LayoutBox& box, const Rect& area)
{
    const LayoutBox::Placement& placement = *box.placement;
    // A box that does not fill the width is measured against the canvas, so that a narrow parent
    // does not limit it.
    const Vec2 room = Grown({&box, RoomFor(box, box.fillsWidth ? area.Size().x : Camera::CANVAS_WIDTH)}, area.Size());
    // In an area of 200 by 100 from the origin, a room of 50 by 20 with both points at the top
    // right and an offset of (-10, -10) starts at (140, 70).
    const Vec2 min = area.min + area.Size() * placement.anchor + placement.offset - room * placement.own;
    Put(box, {min, min + room}, placement.anchor, {box.fillsWidth, box.fillsHeight});
}

// Works on a copy of the items, since it changes their rooms and perhaps their order.
void PutInLine(const LayoutBox& parent, Items items, const Rect& area)
{
    const int axis = AxisOf(parent.flow);
    Vec2 available = area.Size();
    available[axis] = Share(parent, items, axis, available[axis]);
    for (Item& item : items) {
        item.room = Grown(item, available);
    }
    if (parent.flow == Flow::Column) {
        // The cursor climbs from the low end, so the last child has to go first for the first one
        // to end up on top.
        std::ranges::reverse(items);
    }
    float cursor = AlignWithin(area, Extent(parent, items), parent.alignment).min[axis];
    for (const Item& item : items) {
        Rect slot = area;
        slot.min[axis] = cursor;
        slot.max[axis] = cursor + item.room[axis];
        // The slot is exactly as long as the item, so the alignment acts only across the line.
        Put(*item.box, AlignWithin(slot, item.room, parent.alignment));
        cursor = slot.max[axis] + parent.gap;
    }
}

void PutInGrid(const LayoutBox& parent, const Items& items, const Rect& area)
{
    const int count = static_cast<int>(items.size());
    const Vec2 cell = Largest(items);
    const Rect grid = AlignWithin(area, Extent(parent, items), parent.alignment);
    for (int i = 0; i < count; ++i) {
        const int row = i / parent.columns;
        // The last row may be short: 7 items in 3 columns leave 7 - 6 = 1 for it. It is then
        // aligned within the whole grid like a smaller grid of its own.
        const int inRow = std::min(parent.columns, count - row * parent.columns);
        const float left = AlignWithin(grid, GridSize(parent, cell, inRow), parent.alignment).min.x;
        const Vec2 min = Vec2(left, grid.max.y - cell.y) + (cell + parent.gap) * Vec2(i % parent.columns, -row);
        Put(*items[i].box, AlignWithin({min, min + cell}, Grown(items[i], cell), Anchor::Centre));
    }
}

void PutFlow(const Node& node, const LayoutBox& box)
{
    const Rect area = Inset(node.LocalRect(), box.padding);
    const Items items = MeasureItems(node, box, area.Size().x);
    if (box.flow == Flow::Grid) {
        PutInGrid(box, items, area);
    } else if (box.flow != Flow::Stack) {
        PutInLine(box, items, area);
    } else {
        for (const Item& item : items) {
            PutAlone(item, area, box.alignment);
        }
    }
}

} // namespace

void LayoutBox::LateUpdate()
{
    if (live) {
        Arrange(GetNode());
    } else {
        // There is nothing to do per frame; the placing is left to calls of Arrange and Place.
        SetEnabled(false);
    }
}

Vec2 Measure(const Node& node, float maxWidth)
{
    const auto* box = node.Get<LayoutBox>();
    if (!box) {
        return node.Size();
    }
    if (box->width && box->height) {
        return {*box->width, *box->height};
    }
    const float width = box->width.value_or(maxWidth);
    const Items items = MeasureItems(node, *box, std::max(width - box->padding.Total().x, 0.0f));
    // The node's own graphic counts only when no child is in the flow, and its size is taken
    // without the padding.
    const auto* graphic = items.empty() ? node.Get<Graphic>() : nullptr;
    const Vec2 content = graphic ? NaturalSize(*box, *graphic, width) : Extent(*box, items) + box->padding.Total();
    // The minimum yields to the offered width: a `minWidth` of 300 counts as 200 when `maxWidth`
    // is 200. Wider content still wins over both.
    return {box->width.value_or(std::max(content.x, std::min(box->minWidth, maxWidth))),
            box->height.value_or(content.y)};
}

void Arrange(Node& node)
{
    const auto* box = node.Get<LayoutBox>();
    if (box) {
        PutFlow(node, *box);
    }
    // NOLINTNEXTLINE(modernize-loop-convert): a child's onArranged may add children here, which would move the others.
    for (std::size_t i = 0; i < node.Children().size(); ++i) {
        Node& child = *node.Children()[i];
        // PutFlow has already placed the children in the flow. This leaves those with a placement,
        // those switched off without keeping their room and, under a node without a box, every
        // child that has one.
        if (const auto* childBox = child.Get<LayoutBox>(); childBox && (!box || !IsInFlow(*childBox))) {
            Place(child);
        }
    }
    if (box) {
        box->onArranged.Raise();
    }
}

void Place(Node& node)
{
    const auto* box = node.Get<LayoutBox>();
    if (!box) {
        return;
    }
    const Rect area = node.Parent()->LocalRect();
    if (box->placement) {
        PutPlaced(*box, area);
    } else {
        // A parent without a width would offer nothing to measure against, so the canvas width
        // stands in.
        const float width = area.Size().x > 0 ? area.Size().x : Camera::CANVAS_WIDTH;
        PutAlone({box, RoomFor(*box, width)}, area, Anchor::Centre);
    }
}

} // namespace ui
