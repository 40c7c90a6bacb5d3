/*
 * Plays a countdown in place of a video. OnCreated freezes the game and starts the routine, which
 * updates the rays, the bar and the text each frame and answers yes at the end. Closing the sheet
 * earlier answers no through QuestionSheet.
 */
#include "online/sheets/VideoSheet.h"

#include "engine/time/Freeze.h"

namespace {

constexpr double RAYS_DEGREES_PER_SECOND = -24;

} // namespace

ui::Element VideoSheet::Layout()
{
    const ui::Element screen =
        ui::Stack({kit::Rays(640).Bind(rays), ui::Picture("pictures/logo").Width(520)}).FillWidth().Height(440);
    return Window("Test Video", {
                                    kit::Card({screen.Clip()}).FillWidth(),
                                    kit::Bar().FillWidth().Name("Countdown").Bind(progress).Bind(countdown),
                                    kit::Paragraph("A placeholder for a video ad."),
                                    kit::Note("Closing it early pays nothing."),
                                });
}

void VideoSheet::OnCreated()
{
    // Sits on the sheet's own node, so it goes when the node is destroyed.
    GetNode().Add<Freeze>();
    StartRoutine(Play());
}

Routine VideoSheet::Play()
{
    // Age goes on while the game is frozen, so the countdown does too. A length of 0 skips the
    // loop and answers yes at once.
    for (double played = 0; played < seconds; played = Age()) {
        rays->SetRotation(static_cast<float>(played * RAYS_DEGREES_PER_SECOND));
        progress->SetValue(static_cast<float>(played / seconds));
        // Rounded up, so 4.2 seconds left show as 5 and the text does not reach 0 early.
        countdown->SetText(fmt::format("Reward in {}", std::ceil(seconds - played)));
        co_await Wait::NextFrame();
    }
    Answer(true);
}
