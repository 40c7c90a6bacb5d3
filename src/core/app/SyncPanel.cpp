/*
 * Builds the waiting screen in one pass: the kind of account picks a set of colours, and the
 * particles, spinners, lettering and background take theirs from it. It then mounts them as a
 * column that fills the node and catches taps.
 */
#include "core/app/SyncPanel.h"

#include "core/effects/ParticlePresets.h"
#include "core/kit/Kit.h"
#include "core/motion/Decorations.h"
#include "core/motion/ObjectRotator.h"

namespace {

struct Look {
    Color top;
    Color bottom;
    Color spinners;
    Tone lettering;
};

constexpr Look FACEBOOK_LOOK{Color::Hex(0x82eafd), Color::Hex(0x00319c), Color::Hex(0x88e2ff), Tone::Blue};
constexpr Look DEVICE_LOOK{Color::Hex(0xd482fd), Color::Hex(0x46009c), Color::Hex(0xff81e3), Tone::Purple};

} // namespace

void SyncPanel::Build()
{
    // Both looks are constants with static storage, so the reference that the lambdas capture
    // stays valid however late they run.
    const Look& look = fb ? FACEBOOK_LOOK : DEVICE_LOOK;
    const auto spinner = [&look](float size, float speed) {
        return kit::Icon("kit/spinner", size).Tint(look.spinners).With<ObjectRotator>(speed);
    };
    // `Background` is given just the upper colour; this sets the lower one on the same node's
    // Image.
    const auto shade = [&look](Node& node) { node.Get<Image>()->bottomColor = look.bottom; };

    ui::Mount(GetNode(),
              ui::Column({
                             kit::Particles(ParticlePresets::Motes({1080, 1800}, look.spinners)).At(0, 0),
                             kit::Icon("pictures/mascot_thinking", 460).With<FloatingWarpAnimation>(1.6f, 1.6f),
                             kit::Label("Refreshing...").Style(kit::Outlined(104, look.lettering)),
                             kit::LightParagraph("Restoring your progress"),
                             ui::Stack({spinner(190, -300), spinner(110, -480)}),
                         })
                  .Gap(44)
                  .Fill()
                  .Background(Image::Solid(), look.top)
                  .Do(shade)
                  .CatchTaps());
}
