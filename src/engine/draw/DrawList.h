#pragma once

#include "engine/base/Math.h"
#include "engine/draw/Texture.h"

#include <vector>

// Internal to the engine.

/// Triangles in surface pixels.
struct Mesh {
    std::vector<platform::Vertex> vertices;
    std::vector<int> indices;

    void Append(const Mesh& other);
    void Clear();
};

/// One frame's draw calls. A mesh joins the earliest call with its texture that it can reach without passing
/// anything that it overlaps, so the picture is the same as if every mesh were drawn in turn.
class DrawList {
public:
    struct Batch {
        /// Owned, so that the list stays good whatever becomes of the scene, and a scene load keeps the textures
        /// that both scenes use.
        std::shared_ptr<Texture> texture;
        platform::Blend blend = platform::Blend::Alpha;
        Mesh mesh;
        Rect bounds;
        std::vector<Rect> pieces;
        /// Nothing but light, which adds up the same in any order.
        bool onlyAdds = true;

        bool Overlaps(const Rect& area) const;
    };

    /// Keeps the memory. With `mixesBlends`, light joins the alpha-blended call of its texture.
    void Clear(bool mixesBlends = false);
    void Add(Texture* texture, platform::Blend blend, const Mesh& mesh, const Rect& bounds);
    std::span<const Batch> Batches() const { return {batches.data(), used}; }

private:
    Batch* FindBatch(const Texture* texture, platform::Blend blend, bool adds, const Rect& bounds);
    Batch& StartBatch(Texture* texture, platform::Blend blend, const Rect& bounds);

    std::vector<Batch> batches;
    std::size_t used = 0;
    bool mixesBlends = false;
};
