/*
 * Explicit numbers keep each event's value independent of its order.
 */
#pragma once

namespace Backend {

enum class GameEventType { STAR_CLASH = 0, TEST_EVENT = 1 };

} // namespace Backend
