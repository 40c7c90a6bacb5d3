/*
 * Fills the shared board measures from the camera and the tables for each screen shape; they are 0
 * until OnCreated has run, and BlockSize with them.
 */
#include "core/screen/ScreenUtils.h"

#include "core/screen/TransformUtils.h"
#include "core/util/Log.h"
#include "core/util/PlatformUtils.h"
#include "engine/scene/Camera.h"

namespace {

constexpr PerAspectRatio BLOCK_WIDTHS{10.5f, 10.5f, 8.5f, 9.9f, 10.5f, 10.7f};
constexpr PerAspectRatio BOARD_CENTRES{43, 40, 37, 37.5f, 38.5f, 43};

} // namespace

float ScreenUtils::BlockSize()
{
    return TransformUtils::PercentToScaleX(BLOCK_X_SIZE);
}

void ScreenUtils::OnCreated()
{
    ASPECT_RATIO = Camera::Aspect();
    BLOCK_X_SIZE = BLOCK_WIDTHS.Current();
    // Needs the two values above. At an aspect of 0.5, 10 percent of the width is as long as 5
    // percent of the height.
    BLOCK_Y_SIZE = BLOCK_X_SIZE * ASPECT_RATIO;
    BOARD_CENTER_Y_PCT = BOARD_CENTRES.Current();
    Logs::Debug("OTO RATIO: {}", ASPECT_RATIO);
}
