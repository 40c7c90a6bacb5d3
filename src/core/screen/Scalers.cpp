/*
 * Fits pictures and texts to the shape of the screen by setting a node's scale, size or position,
 * or its text's font size. CoverSize does the arithmetic for the scalers that must leave no gap.
 */
#include "core/screen/Scalers.h"

#include "core/screen/TransformUtils.h"
#include "engine/draw/Image.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/text/Text.h"

Vec2 CoverSize(Vec2 picture, Vec2 area)
{
    // The larger ratio wins: a picture of 100 by 200 over an area of 300 by 400 has the ratios 3
    // and 2, and becomes 300 by 600. Neither side of the picture may be zero.
    return picture * std::max(area.x / picture.x, area.y / picture.y);
}

void SpriteBackgroundScaler::OnFirstFrame()
{
    const Vec2 natural = Ref(GetNode().Get<SpriteRenderer>())->NaturalSize();
    // Dividing by the natural size turns the wanted size into a scale factor.
    GetNode().SetScale(CoverSize(natural, Camera::WorldSize()) / natural);
}

void BackgroundScaler::OnFirstFrame()
{
    GetNode().SetAnchor({0.5f, 0.5f});
    GetNode().SetSize(CoverSize(Ref(GetNode().Get<Image>())->sprite.Size(), Camera::CanvasSize()));
}

void ImageBackgroundScaler::OnFirstFrame()
{
    const Vec2 picture = Ref(GetNode().Get<Image>())->sprite.Size();
    GetNode().SetSize(picture * (Camera::CANVAS_WIDTH / picture.x));
    if (PlatformUtils::GetAspectRatio() == AspectRatio::RATIO_3_4) {
        TransformUtils::SetPercentXY(GetNode(), 50, 35);
    }
}

void BackgroundTranslation::OnFirstFrame()
{
    constexpr PerAspectRatio HEIGHTS{55, 60, 70, 62, 62, 55};
    TransformUtils::SetPercentXY(GetNode(), 50, HEIGHTS.Current());
}

void TMPSizeController::Fit(float figure)
{
    const Ref text = GetNode().Get<Text>();
    text->minScale = 1;
    text->style.size = figure;
}
