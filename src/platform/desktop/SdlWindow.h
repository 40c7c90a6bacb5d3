#pragma once

#include "platform/Image.h"
#include "platform/Window.h"
#include "platform/desktop/Sdl.h"

#include <chrono>
#include <map>
#include <utility>

namespace platform {

/// A resizable desktop window that shows the surface letterboxed.
class SdlWindow final : public Window {
public:
    /// Beside the picture, and behind it until the first frame is shown.
    static constexpr Rgba BAR_COLOUR{0x14, 0x0c, 0x30};

    /// Opens at this size, or at the largest of its shape that the display has room for. Throws FatalError.
    explicit SdlWindow(Size shape);

    SDL_Window& Handle() const { return *handle; }

    Size DisplaySize() const override { return {picture.width, picture.height}; }
    void SetFrameRateCap(int framesPerSecond) override { frameRateCap = framesPerSecond; }
    void SetTitle(const std::string& title) override { SDL_SetWindowTitle(handle.get(), title.c_str()); }
    void SetIcon(const Image& icon) override;
    std::string Clipboard() const override;
    void SetClipboard(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
    void StartTextInput() override { SDL_StartTextInput(); }
    void StopTextInput() override { SDL_StopTextInput(); }
    std::vector<Event> PollEvents() override;

    /// Where the surface is shown, in the window's pixels.
    const PixelRect& Picture() const { return picture; }

private:
    void Measure();
    void SleepOutFrame();
    void NoticeWaking();
    void SetPaused(bool pause);
    void Translate(const SDL_Event& event);
    void TranslateWindowEvent(const SDL_WindowEvent& event);
    void TranslateButton(const SDL_MouseButtonEvent& event);
    void TranslateFinger(const SDL_TouchFingerEvent& event);
    void TranslateKeyEvent(const SDL_KeyboardEvent& event);

    /// A position in the window's pixels, from the top left.
    struct Pixel {
        float x, y;
    };
    Pixel PixelOf(int pointX, int pointY) const;
    bool IsOnPicture(Pixel pixel) const;
    Event& AddPointerEvent(EventType type, Pixel pixel);

    SdlSubsystem video;
    SdlWindowPointer handle;
    Size shape;
    PixelRect picture;
    /// The whole window's.
    Size pixels;
    /// Above 1 on a dense display, where pointer positions are coarser than pixels.
    float pixelsPerPoint = 1;
    int frameRateCap = 60;
    std::chrono::steady_clock::time_point nextFrame;
    double secondsAsleep;
    bool paused = false;
    std::vector<Event> events;
    /// The numbers given to the fingers on the screen, by device and SDL's number.
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers;
};

} // namespace platform
