#pragma once

#include <string_view>

/// The floating texts with which the social screens answer.
namespace Toast {

inline constexpr std::string_view TRY_AGAIN = "There was an error. Please try again";
inline constexpr std::string_view TRY_AGAIN_LATER = "There was an error. Please try again later";
inline constexpr std::string_view LIVES_FULL = "Your lives are full!";
inline constexpr std::string_view NO_INTERNET = "There is no internet connection. Please try again";

/// `height` is in percent of the screen, from the bottom.
void Show(std::string_view message, float height = 50);
/// Whether the backend can be reached. When it cannot, the player is told so.
bool CheckOnline();

} // namespace Toast
