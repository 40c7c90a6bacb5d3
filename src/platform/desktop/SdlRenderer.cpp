#include "platform/desktop/SdlRenderer.h"

#include "platform/FatalError.h"
#include "platform/Log.h"
#include "platform/desktop/SdlWindow.h"
#include "platform/desktop/X11.h"

#include <SDL_opengl.h>
#include <fmt/format.h>

#include <algorithm>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace platform {
namespace {

constexpr int OPAQUE = 255;
/// Smaller copies would mix neighbouring sprites of an atlas.
constexpr int SMALLEST_MIPMAP = 2;
/// Moves to a smaller copy only once that would hardly be enlarged, which keeps sprites crisp.
constexpr float MIPMAP_BIAS = -0.4F;
/// A frame that the driver has not drawn by then never will be, so waiting longer would only hang the game.
constexpr GLuint64 LONGEST_FRAME_NANOSECONDS = 1'000'000'000;
/// Pictures are megabytes each, and come and go with scenes.
constexpr int PICTURE_SIZED_BYTES = 1 << 20;
/// The most bytes of pictures decoded at once, ahead of their upload; past it, the oldest are uploaded first.
constexpr std::size_t DECODING_BYTES = std::size_t{32} << 20U;

/// Gives blocks the size of a picture mappings of their own, so that one freed goes back to the system at once. The
/// allocator would otherwise learn to keep them in its heap, where each freed one leaves a hole that the next, of
/// another size, may not fit, and the heap grows with every change of scene.
void KeepPicturesOutOfTheHeap()
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, PICTURE_SIZED_BYTES);
#endif
}

SDL_Rect ToSdl(PixelRect rect)
{
    return {rect.x, rect.y, rect.width, rect.height};
}

template <typename Function>
Function* GlFunction(const char* name)
{
    return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

void Clear(SDL_Renderer* renderer, Rgba colour)
{
    SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, OPAQUE);
    SDL_RenderClear(renderer);
}

/// Half the size, rounded down but never below one pixel, each pixel the mean of the two by two it covers.
Image Halved(const Image& picture)
{
    constexpr int BYTES = Image::BYTES_PER_PIXEL;
    Image half{std::max(picture.width / 2, 1), std::max(picture.height / 2, 1)};
    half.pixels.resize(static_cast<std::size_t>(half.width) * half.height * BYTES);
    const int right = std::min(picture.width - 1, 1) * BYTES;
    const int below = std::min(picture.height - 1, 1) * picture.width * BYTES;
    std::uint8_t* to = half.pixels.data();
    for (int y = 0; y < half.height; ++y) {
        const std::uint8_t* row = picture.pixels.data() + static_cast<std::ptrdiff_t>(2 * y) * picture.width * BYTES;
        for (int x = 0; x < half.width; ++x) {
            const std::uint8_t* from = row + static_cast<std::ptrdiff_t>(2 * x) * BYTES;
            for (int channel = 0; channel < BYTES; ++channel, ++from, ++to) {
                *to = static_cast<std::uint8_t>((from[0] + from[right] + from[below] + from[below + right] + 2) / 4);
            }
        }
    }
    return half;
}

/// Weighs each colour by its alpha, where the pixels are.
void Premultiply(int width, int height, std::span<std::uint8_t> rgba)
{
    // SDL offers this for ARGB alone, but all that matters is that alpha is the same byte.
    static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN);
    const int pitch = width * Image::BYTES_PER_PIXEL;
    SDL_PremultiplyAlpha(width, height, SDL_PIXELFORMAT_ARGB8888, rgba.data(), pitch, SDL_PIXELFORMAT_ARGB8888,
                         rgba.data(), pitch);
}

} // namespace

