#include "core/assets/Curves.h"

#include <iterator>

namespace GlobalAssets {
namespace {

/// Gathers speed as a falling thing does, lands at `landing`, and hops back by `bounce` of the way.
Curve Fall(float landing, float bounce)
{
    constexpr int STEPS = 8;
    constexpr float AT_REST = 0.98f;
    constexpr float STARTING_SPEED = 0.25f;
    std::vector<Curve::Key> keys;
    for (int step = 0; step <= STEPS; ++step) {
        const float share = static_cast<float>(step) / STEPS;
        keys.push_back({landing * share, share * (STARTING_SPEED + (1 - STARTING_SPEED) * share)});
    }
    keys.insert(keys.end(), {{(landing + AT_REST) / 2, 1 - bounce}, {AT_REST, 1}, {1, 1}});
    return Curve::Through(std::move(keys));
}

/// Draws back by `windUp`, then goes past the target by `overshoot`, and settles.
Curve Swing(float windUp, float overshoot)
{
    return Curve::Through({{0, 0}, {0.2f, -windUp}, {0.75f, 1 + overshoot}, {0.98f, 1}, {1, 1}});
}

/// Draws back by `windUp`, then speeds all the way into the target.
Curve Dart(float windUp)
{
    return Curve::Through({{0, 0}, {0.25f, -windUp}, {0.55f, 0.15f}, {0.8f, 0.6f}, {0.98f, 1}, {1, 1}});
}

/// Shoots past the target and rings down onto it.
Curve Spring(float overshoot)
{
    return Curve::Through(
        {{0, 0}, {0.25f, 1 + overshoot}, {0.5f, 1 - overshoot / 3}, {0.75f, 1 + overshoot / 9}, {1, 1}});
}

/// A knock that dies away.
Curve Wobble(float peak)
{
    return Curve::Through({{0, 0}, {0.18f, peak}, {0.45f, -peak / 2}, {0.72f, peak / 5}, {1, 0}});
}

/// One whole wave, which joins itself when it loops.
Curve Wave(float peak)
{
    return Curve::Through({{0, 0}, {0.08f, peak / 2}, {0.25f, peak}, {0.75f, -peak}, {0.92f, -peak / 2}, {1, 0}});
}

Curve Swell(float peak)
{
    return Curve::Through({{0, 0}, {0.5f, peak}, {1, 0}});
}

} // namespace

const Curve linear = Ease::Linear;
const Curve easeSpawn = Fall(0.76f, 0.018f);
const Curve easeInBoardDrop = Fall(0.75f, 0.04f);
const Curve easeDrop = Fall(0.75f, 0.03f);
const Curve easeDropHigh = Fall(0.7f, 0.07f);
const Curve easeInsideBoard = Fall(0.74f, 0.035f);
const Curve easeInsideBoardTest = Fall(0.7f, 0.045f);
const Curve easeIconScale = Ease::OutBack;
const Curve easeInOutBack = Swing(0.1f, 0.06f);
const Curve easeInOutBackHigh = Dart(0.3f);
const Curve easeShuffleMove = Swing(0.03f, 0.03f);
const Curve easeOutSine = Ease::OutSine;
const Curve objectScalerAnimationCurve = Ease::OutBack;
const Curve objectiveIconMove = Dart(0.04f);
const Curve blockObjectiveIconMove = Curve::Through({{0, 0}, {0.35f, 0.2f}, {0.7f, 0.58f}, {0.98f, 1}, {1, 1}});
const Curve easeBoardIconMove = Dart(0.12f);
const Curve easeMovesComboSpawn = Ease::InOutSine;
// The ball keeps pace with its hits, row by row, and lands with its blast.
const Curve easeBowlingBall =
    Curve::Through({{0, 0}, {0.3f, 0.47f}, {0.64f, 0.96f}, {0.67f, 1}, {0.82f, 0.93f}, {0.98f, 1}, {1, 1}});
const Curve easeCoinMove = Dart(0.08f);
const Curve uiShowBounceEase = Spring(0.18f);
const Curve dialogWrappersScaleEase = Spring(0.12f);
const Curve rewardEase1 = Curve::Through({{0, 0}, {0.3f, 0.5f}, {0.65f, 0.88f}, {1, 1}});
const Curve rewardEase2 = Ease::InOutCubic;

const Curve buttonXEase = Wobble(0.16f);
const Curve buttonYEase = Wobble(-0.14f);
const Curve CURVE_BUTTON_X_EASE_LIGHT = Wobble(0.07f);
const Curve CURVE_BUTTON_Y_EASE_LIGHT = Wobble(-0.06f);
const Curve buttonAnimationEndCurve = Wobble(0.1f);
const Curve warpXEase = Wave(0.025f);
const Curve warpYEase = Wave(-0.025f);
const Curve floatingAnimationXEase = Wave(0.04f);
const Curve floatingAnimationYEase = Wave(0.06f);
const Curve shakeRotationAnimationCurve = Wobble(1);
// In interface units: a jump and a smaller one.
const Curve eventIconMoveCurve = Curve::Through({{0, 0}, {0.25f, 42}, {0.55f, 0}, {0.72f, 12}, {0.9f, 0}, {1, 0}});
const Curve eventIconScaleCurve = Wobble(-0.16f);
const Curve chestButtonAnimationCurve = Swell(0.07f);
const Curve chestButtonGlowAnimationCurve = Swell(0.8f);
const Curve teamHeartPopScaleCurve = Wobble(0.3f);
const Curve highscoreLocalEntryScaleCurve = Swell(0.1f);
const Curve highscoreLocalEntryScaleCurve2 = Wobble(-0.06f);

const Curve& GetEaseCurve(EaseType type)
{
    static constexpr const Curve* BY_TYPE[] = {
        &linear,
        &easeSpawn,
        &easeInsideBoardTest,
        &easeDrop,
        &easeDropHigh,
        &easeInOutBack,
        &easeInOutBackHigh,
        &easeShuffleMove,
        &objectiveIconMove,
        &blockObjectiveIconMove,
        &easeBoardIconMove,
        &easeOutSine,
        &easeMovesComboSpawn,
    };
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(BY_TYPE) ? *BY_TYPE[index] : linear;
}

} // namespace GlobalAssets
