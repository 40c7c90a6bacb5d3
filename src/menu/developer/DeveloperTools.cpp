/*
 * Passes each cheat straight to the object that owns the value, and the setters log what was set.
 * Apart from the booster type nothing is checked here, so numbers are handed on just as they come.
 */
#include "menu/developer/DeveloperTools.h"

#include "core/util/Log.h"
#include "level/LevelManager.h"
#include "platform/Host.h"
#include "player/PlayerData.h"
#include "player/notifications/Notifications.h"

namespace DeveloperTools {

void SetCoins(int coins)
{
    PlayerData::Instance->SetCoins(coins);
    Logs::Info("Coins set: {}", coins);
}

void SetHealth(int health)
{
    PlayerData::Instance->SetHealth(health);
    Logs::Info("Health set: {}", health);
}

void SetCurrentLevel(int level)
{
    LevelManager::DEV_SetCurrentLevelNumber(level);
    Logs::Info("Level set: {}", level);
}

void SetBoosterCount(int count, int type)
{
    // Casting a number outside the enum would name a booster that does not exist, so it is dropped
    // without a log line.
    if (type >= 0 && type < BOOSTER_TYPE_COUNT) {
        PlayerData::Instance->SetBoosterCount(BoosterType{type}, count);
        Logs::Info("BoosterType set: {} {}", type, count);
    }
}

void ClearPreferences()
{
    platform::Current().preferences->DeleteAll();
}

void ToggleLevelRushDisabled()
{
    PlayerData::DEV_LEVEL_RUSH_DISABLED = !PlayerData::DEV_LEVEL_RUSH_DISABLED;
}

void TestScheduleNotifications()
{
    Notifications::DEV_TEST();
}

} // namespace DeveloperTools