SdlRenderer::SdlRenderer(const Window& window, const SdlWindow* screen) : window(window), screen(screen)
{
    KeepPicturesOutOfTheHeap();
    if (screen == nullptr) {
        hiddenWindow.reset(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN));
    }
    SDL_Window* target = screen != nullptr ? &screen->Handle() : hiddenWindow.get();
    const Uint32 vsync = screen != nullptr ? SDL_RENDERER_PRESENTVSYNC : 0;
    renderer.reset(SDL_CreateRenderer(target, -1, SDL_RENDERER_TARGETTEXTURE | vsync));
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer.get(), &info) != 0) {
        throw FatalError(fmt::format("Cannot draw ({}). Install a graphics driver, such as Mesa.", SDL_GetError()));
    }
    openGl = std::string_view(info.name) == "opengl";
    if (openGl) {
        fences = {GlFunction<GLsync(GLenum, GLbitfield)>("glFenceSync"),
                  GlFunction<GLenum(GLsync, GLbitfield, GLuint64)>("glClientWaitSync"),
                  GlFunction<void(GLsync)>("glDeleteSync")};
    }
    premultiplied = (info.flags & SDL_RENDERER_SOFTWARE) == 0;
    if (screen != nullptr) {
        // The renderer may have made the window anew. Until its first frame is put on the screen, X would show
        // what lies under it.
        SetWindowBackground(target, SdlWindow::BAR_COLOUR);
    }
}

TextureId SdlRenderer::CreateTexture(int width, int height, std::span<const std::uint8_t> rgba)
{
    TexturePointer texture = MakeTexture({width, height}, SDL_TEXTUREACCESS_STATIC);
    if (!texture) {
        return TextureId::None;
    }
    const TextureId id{++lastId};
    SDL_Texture* const made = textures.emplace(id, std::move(texture)).first->second.get();
    if (rgba.empty()) {
        Blank(made, {width, height});
    } else {
        UpdateTexture(id, {0, 0, width, height}, rgba);
    }
    return id;
}

TextureId SdlRenderer::LoadTexture(const std::filesystem::path& path)
{
    const Size size = ReadImageSize(path);
    TexturePointer texture = size.width > 0 && size.height > 0 && std::max(size.width, size.height) <= MAX_IMAGE_SIDE
                                 ? MakeTexture(size, SDL_TEXTUREACCESS_STATIC)
                                 : nullptr;
    if (!texture) {
        return TextureId::None;
    }
    const TextureId id{++lastId};
    textures.emplace(id, std::move(texture));
    // Pictures are decoded on threads of their own, and go up when they are first drawn: the pictures of a frame are
    // then decoded side by side.
    const std::size_t bytes = static_cast<std::size_t>(size.width) * size.height * Image::BYTES_PER_PIXEL;
    while (!pending.empty() && decodingBytes + bytes > DECODING_BYTES) {
        FinishOldest();
    }
    decodingBytes += bytes;
    pending.push_back(
        {id, path, bytes,
         std::async(std::launch::async, [path, weigh = premultiplied, levels = openGl ? SMALLEST_MIPMAP : 0] {
             return Decode(path, weigh, levels);
         })});
    return id;
}

SdlRenderer::Decoded SdlRenderer::Decode(const std::filesystem::path& path, bool weigh, int levels)
{
    Decoded decoded{.picture = LoadImage(path)};
    if (!decoded.picture) {
        return decoded;
    }
    // The decoded picture is ours, so it is weighed where it lies rather than in a copy.
    Image& picture = *decoded.picture;
    if (weigh) {
        Premultiply(picture.width, picture.height, picture.pixels);
    }
    for (const Image* last = &picture; std::ssize(decoded.smaller) < levels && (last->width > 1 || last->height > 1);
         last = &decoded.smaller.back()) {
        decoded.smaller.push_back(Halved(*last));
    }
    return decoded;
}

void SdlRenderer::FinishOldest()
{
    Pending oldest = std::move(pending.front());
    pending.pop_front();
    decodingBytes -= oldest.bytes;
    const Decoded decoded = oldest.decoded.get();
    SDL_Texture* texture = Find(oldest.texture);
    if (texture == nullptr) {
        return;
    }
    if (!decoded.picture) {
        LogError("Cannot load the picture {}, which stays blank.", oldest.path.string());
        Blank(texture, SizeOf(texture));
    } else if (!openGl || !UploadWithMipmaps(texture, *decoded.picture, decoded.smaller)) {
        Upload(texture, {0, 0, decoded.picture->width, decoded.picture->height}, decoded.picture->pixels.data());
    }
}

void SdlRenderer::FinishAll()
{
    while (!pending.empty()) {
        FinishOldest();
    }
}

bool SdlRenderer::IsPending(TextureId texture) const
{
    return std::ranges::any_of(pending, [texture](const Pending& entry) { return entry.texture == texture; });
}

void SdlRenderer::DestroyTexture(TextureId texture)
{
    if (IsPending(texture)) {
        FinishAll();
    }
    textures.erase(texture);
}

