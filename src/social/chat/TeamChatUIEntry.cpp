#include "social/chat/TeamChatUIEntry.h"

#include "engine/base/Utf8.h"
#include "online/packets/LanguageUtils.h"

namespace {

using Kind = TeamChatUIEntry::Kind;

struct Look {
    /// The row's room on either side of the bubble.
    float left;
    float right;
    float textSize;
};

/// In the order of `Kind`.
constexpr Look LOOKS[] = {{260, 30, 46}, {700, 30, 130}, {30, 330, 46}, {30, 630, 130}, {90, 90, 38}};

constexpr Insets SPEECH_PADDING{36, 20, 36, 32};
constexpr Insets INFORMATION_PADDING{36, 16, 36, 16};
constexpr float NICK_HEIGHT = 52;
constexpr int LONGEST_NICK_OVER_EMOJI = 13;

const Look& LookOf(Kind kind)
{
    return LOOKS[static_cast<std::size_t>(kind)];
}

bool IsOwn(Kind kind)
{
    return kind == Kind::OWN_WORDS || kind == Kind::OWN_EMOJI;
}

/// The same for the text that is shown and for the one that measures it.
void Letter(Text& text, Kind kind)
{
    const bool information = kind == Kind::INFORMATION;
    text.style = information ? kit::LightBody(LookOf(kind).textSize) : kit::Body(LookOf(kind).textSize);
    text.markup = information ? Markup::None : Markup::Emoji;
    text.align = information ? TextAlign::Centre : TextAlign::Left;
    text.wraps = true;
}

std::string NickOf(const Wire::ChatMessage& message, Kind kind)
{
    const std::string& nickname = message.nickname.Str();
    if (IsOwn(kind)) {
        return std::string(Backend::LanguageUtils::ME_STRING);
    }
    if (kind == Kind::OTHER_EMOJI && utf8::Length(nickname) > LONGEST_NICK_OVER_EMOJI) {
        return utf8::Truncate(nickname, LONGEST_NICK_OVER_EMOJI - 1) + "...";
    }
    return nickname;
}

} // namespace

Kind TeamChatUIEntry::KindOf(const Wire::ChatMessage& message)
{
    switch (message.messageType) {
    case Wire::ChatMessageType::MESSAGE: break;
    // Whoever asks for a life is named, like a message of theirs; the plea is never a lone emoji.
    case Wire::ChatMessageType::LIVES_REQUEST: return message.mine ? Kind::OWN_WORDS : Kind::OTHER_WORDS;
    // Also a type that a newer server may add.
    default: return Kind::INFORMATION;
    }
    // The flag is the sender's word, and must not blow up a whole text.
    if (message.emojiOnly && Backend::LanguageUtils::IsEmojiOnly(message.message.Str())) {
        return message.mine ? Kind::OWN_EMOJI : Kind::OTHER_EMOJI;
    }
    return message.mine ? Kind::OWN_WORDS : Kind::OTHER_WORDS;
}

float TeamChatUIEntry::HeightOf(const Wire::ChatMessage& message, float width)
{
    const Kind kind = KindOf(message);
    const Vec2 frame =
        kind == Kind::INFORMATION ? INFORMATION_PADDING.Total() : SPEECH_PADDING.Total() + Vec2(0, NICK_HEIGHT);
    Text words(message.message.Str());
    Letter(words, kind);
    return frame.y + words.PreferredSize(std::max(width - LookOf(kind).left - LookOf(kind).right - frame.x, 0.0f)).y;
}

void TeamChatUIEntry::Fill(const Wire::ChatMessage& message)
{
    messageText->SetText(message.message.Str());
    if (kind != Kind::INFORMATION) {
        nickText->SetText(NickOf(message, kind));
        timeText->SetText(message.timeText.Str());
    }
}

void TeamChatUIEntry::Build()
{
    const ui::Element words = kit::Paragraph("").Name("Message").Fill().Bind(messageText);
    const ui::Element bubble =
        kind == Kind::INFORMATION ? kit::Plate({words}).Padding(INFORMATION_PADDING) : Speech(words);
    ui::Mount(GetNode(), bubble.Name("Bubble").Fill().Margin({LookOf(kind).left, 0, LookOf(kind).right, 0}));
    Letter(*messageText, kind);
}

ui::Element TeamChatUIEntry::Speech(const ui::Element& words)
{
    const bool own = IsOwn(kind);
    const Color paper = own ? Lerp(kit::ShadesOf(Tone::Green).light, Color::White(), 0.55f) : kit::CREAM;
    TextStyle nickStyle = kit::Engraved(40);
    nickStyle.fill = kit::ShadesOf(own ? Tone::Green : Tone::Orange).lip;
    const ui::Element heading = ui::Row({
        ui::Label("", nickStyle).Name("Nick").Fill().Align(ui::Anchor::Left).Ellipsis().Bind(nickText),
        kit::Note("", 28).Name("Time").Size(130, NICK_HEIGHT).Align(ui::Anchor::Right).Bind(timeText),
    });
    const ui::Element tail = ui::Picture("kit/bubble_tail").Width(44).Tint(paper).Rotate(own ? 90 : -90);
    return kit::Bubble({heading.FillWidth().Height(NICK_HEIGHT), words})
        .Tint(paper)
        .Padding(SPEECH_PADDING)
        .Gap(0)
        .Add(tail.Pin(own ? ui::Anchor::TopRight : ui::Anchor::TopLeft, {own ? 6 : -6, -62}));
}
