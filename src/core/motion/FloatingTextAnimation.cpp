/*
 * Shows one message at a time on a card that is built once and used again. `Build` makes the card
 * and hides it; `Initialize` fills, places and animates it, and the end of the animation hides it
 * again.
 */
#include "core/motion/FloatingTextAnimation.h"

#include "core/kit/Kit.h"

void FloatingTextAnimation::Initialize(const std::string& message, Vec2 position)
{
    Node& node = GetNode();
    node.SetActive(true);
    text->SetText(message);
    // Laid out after the text is set, so that the card fits the new message.
    ui::Arrange(node);
    node.SetPosition(position);
    node.SetScale(0);
    node.alpha = 1;

    // The old sequence would otherwise go on moving the node and hide it in the middle of the new
    // line.
    sequence.Kill();
    // Full size at 0.2 seconds, risen at 1.7, still until 2.4, gone at 2.9.
    sequence = Timeline()
                   .At(0, Animate(node).Scale(1.0f, 0.2))
                   .At(0.2, Animate(node).MoveY(position.y + RISE, 1.5))
                   .At(2.4, Animate(node).Fade(0, 0.5))
                   .OnComplete([this] { SetActive(false); });
}

void FloatingTextAnimation::Deactivate()
{
    SetActive(false);
}

void FloatingTextAnimation::Build()
{
    constexpr float ROOM = 960;
    Node& node = GetNode();
    node.SetSize({ROOM, ROOM});
    node.catchesTaps = false;
    ui::Mount(node,
              ui::Stack({kit::Card({kit::Label("", 58).Name("Message").Wrap().Bind(text)}).Padding({44, 22, 44, 36})})
                  .Fill());
    SetActive(false);
}