void SdlRenderer::UpdateTexture(TextureId texture, PixelRect region, std::span<const std::uint8_t> rgba)
{
    const int pitch = region.width * Image::BYTES_PER_PIXEL;
    if (region.width <= 0 || region.height <= 0 || rgba.size() < static_cast<std::size_t>(pitch) * region.height) {
        return;
    }
    // Glyphs go up while the pictures of the frame are still being decoded, and need not wait for them.
    if (IsPending(texture)) {
        FinishAll();
    }
    if (!premultiplied) {
        Upload(Find(texture), region, rgba.data());
        return;
    }
    std::vector<std::uint8_t> multiplied(rgba.begin(),
                                         rgba.begin() + static_cast<std::ptrdiff_t>(pitch) * region.height);
    Premultiply(region.width, region.height, multiplied);
    Upload(Find(texture), region, multiplied.data());
}

void SdlRenderer::Upload(SDL_Texture* texture, PixelRect region, const std::uint8_t* rgba)
{
    const SDL_Rect rect = ToSdl(region);
    SDL_UpdateTexture(texture, &rect, rgba, region.width * Image::BYTES_PER_PIXEL);
}

void SdlRenderer::Blank(SDL_Texture* texture, Size size)
{
    // Transparent black is the same premultiplied or not.
    const std::vector<std::uint8_t> transparent(static_cast<std::size_t>(size.width) * size.height *
                                                Image::BYTES_PER_PIXEL);
    Upload(texture, {0, 0, size.width, size.height}, transparent.data());
}

void SdlRenderer::BeginFrame(Rgba clearColour)
{
    FinishAll();
    if (SizeOf(canvas.get()) != window.SurfaceSize()) {
        canvas = MakeTexture(window.SurfaceSize(), SDL_TEXTUREACCESS_TARGET);
    }
    SDL_SetRenderTarget(renderer.get(), canvas.get());
    SDL_RenderSetClipRect(renderer.get(), nullptr);
    Clear(renderer.get(), clearColour);
}

