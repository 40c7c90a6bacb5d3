/*
 * Creates the renderer's texture on the first Load, from a file or from pixels in memory, and
 * destroys it with the object.
 */
#include "engine/draw/Texture.h"

#include "engine/base/Errors.h"
#include "platform/Host.h"

Texture::~Texture()
{
    // A renderer that has gone took its textures with it.
    if (id != platform::TextureId::None && platform::HasHost() && platform::Current().renderer.get() == loadedBy) {
        loadedBy->DestroyTexture(id);
    }
}

bool Texture::Load(platform::Renderer& renderer)
{
    // Set at the first attempt, even a failed one, so a failure is neither retried nor reported
    // again.
    if (!loadedBy) {
        loadedBy = &renderer;
        id =
            file.empty() ? renderer.CreateTexture(image.width, image.height, image.pixels) : renderer.LoadTexture(file);
        size = renderer.TextureSize(id);
        // The renderer has had the pixels by now, so this copy can go.
        image = {};
        if (id == platform::TextureId::None) {
            Errors::Report(file.empty()
                               ? "Cannot load a picture made at run time"
                               : "Cannot load the picture " + file.string() + ". Build or install the game again.");
        }
    }
    return size.width > 0 && size.height > 0;
}
