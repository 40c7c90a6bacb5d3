/*
 * Stands in for a window by storing what it is told and returning it on request. Events come
 * solely from Push and leave in that order at the next PollEvents, which empties the list.
 */
#pragma once

#include "platform/Window.h"

#include <utility>

namespace platform {

/// A surface that nobody sees, whose events are pushed by the program. It never sleeps.
class HeadlessWindow final : public Window {
public:
    explicit HeadlessWindow(Size size) : size(size) {}

    Size DisplaySize() const override { return size; }
    // Only remembered, for FrameRateCap to report; PollEvents returns at once whatever the cap.
    void SetFrameRateCap(int framesPerSecond) override { frameRateCap = framesPerSecond; }
    void SetTitle(const std::string&) override {}
    void SetIcon(const Image&) override {}
    std::string Clipboard() const override { return clipboard; }
    void SetClipboard(const std::string& text) override { clipboard = text; }
    void StartTextInput() override { takesText = true; }
    void StopTextInput() override { takesText = false; }
    std::vector<Event> PollEvents() override { return std::exchange(events, {}); }

    void Push(Event event) { events.push_back(std::move(event)); }
    // Adds no event; the new size shows at the next DisplaySize.
    void Resize(Size newSize) { size = newSize; }
    int FrameRateCap() const { return frameRateCap; }
    bool TakesText() const { return takesText; }

private:
    Size size;
    int frameRateCap = 0;
    bool takesText = false;
    std::string clipboard;
    std::vector<Event> events;
};

} // namespace platform
