/*
 * Tests drawing, picture decoding, the letterbox and the SDL window without a real screen. The
 * drawing tests render into an offscreen picture and read single pixels back. The window tests
 * push raw SDL events into SDL's queue and compare what the window's poll makes of them.
 */
#include "platform/FatalError.h"
#include "platform/Log.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/desktop/SdlWindow.h"
#include "platform/headless/HeadlessHost.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>
#include <csignal>
#include <fstream>

namespace platform {
namespace {

using testing::ElementsAre;
using testing::Field;

constexpr Rgba WHITE{255, 255, 255};

// Each test gets a fresh renderer on a window 20 wide and 40 tall. The window is declared first,
// so it is still there when the renderer is destroyed.
class Drawing : public testing::Test {
protected:
    // Draws a square from the top left corner with the whole texture stretched over it. The same 0
    // to 1 pair gives a corner's place, once multiplied by the side, and its texture coordinates.
    // The corners run round the square, so triangles 0 1 2 and 0 2 3 share its diagonal.
    void Quad(TextureId texture, float side, Rgba tint, Blend blend = Blend::Alpha, std::optional<PixelRect> clip = {})
    {
        const auto corner = [&](float u, float v) {
            return Vertex{u * side, v * side, tint.r, tint.g, tint.b, tint.a, u, v};
        };
        const std::array corners{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
        renderer->Draw(texture, blend, clip, corners, std::array{0, 1, 2, 0, 2, 3});
    }

    /// The red at a pixel.
    int At(int x, int y)
    {
        // Rows are stored from the top without gaps: in a picture 20 wide, (5, 5) is pixel 105. A
        // point past the end throws instead of reading stray memory.
        const Image image = renderer->ReadPixels();
        return image.pixels.at((y * image.width + x) * Image::BYTES_PER_PIXEL);
    }

    HeadlessWindow window{{20, 40}};
    std::unique_ptr<Renderer> renderer = MakeOffscreenRenderer(window);
};

TEST_F(Drawing, BlendsAndClipsFromTheTopLeft)
{
    renderer->BeginFrame({100, 0, 0});
    // Half covered, 100 and 200 mix to 150. Added, 200 at half strength brings 100 to 200. The
    // window is taller than the square, so a clip measured from the bottom would miss the square
    // altogether.
    Quad(TextureId::None, 20, {200, 0, 0, 128}, Blend::Alpha, PixelRect{0, 0, 10, 10});
    Quad(TextureId::None, 20, {200, 0, 0, 128}, Blend::Additive, PixelRect{10, 0, 10, 10});
    // An empty clip must draw nothing. Taken for no clip at all, it would paint every pixel
    // checked below white.
    Quad(TextureId::None, 20, WHITE, Blend::Alpha, PixelRect{5, 5, 0, 0});
    renderer->EndFrame();
    EXPECT_NEAR(At(5, 5), 150, 2);
    EXPECT_NEAR(At(15, 5), 200, 2);
    EXPECT_EQ(At(5, 15), 100);
}

TEST_F(Drawing, LeavesNoDarkFringeBesideTransparentPixels)
{
    const TextureId edge = renderer->CreateTexture(2, 1, {});
    // Only the left pixel becomes white, and the right one stays transparent.
    renderer->UpdateTexture(edge, {0, 0, 1, 1}, Image::Filled({1, 1}, WHITE).pixels);
    renderer->BeginFrame(WHITE);
    Quad(edge, 20, WHITE);
    // Column 10 lies where the two pixels mix about evenly. If the transparent one lent its black,
    // half grey at half cover over white would come to about 191.
    EXPECT_GE(At(10, 5), 254);
}

TEST_F(Drawing, AveragesFineDetailWhenDrawnSmall)
{
    // Every fourth column is white, and plain filtering at a quarter of the size would miss them all.
    Image stripes = Image::Filled({64, 64}, {});
    // Only the red byte is set, which is the one that At reads. The width of 64 is a multiple of
    // 4, so the stripes line up from row to row.
    for (std::size_t red = 0; red < stripes.pixels.size(); red += 4 * Image::BYTES_PER_PIXEL) {
        stripes.pixels[red] = 255;
    }
    const TemporaryFolder folder;
    ASSERT_TRUE(SavePng(stripes, folder.Path() / "stripes.png"));
    const TextureId texture = renderer->LoadTexture(folder.Path() / "stripes.png");
    renderer->BeginFrame({});
    Quad(texture, 16, WHITE);
    // One column in four at 255 averages 63.75.
    EXPECT_NEAR(At(8, 8), 64, 3);
}

TEST_F(Drawing, DrawsPicturesOfOddAndThinShapesSmall)
{
    // A smaller copy of the wrong size would leave the texture unusable, and it would draw black.
    const TemporaryFolder folder;
    // Halved and rounded down, 9 by 3 goes to 4 by 1 and then 2 by 1, so one side reaches 1 before
    // the other.
    for (const Size shape : {Size{5, 1}, Size{1, 7}, Size{9, 3}}) {
        const auto file = folder.Path() / fmt::format("{}x{}.png", shape.width, shape.height);
        ASSERT_TRUE(SavePng(Image::Filled(shape, {200, 0, 0}), file));
        const TextureId texture = renderer->LoadTexture(file);
        renderer->BeginFrame({});
        Quad(texture, 4, WHITE);
        EXPECT_NEAR(At(1, 1), 200, 2) << file;
    }
}

TEST_F(Drawing, LeavesAPictureDamagedPastItsHeaderBlankAndSaysSo)
{
    const TemporaryFolder folder;
    const std::string png = EncodePng(Image::Filled({8, 8}, WHITE));
    // Keeps the header, the name of the pixel data chunk and four bytes of that data. The size can
    // still be read, but the pixels cannot.
    std::ofstream(folder.Path() / "damaged.png", std::ios::binary) << png.substr(0, png.find("IDAT") + 8);
    std::string log;
    const LogSink previous = SetLogSink([&log](LogLevel, std::string_view line) { log += line; });
    EXPECT_EQ(renderer->LoadTexture(folder.Path() / "missing.png"), TextureId::None);
    const TextureId damaged = renderer->LoadTexture(folder.Path() / "damaged.png");
    EXPECT_EQ(renderer->TextureSize(damaged), (Size{8, 8}));
    renderer->BeginFrame({});
    Quad(damaged, 20, WHITE);
    // The sink writes to a local string, so it must be replaced before the test returns. It stays
    // until after the draw to catch a message from either the load or the draw.
    SetLogSink(previous);
    EXPECT_EQ(At(5, 5), 0);
    EXPECT_THAT(log, testing::HasSubstr("damaged.png"));
}

TEST(Image, RefusesWhatIsDamagedOrTooLarge)
{
    const Image image = Image::Filled({30, 20}, {1, 2, 3, 4});
    const std::string png = EncodePng(image);
    EXPECT_EQ(DecodeImage(png, 30).value().pixels, image.pixels);
    // The limit applies to the longer side, as the height of 20 alone would pass.
    EXPECT_FALSE(DecodeImage(png, 29));
    EXPECT_FALSE(DecodeImage(png.substr(0, png.size() / 2)));
    EXPECT_FALSE(DecodeImage({}));
}

TEST(Letterbox, IsNeverTallerThanItsShape)
{
    // At a width of 500 the full shape needs 888.9 rows, so the height is the limit up to 888 and
    // the width from 889 on. At 888, rounding up would stick out by one row.
    for (int height = 400; height < 1200; ++height) {
        const PixelRect rect = Letterbox({1080, 1920}, {500, height});
        EXPECT_LE(rect.height, height);
        EXPECT_NEAR(static_cast<double>(rect.height) / rect.width, 1.77, 0.01) << height;
    }
}

TEST(DesktopHost, SaysSoWhenThereIsNoDisplay)
{
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        unsetenv(variable);
    }
    // A driver chosen through a hint would still count after the variables are gone.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    const TemporaryFolder home;
    EXPECT_THAT([&] { DesktopHost host({.home = home.Path()}); },
                testing::ThrowsMessage<FatalError>(testing::HasSubstr("no display")));
}

// Opens a real SDL window of 200 by 400 on SDL's offscreen driver. The drivers are chosen before
// the host is built, because SDL reads them when it starts. The home folder is declared before the
// host and so outlives it.
class DesktopWindow : public testing::Test {
protected:
    DesktopWindow()
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "none", 1);
        signal(SIGHUP, SIG_DFL); // The tests themselves may run under nohup.
        host = std::make_unique<DesktopHost>(LaunchOptions{.size = {200, 400}, .home = home.Path()});
        // Takes away the events of the window's own opening, so that each test sees only what it
        // causes.
        host->window->PollEvents();
    }

