/*
 * Turns percentages of the screen into world positions, lengths and scales, and back, for sprites
 * and interface nodes. Positions are lengths measured from the screen's centre, so PercentToX and
 * PercentToY take off 50 and leave the rest to PercentToScaleX and PercentToScaleY. Sprites are
 * sized through their node's scale, with the natural size divided out, while interface nodes get
 * pixels through SetSizeDelta. Nothing is cached here, so a node placed once does not follow a
 * later change of the camera.
 */
#include "core/screen/TransformUtils.h"

#include "core/screen/ScreenUtils.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Camera.h"

namespace TransformUtils {

float ScreenWidth()
{
    return Camera::WorldSize().x;
}

float ScreenHeight()
{
    return Camera::WorldSize().y;
}

// The world's origin is taken as the middle of the screen: on a screen 8 units wide, 75 percent
// gives an x of 2, and 25 percent gives -2.
float PercentToX(float percent)
{
    return PercentToScaleX(percent - 50);
}

float PercentToY(float percent)
{
    return PercentToScaleY(percent - 50);
}

Vec2 PercentToXY(float xPercent, float yPercent)
{
    return {PercentToX(xPercent), PercentToY(yPercent)};
}

// Undoes PercentToX: 50 + 2 / 8 * 100 is 75. A caller can pass the width of another screen for a
// position measured there, but not zero.
float XToPercent(float x, float sourceScreenWidth)
{
    return 50 + x / sourceScreenWidth * 100;
}

float YToPercent(float y, float sourceScreenHeight)
{
    return 50 + y / sourceScreenHeight * 100;
}

float XInPercent(const Node& node)
{
    return XToPercent(node.Position().x);
}

float YInPercent(const Node& node)
{
    return YToPercent(node.Position().y);
}

void SetPercentX(Node& node, float percent)
{
    node.SetPosition({PercentToX(percent), node.Position().y});
}

void SetPercentY(Node& node, float percent)
{
    node.SetPosition({node.Position().x, PercentToY(percent)});
}

void SetPercentXY(Node& node, float xPercent, float yPercent)
{
    node.SetPosition(PercentToXY(xPercent, yPercent));
}

float WidthToPercent(float width)
{
    return width / ScreenWidth() * 100;
}

float HeightToPercent(float height)
{
    return height / ScreenHeight() * 100;
}

float PercentToScaleX(float percent)
{
    return ScreenWidth() * percent / 100;
}

float PercentToScaleY(float percent)
{
    return ScreenHeight() * percent / 100;
}

Vec2 PercentToScale(float percentWidth, float percentHeight)
{
    return {PercentToScaleX(percentWidth), PercentToScaleY(percentHeight)};
}

float GetWidth(const SpriteRenderer& renderer)
{
    return renderer.GetNode().Scale().x;
}

float GetHeight(const SpriteRenderer& renderer)
{
    return renderer.GetNode().Scale().y;
}

// The width is a scale factor, as GetWidth returns it. The current height is written back so that
// only one axis changes.
void SetWidth(SpriteRenderer& renderer, float width)
{
    SetSize(renderer, width, GetHeight(renderer));
}

void SetHeight(SpriteRenderer& renderer, float height)
{
    SetSize(renderer, GetWidth(renderer), height);
}

void SetSize(SpriteRenderer& renderer, float width, float height)
{
    renderer.GetNode().SetScale({width, height});
}

// Goes by the world bounds and not by GetWidth, which is a bare scale.
float WidthInPercent(const SpriteRenderer& renderer)
{
    return WidthToPercent(renderer.WorldBounds().Size().x);
}

float HeightInPercent(const SpriteRenderer& renderer)
{
    return HeightToPercent(renderer.WorldBounds().Size().y);
}

// For a sprite 2 units wide on a screen 8 wide, 50 percent is 4 units and so a scale of 2. Without
// a sprite there is no size to divide by, and the scale is 1.
float PercentToWidth(const SpriteRenderer& renderer, float percent)
{
    return renderer.sprite ? PercentToScaleX(percent) / renderer.NaturalSize().x : 1;
}

float PercentToHeight(const SpriteRenderer& renderer, float percent)
{
    return renderer.sprite ? PercentToScaleY(percent) / renderer.NaturalSize().y : 1;
}

Vec2 GetPercentSize(const SpriteRenderer& renderer, float percentWidth, float percentHeight)
{
    return {PercentToWidth(renderer, percentWidth), PercentToHeight(renderer, percentHeight)};
}

void SetPercentWidth(SpriteRenderer& renderer, float percent)
{
    SetWidth(renderer, PercentToWidth(renderer, percent));
}

void SetPercentHeight(SpriteRenderer& renderer, float percent)
{
    SetHeight(renderer, PercentToHeight(renderer, percent));
}

void SetPercentSize(SpriteRenderer& renderer, float percentWidth, float percentHeight)
{
    renderer.GetNode().SetScale(GetPercentSize(renderer, percentWidth, percentHeight));
}

void SetWidthInBlocks(SpriteRenderer& renderer, float blocks)
{
    // One factor serves both axes, which keeps the proportions. BLOCK_X_SIZE is 0 until
    // ScreenUtils::OnCreated has run, and a sprite sized before that would get a scale of 0.
    renderer.GetNode().SetScale(PercentToWidth(renderer, ScreenUtils::BLOCK_X_SIZE * blocks));
}

Vec2 PercentToPixels(float percentWidth, float percentHeight)
{
    return Camera::ScreenSize() * Vec2{percentWidth, percentHeight} / 100.0f;
}

void SetSize(Node& rect, float width, float height)
{
    rect.SetSizeDelta({width, height});
}

void SetWidth(Node& rect, float width)
{
    SetSize(rect, width, rect.SizeDelta().y);
}

void SetHeight(Node& rect, float height)
{
    SetSize(rect, rect.SizeDelta().x, height);
}

void SetPercentSize(Node& rect, float percentWidth, float percentHeight)
{
    rect.SetSizeDelta(PercentToPixels(percentWidth, percentHeight));
}

void SetPercentWidth(Node& rect, float percent)
{
    // The 0 fills the axis that is dropped; SetWidth keeps the height as it is.
    SetWidth(rect, PercentToPixels(percent, 0).x);
}

void SetPercentHeight(Node& rect, float percent)
{
    SetHeight(rect, PercentToPixels(0, percent).y);
}

void SetLeft(Node& rect, float left)
{
    Rect offsets = rect.Offsets();
    offsets.min.x = left;
    rect.SetOffsets(offsets);
}

void SetRight(Node& rect, float right)
{
    Rect offsets = rect.Offsets();
    // Offsets count from the anchor towards the right and the top, so an inset from either of
    // those edges is stored negated: 20 becomes -20.
    offsets.max.x = -right;
    rect.SetOffsets(offsets);
}

void SetTop(Node& rect, float top)
{
    Rect offsets = rect.Offsets();
    offsets.max.y = -top;
    rect.SetOffsets(offsets);
}

void SetBottom(Node& rect, float bottom)
{
    Rect offsets = rect.Offsets();
    offsets.min.y = bottom;
    rect.SetOffsets(offsets);
}

} // namespace TransformUtils
