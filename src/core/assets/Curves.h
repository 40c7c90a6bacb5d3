/*
 * Names the motion curves that animations share, in two groups: those that travel from start to
 * target, and those that leave rest and come back. They are objects built at start-up, so the
 * static initialiser of another source file can't count on them being ready. `GetEaseCurve` picks
 * from the first group by type, and answers `linear` for a type outside its table.
 */
#pragma once

#include "core/types/EaseType.h"
#include "engine/time/Curve.h"

namespace GlobalAssets {

// From 0 to 1.
extern const Curve linear;
extern const Curve easeSpawn;
extern const Curve easeInBoardDrop;
extern const Curve easeDrop;
// Lands sooner than `easeDrop`, at 0.7 of the time instead of 0.75, and hops back by 7% instead of
// 3%.
extern const Curve easeDropHigh;
extern const Curve easeInsideBoard;
extern const Curve easeInsideBoardTest;
extern const Curve easeIconScale;
extern const Curve easeInOutBack;
extern const Curve easeInOutBackHigh;
extern const Curve easeShuffleMove;
extern const Curve easeOutSine;
extern const Curve objectScalerAnimationCurve;
extern const Curve objectiveIconMove;
extern const Curve blockObjectiveIconMove;
extern const Curve easeBoardIconMove;
extern const Curve easeMovesComboSpawn;
extern const Curve easeBowlingBall;
extern const Curve easeCoinMove;
extern const Curve uiShowBounceEase;
extern const Curve dialogWrappersScaleEase;
extern const Curve rewardEase1;
extern const Curve rewardEase2;

// From 0 back to 0, for a change of "relative +1" that returns to rest.
extern const Curve buttonXEase;
// Opposite in sign to `buttonXEase`, so one axis shrinks while the other grows.
extern const Curve buttonYEase;
extern const Curve CURVE_BUTTON_X_EASE_LIGHT;
extern const Curve CURVE_BUTTON_Y_EASE_LIGHT;
extern const Curve buttonAnimationEndCurve;
extern const Curve warpXEase;
extern const Curve warpYEase;
extern const Curve floatingAnimationXEase;
extern const Curve floatingAnimationYEase;
extern const Curve shakeRotationAnimationCurve;
extern const Curve eventIconMoveCurve;
extern const Curve eventIconScaleCurve;
extern const Curve chestButtonAnimationCurve;
extern const Curve chestButtonGlowAnimationCurve;
extern const Curve teamHeartPopScaleCurve;
extern const Curve highscoreLocalEntryScaleCurve;
extern const Curve highscoreLocalEntryScaleCurve2;

/// Each is at rest by 0.99, where the motion components stop.
const Curve& GetEaseCurve(EaseType type);

} // namespace GlobalAssets
