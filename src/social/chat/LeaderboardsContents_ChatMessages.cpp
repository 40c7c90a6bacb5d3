#include "social/chat/LeaderboardsContents_ChatMessages.h"

#include "core/SortingOrder.h"
#include "core/audio/AudioManager.h"
#include "core/kit/LineEntry.h"
#include "core/util/Log.h"
#include "core/util/PlatformUtils.h"
#include "menu/pager/MenuModule.h"
#include "online/backend/API.h"
#include "online/packets/LanguageUtils.h"
#include "player/PlayerData.h"
#include "social/common/SocialParts.h"
#include "social/common/Toast.h"

#include <algorithm>

namespace {

namespace LanguageUtils = Backend::LanguageUtils;

constexpr float MESSAGE_HEIGHT = 80;
constexpr int KEYBOARD_LIMIT = 80;
constexpr int TOO_MANY_REQUESTS = 429;

/// Only the server's rate limit asks the player to slow down; a server out of reach is a lost connection.
std::string_view ComplaintAbout(const Backend::API::Failure& failure)
{
    if (failure.unreachable || failure.code == Backend::StatusCode::SERVER_OFFLINE) {
        return Toast::NO_INTERNET;
    }
    if (failure.httpStatus == TOO_MANY_REQUESTS) {
        return "You send too many messages. Please wait.";
    }
    return Toast::TRY_AGAIN_LATER;
}

std::string_view StatusName(const Wire::DataPacket& reply)
{
    return reply.statusCode ? reply.statusCode->displayName : "none";
}

/// Whether someone else has written since the message last seen: the player has read what they wrote themselves.
bool HasUnread(const std::vector<Wire::ChatMessage>& newestLast, std::string_view lastSeenID)
{
    const auto isSeen = [lastSeenID](const Wire::ChatMessage& message) {
        return message.messageID.Str() == lastSeenID;
    };
    // Back from the newest, to the one last seen or to one that someone else wrote.
    const auto found = std::find_if(newestLast.rbegin(), newestLast.rend(),
                                    [&](const Wire::ChatMessage& message) { return isSeen(message) || !message.mine; });
    return found != newestLast.rend() && !isSeen(*found);
}

} // namespace

void LeaderboardsContents_ChatMessages::LoadMessages(bool force)
{
    if (BeginLoad(force)) {
        Backend::API::GetChatMessages(WhileAlive(this, [this](const auto& reply) { OnMessagesReceived(reply); }));
    }
}

void LeaderboardsContents_ChatMessages::SendMessage(const std::string& typed)
{
    storedMessage = typed;
    const std::string text = LanguageUtils::ConvertEmojis(typed);
    if (const auto complaint = LanguageUtils::ValidateChatMessage(text)) {
        Toast::Show(*complaint, MESSAGE_HEIGHT);
        return;
    }
    Logs::Debug("Sending chat message: {}", text);
    const Wire::ChatMessage message{.message = text, .emojiOnly = LanguageUtils::IsEmojiOnly(text)};
    const auto onReply = [this, message, typed](const Wire::DataPacket& reply) {
        ToggleSending(false);
        Logs::Debug("Message sent {}", StatusName(reply));
        if (!reply.Succeeded()) {
            Toast::Show(Toast::TRY_AGAIN_LATER, MESSAGE_HEIGHT);
            return;
        }
        // Unless another text has been typed meanwhile.
        if (storedMessage == typed) {
            storedMessage.clear();
        }
        AppendMessage(message);
    };
    const auto onError = [this](const Backend::API::Failure& failure) {
        ToggleSending(false);
        Logs::Debug("Message error: {}", failure.code.value);
        Toast::Show(ComplaintAbout(failure), MESSAGE_HEIGHT);
    };
    ToggleSending(true);
    Backend::API::SendChatMessage(message, WhileAlive(this, onReply), WhileAlive(this, onError));
}

void LeaderboardsContents_ChatMessages::ScrollToBottom()
{
    list->ScrollToEnd();
}

void LeaderboardsContents_ChatMessages::SetLoading(bool loading)
{
    LeaderboardsContents::SetLoading(loading);
    sendMessageButton->SetActive(!loading);
}

void LeaderboardsContents_ChatMessages::Build()
{
    // The keyboard covers the menu's tabs and the button, so the newest message stays in view above it.
    auto& box = *GetNode().Get<ui::LayoutBox>();
    box.padding.bottom = kit::LineEntry::HEIGHT - MenuModule::TAB_BAR_HEIGHT;
    MountList(List::Element(12).Bind(list));
    list->padding.bottom = 12;
    ui::Mount(GetNode(), WriteButton().Dock(ui::Anchor::Bottom, {0, SocialParts::PAGE_FOOT + 10}));
    ui::Mount(GetNode(), kit::LineEntry::Element(KEYBOARD_LIMIT, LanguageUtils::EMOJI)
                             .Dock(ui::Anchor::Bottom, {0, -MenuModule::TAB_BAR_HEIGHT})
                             .SortingOrder(SortingOrder::MENU + 1)
                             .Bind(keyboard));
    keyboard->onDone.Subscribe(this, [this](const std::string& text) {
        Logs::Debug("Keyboard message: {}", text);
        SendMessage(text);
    });
}

ui::Element LeaderboardsContents_ChatMessages::WriteButton()
{
    const ui::Element label = ui::Row({kit::Icon("icons/chat", 72), kit::ButtonLabel("Write", Tone::Green, 64)});
    return kit::ButtonOf({ui::Stack({
                             label.Gap(18).Bind(chatMessageSendText),
                             kit::Spinner(84).Hidden().Bind(chatMessageSendLoading),
                         })})
        .Name("Write")
        .Size(520, 150)
        .OnClick(this, &LeaderboardsContents_ChatMessages::OpenKeyboardClicked)
        .Bind(sendMessageButton);
}

void LeaderboardsContents_ChatMessages::OpenKeyboardClicked()
{
    if (PlatformUtils::isWindows()) {
        SendMessage("test message");
    } else {
        keyboard->Open(storedMessage);
    }
}

void LeaderboardsContents_ChatMessages::OnMessagesReceived(const Wire::ChatMessageList& reply)
{
    Logs::Debug("RESP: {}", StatusName(reply));
    PlayerData& player = *PlayerData::Instance;
    if (!reply.Succeeded() || !player.IsInTeam()) {
        return;
    }
    if (!reply.list.empty()) {
        onLoaded.Raise(HasUnread(reply.list, player.LastTeamMessageId()));
        player.SetLastTeamMessageId(reply.list.back().messageID.Str());
    }
    Fill(reply.list);
    ScrollToBottom();
}

void LeaderboardsContents_ChatMessages::AppendMessage(Wire::ChatMessage message)
{
    message.mine = true;
    message.nickname = LanguageUtils::ME_STRING;
    message.timeText = LanguageUtils::NOW_STRING;
    HideNoResults();
    list->Append(std::move(message));
    list->ScrollTo(list->MaxOffset(), 0.5);
    AudioManager::Instance->Play(FxType::UI_POP_2);
}

void LeaderboardsContents_ChatMessages::ToggleSending(bool sending)
{
    chatMessageSendLoading->SetActive(sending);
    chatMessageSendText->SetActive(!sending);
}
