/*
 * Rocks a node through a fixed list of angles, one pair of neighbouring stops per phase. Both ways
 * of shaking reset the state through `Start`; after that `Update` either swings, begins the list
 * again or stops. A single shake ends with the list, a timed one when its time is up.
 */
#include "core/motion/ObjectShaker.h"

namespace {

/// The angles between which the phases turn: two whole swings.
constexpr float STOPS[] = {0, 20, 0, -20, 0, 20, 0, -20, 0};
// Nine stops make eight phases, so a single shake takes about 8 × 0.05 = 0.4 seconds.
constexpr int PHASES = std::size(STOPS) - 1;
constexpr float SINGLE_PHASE_TIME = 0.05f;
constexpr float TIMED_PHASE_TIME = 0.1f;

} // namespace

void ObjectShaker::ShakeOnce()
{
    Start(false);
}

void ObjectShaker::ShakeTime(float time, float startDelay)
{
    Start(true);
    timeLeft = time;
    delay = startDelay;
}

void ObjectShaker::StopShaking()
{
    shaking = false;
    ResetRotation();
}

void ObjectShaker::ResetRotation()
{
    turned->SetRotation(0);
}

void ObjectShaker::Start(bool timed)
{
    ResetRotation();
    shaking = true;
    timeShake = timed;
    phase = 0;
    phaseTime = 0;
}

void ObjectShaker::Update()
{
    if (!shaking) {
        return;
    }
    if (timeShake) {
        // Time left starts to fall only once the delay is used up.
        delay -= Time::Delta();
        if (delay > 0) {
            return;
        }
        timeLeft -= Time::Delta();
    }
    // A timed shake may end in mid-swing, which is why stopping also sets the rotation to 0.
    if (timeShake ? timeLeft < 0 : phase == PHASES) {
        StopShaking();
    } else if (phase == PHASES) {
        phase = 0;
    } else {
        Swing();
    }
}

void ObjectShaker::Swing()
{
    phaseTime += Time::Delta();
    const float progress = phaseTime / (timeShake ? TIMED_PHASE_TIME : SINGLE_PHASE_TIME);
    turned->SetRotation(Lerp(STOPS[phase], STOPS[phase + 1], progress));
    if (progress > 0.99f) {
        phaseTime = 0;
        ++phase;
    }
}
