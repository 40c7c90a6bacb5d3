#pragma once

/// The menu's pages, from left to right.
enum class MenuModuleType { SHOP, LIVES, PLAY, TEAM, LEADERBOARDS };

inline constexpr int MENU_MODULE_COUNT = static_cast<int>(MenuModuleType::LEADERBOARDS) + 1;
