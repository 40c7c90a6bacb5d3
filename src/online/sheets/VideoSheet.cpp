#include "online/sheets/VideoSheet.h"

ui::Element VideoSheet::Layout()
{
    const ui::Element screen =
        ui::Stack({kit::Rays(640), ui::Picture("pictures/logo").Width(520)}).FillWidth().Height(440);
    return Window("Test Video", {
                                    kit::Card({screen.Clip()}).FillWidth(),
                                    kit::Bar().FillWidth().Name("Countdown").Bind(progress).Bind(countdown),
                                    kit::Paragraph("A placeholder for a video ad."),
                                    kit::Note("Closing it early pays nothing."),
                                });
}

Routine VideoSheet::Play()
{
    for (double played = 0; played < seconds; played += Time::PreciseDelta()) {
        progress->SetValue(static_cast<float>(played / seconds));
        countdown->SetText(fmt::format("Reward in {}", std::ceil(seconds - played)));
        co_await Wait::NextFrame();
    }
    Answer(true);
}