void SdlRenderer::Draw(TextureId texture, Blend blend, const std::optional<PixelRect>& clip,
                       std::span<const Vertex> vertices, std::span<const int> indices)
{
    FinishAll();
    SDL_Texture* source = Find(texture);
    const SDL_Rect clipRect = ToSdl(clip.value_or(PixelRect()));
    const bool clippedAway = clip && SDL_RectEmpty(&clipRect) == SDL_TRUE;
    if (indices.empty() || clippedAway || (source == nullptr && texture != TextureId::None)) {
        return;
    }
    if (source != nullptr) {
        SDL_SetTextureBlendMode(source, BlendMode(blend));
    } else {
        SDL_SetRenderDrawBlendMode(renderer.get(), BlendMode(blend));
    }
    SDL_RenderSetClipRect(renderer.get(), clip ? &clipRect : nullptr);
    converted.resize(vertices.size());
    std::ranges::transform(vertices, converted.begin(), [this](const Vertex& vertex) { return Convert(vertex); });
    SDL_RenderGeometry(renderer.get(), source, converted.data(), static_cast<int>(converted.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void SdlRenderer::EndFrame()
{
    SDL_SetRenderTarget(renderer.get(), nullptr);
    if (screen != nullptr) {
        const SDL_Rect picture = ToSdl(screen->Picture());
        Clear(renderer.get(), SdlWindow::BAR_COLOUR);
        SDL_RenderCopy(renderer.get(), canvas.get(), nullptr, &picture);
        // A window mapped before it has a picture shows whatever lay under it. So it appears with its first frame,
        // once the driver has drawn all of that, and only needs to be put on the screen.
        if (!shown) {
            WaitForDrawing();
            SDL_ShowWindow(&screen->Handle());
            shown = true;
        }
        SDL_RenderPresent(renderer.get());
    }
    KeepUp();
}

void SdlRenderer::WaitForDrawing()
{
    SDL_RenderFlush(renderer.get());
    if (fences.make != nullptr && fences.wait != nullptr && fences.remove != nullptr) {
        GLsync drawn = fences.make(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        fences.wait(drawn, GL_SYNC_FLUSH_COMMANDS_BIT, LONGEST_FRAME_NANOSECONDS);
        fences.remove(drawn);
    }
}

/// Waits until the frame before this one has been drawn. A driver that draws on threads of its own queues frames
/// without limit while nothing shows them, and each queued frame holds all of its work in memory.
void SdlRenderer::KeepUp()
{
    if (fences.make == nullptr || fences.wait == nullptr || fences.remove == nullptr) {
        return;
    }
    SDL_RenderFlush(renderer.get());
    if (GLsync previous = std::exchange(lastFrame, fences.make(GL_SYNC_GPU_COMMANDS_COMPLETE, 0))) {
        fences.wait(previous, GL_SYNC_FLUSH_COMMANDS_BIT, LONGEST_FRAME_NANOSECONDS);
        fences.remove(previous);
    }
}

Image SdlRenderer::ReadPixels()
{
    Image image = Image::Filled(SizeOf(canvas.get()), Rgba());
    if (canvas) {
        SDL_Texture* target = SDL_GetRenderTarget(renderer.get());
        SDL_SetRenderTarget(renderer.get(), canvas.get());
        SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                             image.width * Image::BYTES_PER_PIXEL);
        SDL_SetRenderTarget(renderer.get(), target);
    }
    return image;
}

Size SdlRenderer::SizeOf(SDL_Texture* texture)
{
    Size size;
    if (texture != nullptr) {
        SDL_QueryTexture(texture, nullptr, nullptr, &size.width, &size.height);
    }
    return size;
}

SDL_Texture* SdlRenderer::Find(TextureId texture) const
{
    const auto found = textures.find(texture);
    return found == textures.end() ? nullptr : found->second.get();
}

SdlRenderer::TexturePointer SdlRenderer::MakeTexture(Size size, SDL_TextureAccess access) const
{
    TexturePointer texture(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, access, size.width, size.height));
    if (texture) {
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    }
    return texture;
}

/// SDL has no mipmaps of its own, and without them art drawn at under half its size shimmers. The smaller copies are
/// halved on the CPU, since a software driver takes far longer over it. They go up before the picture itself: a
/// driver that keeps all sizes in one block then makes it once, rather than again with a copy of the picture.
bool SdlRenderer::UploadWithMipmaps(SDL_Texture* texture, const Image& picture, std::span<const Image> smaller) const
{
    auto* setInteger = GlFunction<void(GLenum, GLenum, GLint)>("glTexParameteri");
    auto* setFloat = GlFunction<void(GLenum, GLenum, GLfloat)>("glTexParameterf");
    auto* setStore = GlFunction<void(GLenum, GLint)>("glPixelStorei");
    auto* upload =
        GlFunction<void(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*)>("glTexImage2D");
    SDL_RenderFlush(renderer.get());
    if (setInteger == nullptr || setFloat == nullptr || setStore == nullptr || upload == nullptr ||
        SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) {
        return false;
    }
    setInteger(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(smaller.size()));
    setInteger(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    setFloat(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, MIPMAP_BIAS);
    // SDL leaves its own row length behind after an upload.
    setStore(GL_UNPACK_ROW_LENGTH, 0);
    setStore(GL_UNPACK_ALIGNMENT, Image::BYTES_PER_PIXEL);
    for (auto level = static_cast<int>(smaller.size()); level >= 0; --level) {
        const Image& copy = level == 0 ? picture : smaller[static_cast<std::size_t>(level) - 1];
        upload(GL_TEXTURE_2D, level, GL_RGBA8, copy.width, copy.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               copy.pixels.data());
    }
    SDL_GL_UnbindTexture(texture);
    return true;
}

SDL_BlendMode SdlRenderer::BlendMode(Blend blend) const
{
    if (!premultiplied) {
        return blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    }
    // The canvas keeps its own alpha, and so stays opaque.
    const SDL_BlendFactor behind = blend == Blend::Additive ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, behind, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

SDL_Vertex SdlRenderer::Convert(const Vertex& vertex) const
{
    const int weight = premultiplied ? vertex.a : OPAQUE;
    const auto weigh = [weight](int channel) { return static_cast<Uint8>((channel * weight + OPAQUE / 2) / OPAQUE); };
    // SDL drops the whole batch for one coordinate that rounding has pushed outside the texture.
    // With its colour weighed by its alpha, a corner of no alpha adds its light to what is behind it.
    return {{vertex.x, vertex.y},
            {weigh(vertex.r), weigh(vertex.g), weigh(vertex.b), vertex.adds && premultiplied ? Uint8{0} : vertex.a},
            {std::clamp(vertex.u, 0.0F, 1.0F), std::clamp(vertex.v, 0.0F, 1.0F)}};
}

} // namespace platform
