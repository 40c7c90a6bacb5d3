#pragma once

#include "core/kit/Kit.h"
#include "social/common/Wire.h"

/// One message of the chat in its bubble, which is as high as its words need. Only the sixteen emoji tags of a
/// player's message are obeyed; names and notices are drawn as they are.
class TeamChatUIEntry : public Component {
public:
    enum class Kind { OWN_WORDS, OWN_EMOJI, OTHER_WORDS, OTHER_EMOJI, INFORMATION };

    static Kind KindOf(const Wire::ChatMessage& message);
    static float HeightOf(const Wire::ChatMessage& message, float width);

    explicit TeamChatUIEntry(Kind kind) : kind(kind) {}

    void Fill(const Wire::ChatMessage& message);

private:
    void Build() override;
    ui::Element Speech(const ui::Element& words);

    Kind kind;
    Ref<Text> nickText;
    Ref<Text> messageText;
    Ref<Text> timeText;
};
