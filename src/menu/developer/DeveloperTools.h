#pragma once

/// The cheats of a developer build.
namespace DeveloperTools {

void SetCoins(int coins);
void SetHealth(int health);
void SetCurrentLevel(int level);
/// Takes the number of a `BoosterType`, and ignores one that is none.
void SetBoosterCount(int count, int type);
void ClearPreferences();
void ToggleLevelRushDisabled();
void TestScheduleNotifications();
inline void ToggleDeveloperLogs() {}

} // namespace DeveloperTools
