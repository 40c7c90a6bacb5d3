#pragma once

#include "social/chat/TeamChatUIEntry.h"
#include "social/leaderboards/LeaderboardsContents.h"

namespace kit {
class LineEntry;
}

/// The team's messages, oldest first, over the button that writes one. It is loaded on request and never polled.
class LeaderboardsContents_ChatMessages : public LeaderboardsContentsOf<Wire::ChatMessage, TeamChatUIEntry> {
public:
    LeaderboardsContents_ChatMessages() : LeaderboardsContentsOf("No messages yet.\nSay hello to your team!") {}

    /// Tells whether another member has written since the load before.
    Event<bool> onLoaded;

    void LoadMessages(bool force);
    /// Takes the text as it was typed. Unless it is sent, the keyboard opens with it again.
    void SendMessage(const std::string& typed);
    void ScrollToBottom();
    /// Loading hides the button as well.
    void SetLoading(bool loading) override;

private:
    void Build() override;
    ui::Element WriteButton();
    void OpenKeyboardClicked();
    void OnMessagesReceived(const Wire::ChatMessageList& reply);
    void AppendMessage(Wire::ChatMessage message);
    void ToggleSending(bool sending);

    Ref<kit::LineEntry> keyboard;
    Ref<Node> sendMessageButton;
    Ref<Node> chatMessageSendLoading;
    Ref<Node> chatMessageSendText;
    /// Typed and not yet sent.
    std::string storedMessage;
};
