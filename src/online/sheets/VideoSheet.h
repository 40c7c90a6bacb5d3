#pragma once

#include "online/sheets/Sheet.h"

/// Counts down in place of a video. It answers yes at the end, and no when it is closed before.
/// The game stands still and silent meanwhile, as it would under a real one.
class VideoSheet : public QuestionSheet {
public:
    VideoSheet(double seconds, OnAnswer onClosed) : QuestionSheet(std::move(onClosed)), seconds(seconds) {}

private:
    ui::Element Layout() override;
    void OnCreated() override;
    Routine Play();

    double seconds;
    Ref<Node> rays;
    Ref<Slider> progress;
    Ref<Text> countdown;
};
