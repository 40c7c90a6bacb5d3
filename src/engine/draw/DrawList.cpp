/*
 * Gathers meshes into as few draw calls as it can without changing the picture. `Add` asks
 * `FindBatch` for a call to join and falls back on `StartBatch`, then appends the mesh and records
 * its rectangle for later overlap tests. `Clear` must come before each new frame; it sets the
 * blend mode that `Add` follows and leaves the batches' storage for reuse.
 */
#include "engine/draw/DrawList.h"

void Mesh::Append(const Mesh& other)
{
    const int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const int index : other.indices) {
        // Indices count from their own mesh's first vertex: after 4 existing vertices, index 2
        // becomes 6.
        indices.push_back(base + index);
    }
}

void Mesh::Clear()
{
    vertices.clear();
    indices.clear();
}

bool DrawList::Batch::Overlaps(const Rect& area) const
{
    // The latest pieces are the likeliest neighbours.
    return bounds.Overlaps(area) &&
           std::any_of(pieces.rbegin(), pieces.rend(), [&](const Rect& piece) { return piece.Overlaps(area); });
}

void DrawList::Clear(bool mixes)
{
    // Lets go of the textures and empties the meshes, which `StartBatch` relies on when it reuses
    // an entry.
    for (Batch& batch : batches) {
        batch.texture.reset();
        batch.mesh.Clear();
        batch.pieces.clear();
    }
    used = 0;
    mixesBlends = mixes;
}

void DrawList::Add(Texture* texture, platform::Blend blend, const Mesh& mesh, const Rect& bounds)
{
    const bool adds = blend == platform::Blend::Additive;
    const platform::Blend call = mixesBlends ? platform::Blend::Alpha : blend;
    Batch* found = FindBatch(texture, call, adds, bounds);
    Batch& batch = found ? *found : StartBatch(texture, call, bounds);
    const std::size_t first = batch.mesh.vertices.size();
    batch.mesh.Append(mesh);
    if (mixesBlends && adds) {
        // Only the vertices just appended are marked; earlier ones in the call may be
        // alpha-blended.
        for (std::size_t i = first; i < batch.mesh.vertices.size(); ++i) {
            batch.mesh.vertices[i].adds = true;
        }
    }
    // One alpha-blended mesh makes the whole call a barrier that light can no longer pass freely.
    batch.onlyAdds = batch.onlyAdds && adds;
    batch.pieces.push_back(bounds);
    batch.bounds = {glm::min(batch.bounds.min, bounds.min), glm::max(batch.bounds.max, bounds.max)};
}

// Walks back from the newest call, and each match replaces the last, so the result is the earliest
// one within reach. Null means that a new call is needed.
DrawList::Batch* DrawList::FindBatch(const Texture* texture, platform::Blend blend, bool adds, const Rect& bounds)
{
    const auto matches = [&](const Batch& batch) { return batch.texture.get() == texture && batch.blend == blend; };
    // Light adds up the same in any order.
    const auto commutes = [&](const Batch& batch) { return adds && batch.onlyAdds; };

    auto batch = batches.begin() + static_cast<std::ptrdiff_t>(used);
    // Nothing before the first match can help, so the walk ends there; with no match at all it
    // never starts.
    const auto earliest = std::find_if(batches.begin(), batch, matches);
    Batch* found = nullptr;
    while (batch != earliest) {
        --batch;
        if (matches(*batch)) {
            found = &*batch;
        }
        // The mesh may join a call that it overlaps, since it is drawn after the pieces there, but
        // may not go past it. With calls A, B, A, an overlap with B leaves the second A as the
        // result.
        if (batch != earliest && !commutes(*batch) && batch->Overlaps(bounds)) {
            break;
        }
    }
    return found;
}

DrawList::Batch& DrawList::StartBatch(Texture* texture, platform::Blend blend, const Rect& bounds)
{
    if (used == batches.size()) {
        // May move the other batches, so references to them do not outlast this call.
        batches.emplace_back();
    }
    Batch& batch = batches[used++];
    // The texture must already be owned by a shared_ptr, or this throws. Null stands for no
    // texture and matches other untextured meshes.
    batch.texture = texture ? texture->shared_from_this() : nullptr;
    batch.blend = blend;
    // Replaces the reused entry's old bounds, which `Add` would otherwise extend.
    batch.bounds = bounds;
    batch.onlyAdds = true;
    return batch;
}
