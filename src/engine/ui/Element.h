#pragma once

#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/LayoutBox.h"

namespace ui {

class Element;
using Elements = std::vector<Element>;

/// The description of a node and its subtree, from which `Mount` builds the real thing. Lengths are in
/// interface units and y is up. Copies share one description, so each modifier changes it and returns it.
class Element {
public:
    Element();

    /// Tests find controls and texts by their names.
    Element Name(std::string name) const;
    Element Add(Element child) const;
    Element Add(const Elements& children) const;
    /// Adds a child below all the others.
    Element Behind(Element child) const;

    Element Size(float width, float height) const;
    Element Size(float both) const;
    /// A picture that is given only one of the two keeps its proportions.
    Element Width(float width) const;
    Element Height(float height) const;
    Element MinWidth(float width) const;
    Element Fill() const;
    Element FillWidth() const;
    Element FillHeight() const;
    /// Free room around it. Negative values let it overlap its neighbours.
    Element Margin(const Insets& margin) const;
    Element ShrinkToFit() const;

    /// These take it out of the parent's flow. `At` puts its centre at an offset from the parent's centre,
    /// `Pin` at an offset from one of the parent's anchors, and `Dock` puts it inside that edge or corner.
    Element At(float x, float y) const;
    Element Pin(Vec2 anchor, Vec2 offset = {}) const;
    Element Dock(Vec2 anchor, Vec2 offset = {}) const;
    /// The point about which it scales and turns.
    Element Pivot(Vec2 pivot) const;

    Element Padding(const Insets& padding) const;
    Element Padding(float horizontal, float vertical) const;
    Element Padding(float all) const;
    Element Gap(float gap) const;
    /// Where its children go, or its letters when it is a text.
    Element Align(Vec2 anchor) const;
    /// Places its children anew in every frame, for the few places that resize.
    Element Live() const;

    /// Starts switched off, but keeps its room so that showing it moves nothing.
    Element Hidden() const;
    /// Starts switched off and takes no room; `Arrange` makes room once it is switched on.
    Element Collapsed() const;
    Element Scale(float scale) const;
    Element Rotate(float degrees) const;
    Element Alpha(float alpha) const;
    Element SortingOrder(int order) const;
    Element Clip() const;

    /// Draws a picture in its rectangle, behind its children.
    Element Background(Sprite sprite, Color tint = {}) const;
    /// These change its own graphic.
    Element Tint(Color tint) const;
    Element Additive() const;
    Element BorderScale(float scale) const;
    Element Cover() const;
    Element Rounded(float radius) const;
    /// Stops taps from reaching what lies below.
    Element CatchTaps() const;

    /// These change its first text, which may be a descendant such as a button's label.
    Element FontSize(float size) const;
    Element Style(const TextStyle& style) const;
    Element Wrap() const;
    Element Ellipsis() const;
    Element WithMarkup(Markup markup) const;

    /// Runs when the node and its children exist, but before they are placed.
    Element Do(std::function<void(Node&)> step) const;
    Element WithBox(std::function<void(LayoutBox&)> step) const;

    /// Adds a component.
    template <class T, class... Args>
    Element With(Args... args) const
    {
        return Do([args...](Node& node) { node.Add<T>(args...); });
    }

    /// Points a field at the node, or at the first such component on it or under it.
    Element Bind(Ref<Node>& field) const;
    /// A picture is preferred to a background, so on a button this finds the icon.
    Element Bind(Ref<Image>& field) const;
    template <class T>
    Element Bind(Ref<T>& field) const
    {
        return Do([&field](Node& node) { field = Require(node.GetInChildren<T>(), node); });
    }

    /// Makes it a control if it is none yet.
    Element OnClick(const Object* owner, Action action) const;
    template <class Owner, class Class>
    Element OnClick(Owner* owner, void (Class::*method)()) const
    {
        return OnClick(owner, [owner, method] { (owner->*method)(); });
    }

    /// Makes the nodes under `parent` without placing them.
    Node& Build(Node& parent) const;

private:
    struct Description;

    [[noreturn]] static void ThrowMissingComponent(const Node& node);
    template <class T>
    static T* Require(T* component, const Node& node)
    {
        if (!component) {
            ThrowMissingComponent(node);
        }
        return component;
    }

    std::shared_ptr<Description> description;
};

/// Builds the element as a child of `parent` and places it in the parent's rectangle.
Node& Mount(Node& parent, const Element& element);

/// Children on top of each other, the last uppermost.
Element Stack(const Elements& children = {});
Element Row(const Elements& children = {});
/// From the top down.
Element Column(const Elements& children = {});
/// Equal cells, row by row; a short last row follows the alignment.
Element Grid(int columns, const Elements& children = {});
/// A fixed gap in a row or column.
Element Space(float length);
/// A gap that takes whatever room is left in a row or column.
Element Spring();

Element Picture(Sprite sprite = {});
Element Label(std::string text, const TextStyle& style);

/// An element for each number from 0 to `count` - 1.
Elements Repeat(int count, const std::function<Element(int)>& make);

} // namespace ui
