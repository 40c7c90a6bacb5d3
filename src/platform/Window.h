#pragma once

#include "platform/Event.h"
#include "platform/Geometry.h"

#include <string>
#include <vector>

namespace platform {

struct Image;

/// The surface that the game is shown on, and the input that arrives through it.
class Window {
public:
    virtual ~Window() = default;

    /// The letterboxed area in real pixels. It keeps its shape, and changes only during PollEvents.
    virtual Size DisplaySize() const = 0;
    /// What the game draws to and pointer events are measured in: the display's size, unless the game chose another.
    Size SurfaceSize() const { return renderSize.width > 0 && renderSize.height > 0 ? renderSize : DisplaySize(); }
    /// Draws at this size from the next frame on, stretched over the display. An empty size follows the display.
    void SetRenderSize(Size size) { renderSize = size; }

    /// Frames a second that PollEvents paces the game to; 0 for no limit.
    virtual void SetFrameRateCap(int framesPerSecond) = 0;
    virtual void SetTitle(const std::string& title) = 0;
    virtual void SetIcon(const Image& icon) = 0;

    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    /// Text events arrive only between these two calls.
    virtual void StartTextInput() = 0;
    virtual void StopTextInput() = 0;

    /// Everything since the last call, in order. Call it once a frame: it sleeps out the rest of the frame, and once
    /// it has reported a pause it waits up to a quarter of a second for the next event.
    virtual std::vector<Event> PollEvents() = 0;

private:
    Size renderSize;
};

} // namespace platform
