/*
 * Moves the backend's clock to the edges of a competition's rounds, worked out from its schedule.
 */
#include "support/server/TestBackend.h"

void TestBackend::FinishRound(server::Competition competition)
{
    const server::Schedule& schedule = Settings().Of(competition).schedule;
    // Once the round has ended, its end lies in the past, and `max` keeps the clock from going
    // back.
    SetTime(std::max(Now(), schedule.LatestStart(Now()) + schedule.lasts));
}

void TestBackend::StartNextRound(server::Competition competition)
{
    const server::Schedule& schedule = Settings().Of(competition).schedule;
    SetTime(schedule.LatestStart(Now()) + schedule.every);
}
