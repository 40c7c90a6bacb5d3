#pragma once

#include "online/sheets/Sheet.h"

/// Counts down in place of a video. It answers yes at the end, and no when it is closed before.
class VideoSheet : public QuestionSheet {
public:
    VideoSheet(double seconds, OnAnswer onClosed) : QuestionSheet(std::move(onClosed)), seconds(seconds) {}

private:
    ui::Element Layout() override;
    void OnCreated() override { StartRoutine(Play()); }
    Routine Play();

    double seconds;
    Ref<Slider> progress;
    Ref<Text> countdown;
};
