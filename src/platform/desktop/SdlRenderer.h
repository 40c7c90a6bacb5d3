#pragma once

#include "platform/Renderer.h"
#include "platform/Window.h"
#include "platform/desktop/Sdl.h"

#include <SDL_opengl.h>

#include <deque>
#include <future>
#include <unordered_map>
#include <vector>

namespace platform {

class SdlWindow;

/// Draws each frame into a canvas of the surface's size, which a real window then shows between its bars.
///
/// Colours are premultiplied by their alpha on the way in, so filtering never pulls dark fringes out of transparent
/// pixels. Only SDL's software renderer, the last resort, cannot blend that way.
class SdlRenderer final : public Renderer {
public:
    /// Draws in `screen`, which it shows with the first frame, or, given none, in a hidden window of its own. Throws
    /// FatalError.
    SdlRenderer(const Window& window, const SdlWindow* screen);

    bool Draws() const override { return true; }

    TextureId CreateTexture(int width, int height, std::span<const std::uint8_t> rgba) override;
    TextureId LoadTexture(const std::filesystem::path& path) override;
    void UpdateTexture(TextureId texture, PixelRect region, std::span<const std::uint8_t> rgba) override;
    void DestroyTexture(TextureId texture) override;
    Size TextureSize(TextureId texture) const override { return SizeOf(Find(texture)); }

    void BeginFrame(Rgba clearColour) override;
    bool MixesBlends() const override { return premultiplied; }
    void Draw(TextureId texture, Blend blend, const std::optional<PixelRect>& clip, std::span<const Vertex> vertices,
              std::span<const int> indices) override;
    void EndFrame() override;
    Image ReadPixels() override;

private:
    using TexturePointer = SdlPointer<SDL_Texture, SDL_DestroyTexture>;

    /// A picture ready for upload, with its smaller copies.
    struct Decoded {
        std::optional<Image> picture;
        std::vector<Image> smaller;
    };

    /// A loaded texture whose picture is still being decoded.
    struct Pending {
        TextureId texture;
        std::filesystem::path path;
        std::size_t bytes;
        std::future<Decoded> decoded;
    };

    /// Runs on a thread of its own.
    static Decoded Decode(const std::filesystem::path& path, bool weigh, int levels);

    static Size SizeOf(SDL_Texture* texture);

    SDL_Texture* Find(TextureId texture) const;
    TexturePointer MakeTexture(Size size, SDL_TextureAccess access) const;
    /// Uploads the oldest pending picture, once it is decoded.
    void FinishOldest();
    void FinishAll();
    void KeepUp();
    /// Until all that was asked of the driver is done.
    void WaitForDrawing();
    bool IsPending(TextureId texture) const;
    bool UploadWithMipmaps(SDL_Texture* texture, const Image& picture, std::span<const Image> smaller) const;
    static void Upload(SDL_Texture* texture, PixelRect region, const std::uint8_t* rgba);
    static void Blank(SDL_Texture* texture, Size size);
    SDL_BlendMode BlendMode(Blend blend) const;
    SDL_Vertex Convert(const Vertex& vertex) const;

    const Window& window;
    const SdlWindow* screen;
    SdlSubsystem video{SDL_INIT_VIDEO};
    SdlWindowPointer hiddenWindow;
    SdlPointer<SDL_Renderer, SDL_DestroyRenderer> renderer;
    bool premultiplied = false;
    bool openGl = false;
    /// The real window stays hidden until it has a frame to show.
    bool shown = false;
    TexturePointer canvas;
    std::unordered_map<TextureId, TexturePointer> textures;
    std::uint32_t lastId = 0;
    std::vector<SDL_Vertex> converted;
    /// OpenGL's, when it has them.
    struct {
        GLsync (*make)(GLenum, GLbitfield) = nullptr;
        GLenum (*wait)(GLsync, GLbitfield, GLuint64) = nullptr;
        void (*remove)(GLsync) = nullptr;
    } fences;
    /// Goes with the context.
    GLsync lastFrame = nullptr;
    /// Oldest first.
    std::deque<Pending> pending;
    std::size_t decodingBytes = 0;
};

} // namespace platform
