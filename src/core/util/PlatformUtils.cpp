/*
 * Tells which platform profile the host reports and which known shape the screen has.
 * PerAspectRatio uses that shape to pick one of its figures. Nothing is cached, so each call reads
 * the host or the camera anew.
 */
#include "core/util/PlatformUtils.h"

#include "engine/scene/Camera.h"
#include "platform/Host.h"

bool PlatformUtils::isWindows()
{
    return platform::Current().device->profile == platform::Profile::Windows;
}

bool PlatformUtils::isAndroid()
{
    return platform::Current().device->profile == platform::Profile::Android;
}

bool PlatformUtils::isApple()
{
    return platform::Current().device->profile == platform::Profile::Apple;
}

AspectRatio PlatformUtils::GetAspectRatio()
{
    constexpr float TOLERANCE = 0.01f;
    constexpr std::pair<float, AspectRatio> SHAPES[] = {
        {1.77f, AspectRatio::RATIO_9_16}, {1.66f, AspectRatio::RATIO_3_5}, {1.33f, AspectRatio::RATIO_3_4},
        {1.5f, AspectRatio::RATIO_2_3},   {1.6f, AspectRatio::RATIO_5_8},
    };
    for (const auto& [heightOverWidth, shape] : SHAPES) {
        // The camera's aspect is inverted to height over width: 1080 by 1920 gives 1.778, which is
        // within 0.01 of 1.77.
        if (std::abs(1 / Camera::Aspect() - heightOverWidth) < TOLERANCE) {
            return shape;
        }
    }
    return AspectRatio::RATIO_2_2;
}

float PerAspectRatio::Current() const
{
    // The order must follow the values of AspectRatio, because the enumerator is the index.
    const float figures[] = {ratio9To16, ratio3To5, ratio3To4, ratio2To3, ratio5To8, other};
    return figures[static_cast<int>(PlatformUtils::GetAspectRatio())];
}
