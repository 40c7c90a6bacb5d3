/*
 * Puts a tone's frame behind an element and swaps that tone later. `Toned` leaves a small
 * component on the element that remembers family and tone, and `SetTone` finds it again to build
 * the new sprite name.
 */
#include "core/kit/Toned.h"

#include "core/kit/Kit.h"

namespace kit {
namespace {

class TonedFrame final : public Component {
public:
    TonedFrame(const char* family, Tone tone) : family(family), tone(tone) {}

    const char* family;
    Tone tone;
};

} // namespace

Element Toned(const Element& element, const char* family, Tone tone)
{
    return element.Background(FrameOf(family, tone)).With<TonedFrame>(family, tone);
}

void SetTone(Node& part, Tone tone)
{
    const Ref<TonedFrame> frame = part.GetInChildren<TonedFrame>();
    // `exchange` stores the new tone and yields the old one, whose lip colour is needed to
    // recognise the letters below.
    const Color oldLip = ShadesOf(std::exchange(frame->tone, tone)).lip;
    frame->GetNode().Get<Image>()->sprite = FrameOf(frame->family, tone);
    part.Visit([&](Node& node) {
        // Letters with another outline, such as ink, keep their colours.
        if (auto* text = node.Get<Text>(); text && text->style.outlineColor == oldLip) {
            text->style.outlineColor = text->style.dropColor = ShadesOf(tone).lip;
        }
    });
}

} // namespace kit