    // Queues the events in order and returns what one poll makes of them. The list is taken by
    // value because SDL wants a pointer it may write through. An empty list just polls.
    std::vector<Event> Deliver(std::vector<SDL_Event> events)
    {
        for (SDL_Event& event : events) {
            SDL_PushEvent(&event);
        }
        return host->window->PollEvents();
    }

    static SDL_Event Press(int x, int y)
    {
        return {
            .button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = x, .y = y}};
    }

    // SDL gives finger positions as fractions of the window from 0 to 1, unlike the pixels of a
    // mouse press.
    static SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 7)
    {
        return {.tfinger = {.type = type, .touchId = device, .fingerId = finger, .x = x, .y = y}};
    }

    /// "down 1 at 50,150" for a press of finger 1 at that point of the surface.
    static std::vector<std::string> Described(const std::vector<Event>& events)
    {
        std::vector<std::string> described;
        for (const Event& event : events) {
            // Whatever is neither a press nor a release reads as a move, so an unexpected event
            // still shows up in the comparison.
            const char* type = event.type == EventType::PointerDown ? "down"
                               : event.type == EventType::PointerUp ? "up"
                                                                    : "move";
            described.push_back(
                fmt::format("{} {} at {},{}", type, event.finger, std::lround(event.x), std::lround(event.y)));
        }
        return described;
    }

    static SDL_Event Change(Uint8 change) { return {.window = {.type = SDL_WINDOWEVENT, .event = change}}; }

    TemporaryFolder home;
    std::unique_ptr<DesktopHost> host;
};

