#pragma once

#include "platform/Renderer.h"

#include <memory>

// Internal to the engine.

/// Pixels that reach the renderer when they are first drawn, and leave it with their last owner.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    explicit Texture(std::filesystem::path file) : file(std::move(file)) {}
    /// An image with a size but no pixels starts transparent.
    explicit Texture(platform::Image image) : image(std::move(image)) {}
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// False when it cannot be loaded, which is reported once.
    bool Load(platform::Renderer& renderer);
    /// These are known once it is loaded.
    platform::TextureId Id() const { return id; }
    platform::Size Size() const { return size; }
    /// Empty for pixels made at run time.
    const std::filesystem::path& File() const { return file; }

private:
    std::filesystem::path file;
    platform::Image image;
    platform::Renderer* loadedBy = nullptr;
    platform::TextureId id = platform::TextureId::None;
    platform::Size size;
};
