#pragma once

namespace server {

/// The numbers are stored.
enum class Competition { StarClash = 0, FriendlyFun = 1, TeamChest = 2, HeavenTrial = 3 };

} // namespace server
