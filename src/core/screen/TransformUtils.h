#pragma once

#include "engine/base/Math.h"

class Node;
class SpriteRenderer;

/// Between world units and percent of the screen, where (0, 0) is the bottom left and (100, 100) the top right.
namespace TransformUtils {

/// In world units.
float ScreenWidth();
float ScreenHeight();

float PercentToX(float percent);
float PercentToY(float percent);
Vec2 PercentToXY(float xPercent, float yPercent);
float XToPercent(float x, float sourceScreenWidth = ScreenWidth());
float YToPercent(float y, float sourceScreenHeight = ScreenHeight());
float XInPercent(const Node& node);
float YInPercent(const Node& node);
void SetPercentX(Node& node, float percent);
void SetPercentY(Node& node, float percent);
void SetPercentXY(Node& node, float xPercent, float yPercent);

/// Lengths.
float WidthToPercent(float width);
float HeightToPercent(float height);
float PercentToScaleX(float percent);
float PercentToScaleY(float percent);
Vec2 PercentToScale(float percentWidth, float percentHeight);

/// The width and height of a sprite in the world are the scale of its node.
float GetWidth(const SpriteRenderer& renderer);
float GetHeight(const SpriteRenderer& renderer);
void SetWidth(SpriteRenderer& renderer, float width);
void SetHeight(SpriteRenderer& renderer, float height);
void SetSize(SpriteRenderer& renderer, float width, float height);
float WidthInPercent(const SpriteRenderer& renderer);
float HeightInPercent(const SpriteRenderer& renderer);
/// The scale at which the sprite takes that share of the screen.
float PercentToWidth(const SpriteRenderer& renderer, float percent);
float PercentToHeight(const SpriteRenderer& renderer, float percent);
Vec2 GetPercentSize(const SpriteRenderer& renderer, float percentWidth, float percentHeight);
void SetPercentWidth(SpriteRenderer& renderer, float percent);
void SetPercentHeight(SpriteRenderer& renderer, float percent);
void SetPercentSize(SpriteRenderer& renderer, float percentWidth, float percentHeight);
/// Makes it that many board cells wide, in its own proportions.
void SetWidthInBlocks(SpriteRenderer& renderer, float blocks);

/// The size of an interface node beyond its anchors. Percentages are of the screen's pixels.
Vec2 PercentToPixels(float percentWidth, float percentHeight);
void SetSize(Node& rect, float width, float height);
void SetWidth(Node& rect, float width);
void SetHeight(Node& rect, float height);
void SetPercentSize(Node& rect, float percentWidth, float percentHeight);
void SetPercentWidth(Node& rect, float percent);
void SetPercentHeight(Node& rect, float percent);
/// How far an edge lies inside its anchor.
void SetLeft(Node& rect, float left);
void SetRight(Node& rect, float right);
void SetTop(Node& rect, float top);
void SetBottom(Node& rect, float bottom);

} // namespace TransformUtils
