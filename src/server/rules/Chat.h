#pragma once

#include "server/rules/Call.h"

namespace server {

wire::DataPacket SendMessage(Call& call, const wire::ChatMessage& request);
wire::ChatMessageList Messages(Call& call);

/// Adds a line to the chat of the caller's team.
void PostToChat(const Call& call, std::string_view text,
                wire::ChatMessageType type = wire::ChatMessageType::INFORMATION);

} // namespace server
