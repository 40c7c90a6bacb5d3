#pragma once

// TODO: a stand-in until this is built.
namespace Notifications {
inline void Initialize() {}
} // namespace Notifications
