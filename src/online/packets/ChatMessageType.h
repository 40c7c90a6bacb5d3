/*
 * The codec reads enums as integers, so these values must stay.
 */
#pragma once

namespace Backend::DataStructures {

enum class ChatMessageType { MESSAGE = 0, INFORMATION = 1, LIVES_REQUEST = 2 };

} // namespace Backend::DataStructures
