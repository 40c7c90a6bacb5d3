#include "server/rules/Chat.h"

#include "online/packets/LanguageUtils.h"
#include "server/rules/Teams.h"
#include "server/rules/Texts.h"

namespace server {
namespace Language = Backend::LanguageUtils;

wire::DataPacket SendMessage(Call& call, const wire::ChatMessage& request)
{
    const std::string& text = request.message.Str();
    Require(!Language::ValidateChatMessage(text) && Language::ConvertEmojis(text) == text &&
            !HasControlCharacters(text));
    if (call.store.chat.CountTowardsRate(call.caller.id, call.now, std::chrono::minutes{1}) >
        call.config.limits.chatMessagesPerMinute) {
        throw TooManyRequests{};
    }
    PostToChat(call, text, wire::ChatMessageType::MESSAGE);
    return {};
}

wire::ChatMessageList Messages(Call& call)
{
    wire::ChatMessageList messages;
    for (const MessageRecord& message : call.store.chat.History(OwnTeamId(call))) {
        messages.list.push_back({
            .messageID = std::to_string(message.id),
            .userID = message.authorUserId,
            .message = message.text,
            .nickname = message.authorNickname,
            .timeText = TimeAgoText(call.now - message.sentAt),
            .messageType = message.type,
            .mine = message.authorUserId == call.caller.userId,
            .emojiOnly = Language::IsEmojiOnly(message.text),
        });
    }
    return messages;
}

void PostToChat(const Call& call, std::string_view text, wire::ChatMessageType type)
{
    const Id teamId = OwnTeamId(call);
    call.store.chat.Add(teamId, call.caller.id, type, text, call.now);
    call.store.chat.KeepNewest(teamId, call.config.limits.chatHistory);
}

} // namespace server
