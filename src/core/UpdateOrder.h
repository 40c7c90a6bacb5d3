#pragma once

/// Answers to `Component::UpdateOrder`, for the few components whose place in the frame matters. The rest answer 0.
namespace UpdateOrder {

inline constexpr int SERVICE_SHEET = -50;
inline constexpr int APPLICATION_MANAGER = -40;
inline constexpr int CONTROLS = -30;
inline constexpr int GAME_MANAGER = -20;
inline constexpr int EVENT_MGR = -10;
/// The board lets its locks expire in its late update, ahead of the sounds that this may cause.
inline constexpr int GAME_BOARD = 0;
inline constexpr int AUDIO_MANAGER = 100;

} // namespace UpdateOrder
