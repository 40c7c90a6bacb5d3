/*
 * Records how a node should look and builds it later. Sizes, looks and components are kept as
 * functions in one of two lists of the shared description. `Build` creates the node and its
 * `LayoutBox`, runs the box functions, builds the children, then runs the node functions in the
 * order of the chain; so a later modifier overrides an earlier one, and a component must be added
 * before it is changed. `Mount` also places the finished tree. Building only reads the
 * description, so it can be repeated and gives a new node each time.
 */
#include "engine/ui/Element.h"

#include "engine/input/EventTrigger.h"

#include <stdexcept>

namespace ui {
namespace {

/// Marks an image that only stands behind its node's children.
class BackgroundImage final : public Image {
public:
    using Image::Image;
};

// Fails while building, and names the node, so a modifier on the wrong kind of element does not go
// unnoticed.
template <class T>
T& Expect(T* component, const Node& node)
{
    if (!component) {
        throw std::logic_error("A layout changes a part that \"" + node.Path() + "\" does not have");
    }
    return *component;
}

template <class T, class Change>
Element ChangeOwn(const Element& element, Change change)
{
    // Looked up only when the step runs, so the component must be added earlier in the chain, or
    // `Expect` throws.
    return element.Do([change](Node& node) { change(Expect(node.Get<T>(), node)); });
}

template <class Change>
Element ChangeText(const Element& element, Change change)
{
    // By now the children exist, so a modifier on a button can reach its label, even one added
    // later in the chain.
    return element.Do([change](Node& node) { change(Expect(node.GetInChildren<Text>(), node)); });
}

Element Flowing(LayoutBox::Flow flow, const Elements& children)
{
    return Element().Add(children).WithBox([flow](LayoutBox& box) { box.flow = flow; });
}

Element Placed(const Element& element, const LayoutBox::Placement& placement)
{
    // Replaces the placement as a whole, so the last of `At`, `Pin` and `Dock` counts.
    return element.WithBox([placement](LayoutBox& box) { box.placement = placement; });
}

void AlignLetters(Text& text, Vec2 anchor)
{
    // An anchor of (0, 1) gives left and top, and exactly 0.5 gives the middle.
    text.align = anchor.x < 0.5f ? TextAlign::Left : anchor.x > 0.5f ? TextAlign::Right : TextAlign::Centre;
    text.verticalAlign = anchor.y < 0.5f   ? TextVerticalAlign::Bottom
                         : anchor.y > 0.5f ? TextVerticalAlign::Top
                                           : TextVerticalAlign::Middle;
}

bool LiesInRow(const Node& node)
{
    // The parent's flow is already set, because its box steps ran before this node was made. A
    // parent without a box counts as no row.
    const auto* parent = node.Parent()->Get<LayoutBox>();
    return parent && parent->flow == LayoutBox::Flow::Row;
}

} // namespace

struct Element::Description {
    std::string name;
    Elements children;
    /// Run before the children are built, so that those can see how their parent flows.
    std::vector<std::function<void(LayoutBox&)>> boxSteps;
    // Run after the children are built, so that they can reach into the subtree.
    std::vector<std::function<void(Node&)>> steps;
};

Element::Element() : description(std::make_shared<Description>()) {}

Element Element::Name(std::string name) const
{
    description->name = std::move(name);
    return *this;
}

Element Element::Add(Element child) const
{
    // The child's description is shared, not copied, so changes made to it after this still show
    // when it is built.
    description->children.push_back(std::move(child));
    return *this;
}

Element Element::Add(const Elements& children) const
{
    description->children.insert(description->children.end(), children.begin(), children.end());
    return *this;
}

Element Element::Behind(Element child) const
{
    // A second call goes below the first.
    description->children.insert(description->children.begin(), std::move(child));
    return *this;
}

Element Element::Size(float width, float height) const
{
    return Width(width).Height(height);
}

Element Element::Size(float both) const
{
    return Size(both, both);
}

Element Element::Width(float width) const
{
    return WithBox([width](LayoutBox& box) {
        // The last call wins: a fixed width ends the filling, and `FillWidth` clears the fixed
        // width.
        box.width = width;
        box.fillsWidth = false;
    });
}

Element Element::Height(float height) const
{
    return WithBox([height](LayoutBox& box) {
        box.height = height;
        box.fillsHeight = false;
    });
}

Element Element::MinWidth(float width) const
{
    return WithBox([width](LayoutBox& box) { box.minWidth = width; });
}

Element Element::Fill() const
{
    return FillWidth().FillHeight();
}

Element Element::FillWidth() const
{
    return WithBox([](LayoutBox& box) {
        box.width.reset();
        box.fillsWidth = true;
    });
}

Element Element::FillHeight() const
{
    return WithBox([](LayoutBox& box) {
        box.height.reset();
        box.fillsHeight = true;
    });
}

Element Element::Margin(const Insets& margin) const
{
    return WithBox([margin](LayoutBox& box) { box.margin = margin; });
}

Element Element::ShrinkToFit() const
{
    return WithBox([](LayoutBox& box) { box.shrinksToFit = true; });
}

Element Element::At(float x, float y) const
{
    return Pin(Anchor::Centre, {x, y});
}

Element Element::Pin(Vec2 anchor, Vec2 offset) const
{
    return Placed(*this, {anchor, Anchor::Centre, offset});
}

Element Element::Dock(Vec2 anchor, Vec2 offset) const
{
    // The same anchor is used on the parent and on the element itself, where `Pin` uses the
    // element's centre. `Dock({1, 1}, {-10, -10})` puts its top right corner 10 units left of and
    // below the parent's.
    return Placed(*this, {anchor, anchor, offset});
}

Element Element::Pivot(Vec2 pivot) const
{
    return Do([pivot](Node& node) { node.SetPivot(pivot); });
}

Element Element::Padding(const Insets& padding) const
{
    return WithBox([padding](LayoutBox& box) { box.padding = padding; });
}

Element Element::Padding(float horizontal, float vertical) const
{
    return Padding({horizontal, vertical, horizontal, vertical});
}

Element Element::Padding(float all) const
{
    return Padding(all, all);
}

Element Element::Gap(float gap) const
{
    return WithBox([gap](LayoutBox& box) { box.gap = gap; });
}

Element Element::Align(Vec2 anchor) const
{
    // The letters need a node step, since the text does not exist while the box steps run. A text
    // added later in the chain is left as it is.
    return WithBox([anchor](LayoutBox& box) { box.alignment = anchor; }).Do([anchor](Node& node) {
        if (auto* text = node.Get<Text>()) {
            AlignLetters(*text, anchor);
        }
    });
}

Element Element::Live() const
{
    return WithBox([](LayoutBox& box) { box.live = true; });
}

Element Element::Hidden() const
{
    return Collapsed().WithBox([](LayoutBox& box) { box.keepsRoom = true; });
}

Element Element::Collapsed() const
{
    return Do([](Node& node) { node.SetActive(false); });
}

Element Element::Scale(float scale) const
{
    return Do([scale](Node& node) { node.SetScale(scale); });
}

Element Element::Rotate(float degrees) const
{
    return Do([degrees](Node& node) { node.SetRotation(degrees); });
}

Element Element::Alpha(float alpha) const
{
    return Do([alpha](Node& node) { node.alpha = alpha; });
}

Element Element::SortingOrder(int order) const
{
    return Do([order](Node& node) { node.sortingOrder = order; });
}

Element Element::Clip() const
{
    return Do([](Node& node) { node.clips = true; });
}

Element Element::Background(Sprite sprite, Color tint) const
{
    return Do([sprite = std::move(sprite), tint](Node& node) {
        auto* image = node.Get<BackgroundImage>();
        // A second call repaints the same background instead of adding another.
        image = image ? image : &node.Add<BackgroundImage>();
        image->sprite = sprite;
        image->color = tint;
        image->fit = Image::Fit::Stretch;
    });
}

Element Element::Tint(Color tint) const
{
    return ChangeOwn<Graphic>(*this, [tint](Graphic& graphic) { graphic.color = tint; });
}

Element Element::Additive() const
{
    return ChangeOwn<Graphic>(*this, [](Graphic& graphic) { graphic.blend = Blend::Additive; });
}

Element Element::BorderScale(float scale) const
{
    return ChangeOwn<Image>(*this, [scale](Image& image) { image.borderScale = scale; });
}

Element Element::Cover() const
{
    return ChangeOwn<Image>(*this, [](Image& image) { image.fit = Image::Fit::Cover; });
}

Element Element::Rounded(float radius) const
{
    return ChangeOwn<Image>(*this, [radius](Image& image) { image.cornerRadius = radius; });
}

Element Element::CatchTaps() const
{
    return Do([](Node& node) {
        // A node without a graphic gets a background to catch the taps, which `Bind` takes only
        // when it finds no other picture.
        auto* graphic = node.Get<Graphic>();
        (graphic ? *graphic : node.Add<BackgroundImage>()).catchesTaps = true;
    });
}

Element Element::FontSize(float size) const
{
    return ChangeText(*this, [size](Text& text) { text.style.size = size; });
}

Element Element::Style(const TextStyle& style) const
{
    // Replaces the whole style, so a `FontSize` earlier in the chain is lost.
    return ChangeText(*this, [style](Text& text) { text.style = style; });
}

Element Element::Wrap() const
{
    return ChangeText(*this, [](Text& text) { text.wraps = true; });
}

Element Element::Ellipsis() const
{
    return ChangeText(*this, [](Text& text) {
        text.ellipsis = true;
        text.minScale = 0.7f;
    });
}

Element Element::WithMarkup(Markup markup) const
{
    return ChangeText(*this, [markup](Text& text) { text.markup = markup; });
}

Element Element::Do(std::function<void(Node&)> step) const
{
    description->steps.push_back(std::move(step));
    return *this;
}

Element Element::WithBox(std::function<void(LayoutBox&)> step) const
{
    description->boxSteps.push_back(std::move(step));
    return *this;
}

Element Element::Bind(Ref<Node>& field) const
{
    // Only a reference is kept, so the field must still exist at `Build`. Building twice leaves it
    // at the last node.
    return Do([&field](Node& node) { field = node; });
}

Element Element::Bind(Ref<Image>& field) const
{
    return Do([&field](Node& node) {
        Image* picture = nullptr;
        node.Visit([&picture](Node& part) {
            // The visit goes on after a find, so the first picture must be kept from being
            // overwritten. A node with a background is skipped whole, because asking it for an
            // `Image` could yield the background.
            if (!picture && !part.Get<BackgroundImage>()) {
                picture = part.Get<Image>();
            }
        });
        // With no other picture the background itself is taken, and with none at all this throws.
        field = picture ? picture : Require(node.GetInChildren<Image>(), node);
    });
}

Element Element::OnClick(const Object* owner, Action action) const
{
    return Do([owner, action = std::move(action)](Node& node) {
        // An existing trigger is reused, so several calls add several actions to one control.
        auto* trigger = node.Get<EventTrigger>();
        (trigger ? *trigger : node.Add<EventTrigger>()).onClick.Subscribe(owner, action);
    });
}

Node& Element::Build(Node& parent) const
{
    const CreationBatch batch;
    Node& node = parent.AddChild(description->name);
    auto& box = node.Add<LayoutBox>();
    for (const auto& step : description->boxSteps) {
        step(box);
    }
    for (const Element& child : description->children) {
        child.Build(node);
    }
    for (const auto& step : description->steps) {
        step(node);
    }
    return node;
}

void Element::ThrowMissingComponent(const Node& node)
{
    throw std::logic_error("A layout asks for a component that \"" + node.Path() + "\" does not have");
}

Node& Mount(Node& parent, const Element& element)
{
    // Spans `Place` as well, whereas the batch in `Build` ends when that returns.
    const CreationBatch batch;
    Node& node = element.Build(parent);
    // Placing comes last, because the node steps may still change texts, pictures and what is
    // switched on.
    Place(node);
    return node;
}

Element Stack(const Elements& children)
{
    return Flowing(LayoutBox::Flow::Stack, children);
}

Element Row(const Elements& children)
{
    return Flowing(LayoutBox::Flow::Row, children);
}

Element Column(const Elements& children)
{
    return Flowing(LayoutBox::Flow::Column, children);
}

Element Grid(int columns, const Elements& children)
{
    return Flowing(LayoutBox::Flow::Grid, children).WithBox([columns](LayoutBox& box) {
        box.columns = std::max(columns, 1);
    });
}

Element Space(float length)
{
    // In a row `Space(12)` sets the width to 12, anywhere else the height; the other is left
    // unset.
    return Element().WithBox(
        [length](LayoutBox& box) { (LiesInRow(box.GetNode()) ? box.width : box.height) = length; });
}

Element Spring()
{
    // Filling both ways serves rows and columns alike, without asking the parent.
    return Element().Fill();
}

Element Picture(Sprite sprite)
{
    return Element().With<Image>(std::move(sprite));
}

Element Label(std::string text, const TextStyle& style)
{
    return Element().With<Text>(std::move(text), style);
}

Elements Repeat(int count, const std::function<Element(int)>& make)
{
    Elements elements;
    // A `count` of 0 or less gives an empty list. `make` should return a new element each time, as
    // copies share one description.
    for (int i = 0; i < count; ++i) {
        elements.push_back(make(i));
    }
    return elements;
}

} // namespace ui