TEST_F(DesktopWindow, MapsThePointerThroughTheLetterboxAndTheRenderSize)
{
    SDL_SetWindowSize(&dynamic_cast<SdlWindow&>(*host->window).Handle(), 600, 400);
    host->window->SetRenderSize({100, 200});
    // In a window of 600 by 400 the picture is 200 wide, with bars of 200 on both sides. The press
    // at 100 is on a bar and is dropped. The one at 250 is 50 into the picture, which is 25 at
    // half size, and 100 from the top becomes 200 - 50 = 150, since y counts upwards.
    const auto events = Deliver({Press(100, 100), Press(250, 100)});
    EXPECT_EQ(host->window->DisplaySize(), (Size{200, 400}));
    ASSERT_EQ(events.size(), 1U);
    EXPECT_NEAR(events[0].x, 25, 0.5);
    EXPECT_NEAR(events[0].y, 150, 0.5);
}

TEST_F(DesktopWindow, MapsFingersThroughTheLetterboxAndLetsEachActOnce)
{
    SDL_SetWindowSize(&dynamic_cast<SdlWindow&>(*host->window).Handle(), 600, 400);
    host->window->SetRenderSize({100, 200});
    SDL_Event mouseMadeByTouch = Press(300, 100);
    mouseMadeByTouch.button.which = SDL_TOUCH_MOUSEID;
    // SDL can report one touch as a finger and again as a mouse press, or a mouse press as a
    // finger too. Both copies are dropped, or one tap would act twice.
    const auto events = Deliver({
        Finger(SDL_FINGERDOWN, 11, 0.5F, 0.25F),
        mouseMadeByTouch,
        // One on the bars is not followed.
        Finger(SDL_FINGERDOWN, 12, 0.1F, 0.5F),
        Finger(SDL_FINGERMOTION, 12, 0.5F, 0.5F),
        Finger(SDL_FINGERUP, 12, 0.5F, 0.5F),
        Finger(SDL_FINGERDOWN, 13, 0.6F, 0.5F),
        Finger(SDL_FINGERMOTION, 11, 0.55F, 0.25F),
        Finger(SDL_FINGERUP, 11, 0.55F, 0.25F),
        Finger(SDL_FINGERDOWN, 14, 0.5F, 0.5F),
        Finger(SDL_FINGERDOWN, 1, 0.5F, 0.5F, SDL_MOUSE_TOUCHID),
        // A press of a finger that is down already means that its release was lost.
        Finger(SDL_FINGERDOWN, 13, 0.6F, 0.75F),
    });
    // Fingers get the lowest free number, not SDL's id: 14 takes over 1 once 11 has let go. Finger
    // 12 began on a bar, so its later moves inside the picture count for nothing. The second press
    // of 13 first yields the missing release, at the new position.
    EXPECT_THAT(Described(events),
                ElementsAre("down 1 at 50,150", "down 2 at 80,100", "move 1 at 65,150", "up 1 at 65,150",
                            "down 1 at 50,100", "up 2 at 80,50", "down 2 at 80,50"));
}

TEST_F(DesktopWindow, StaysHiddenUntilItsFirstFrameIsDrawn)
{
    // Asks SDL anew at each call, as the flag changes while the test runs.
    const auto hidden = [this] {
        return (SDL_GetWindowFlags(&dynamic_cast<SdlWindow&>(*host->window).Handle()) & SDL_WINDOW_HIDDEN) != 0;
    };
    EXPECT_TRUE(hidden());
    host->renderer->BeginFrame(WHITE);
    Deliver({});
    EXPECT_TRUE(hidden());
    host->renderer->EndFrame();
    EXPECT_FALSE(hidden());
}

TEST_F(DesktopWindow, PausesWhileMinimisedAndCanStillQuit)
{
    // Matches a list of exactly one event, so an extra or repeated one fails too.
    const auto only = [](EventType type) { return ElementsAre(Field(&Event::type, type)); };
    EXPECT_THAT(Deliver({Change(SDL_WINDOWEVENT_MINIMIZED)}), only(EventType::Pause));
    EXPECT_THAT(Deliver({Change(SDL_WINDOWEVENT_RESTORED)}), only(EventType::Resume));
    EXPECT_THAT(Deliver({Change(SDL_WINDOWEVENT_MINIMIZED)}), only(EventType::Pause));
    for (const int signal : {SIGTERM, SIGHUP}) {
        // Left to its default action, either signal would end the test program here. The window is
        // still minimised, so quitting must not wait for it to be restored.
        raise(signal);
        EXPECT_THAT(Deliver({}), only(EventType::Quit));
    }
}

} // namespace
} // namespace platform
