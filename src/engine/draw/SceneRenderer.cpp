/*
 * Walks the node tree into a flat list of graphics, sorts it into painting order and has the
 * Painter turn it into batches, which Present sends to the renderer. Each node passes its order,
 * depth, alpha and clip down by value, so siblings do not affect one another. Prepare rebuilds the
 * list from nothing, and Present draws whatever the last Prepare left.
 */
#include "engine/draw/SceneRenderer.h"

#include "engine/draw/Painter.h"
#include "engine/scene/Camera.h"
#include "engine/text/GlyphCache.h"

#include <tuple>

namespace {

constexpr platform::Rgba BACKGROUND{0, 0, 0, 255};

/// What a node hands down to its subtree.
struct Inheritance {
    int sortingOrder = 0;
    float depth = 0;
    float alpha = 1;
    Rect clip;
};

struct Item {
    Graphic* graphic;
    Inheritance inherited;
    std::size_t treeOrder;

    bool operator<(const Item& other) const
    {
        // Depth is compared the other way round, so of two items with equal sorting order the one
        // at depth 5 is painted before the one at depth 2, which ends on top. Tree order is
        // unique, so the result does not hang on std::sort being stable.
        return std::tie(inherited.sortingOrder, other.inherited.depth, treeOrder) <
               std::tie(other.inherited.sortingOrder, inherited.depth, other.treeOrder);
    }
};

Affine WorldToSurface()
{
    const Vec2 screen = Camera::ScreenSize();
    const Vec2 scale = screen / Camera::WorldSize();
    // The world's origin lands in the middle of the screen and y turns over. With 1920 by 1080
    // pixels for 16 by 9 units, (1, 1) goes to (1080, 420).
    return {{scale.x, 0}, {0, -scale.y}, screen * 0.5f};
}

} // namespace

struct SceneRenderer::State {
    explicit State(platform::Renderer& renderer) : renderer(renderer), painter(renderer, list) {}

    void Collect(const Node& node, Inheritance inherited);

    platform::Renderer& renderer;
    DrawList list;
    Painter painter;
    Affine worldToSurface;
    std::vector<Item> items;
    Statistics statistics;
};

void SceneRenderer::State::Collect(const Node& node, Inheritance inherited)
{
    if (!node.IsActive() || node.alpha <= 0) {
        return;
    }
    if (node.clips) {
        // Intersecting means a nested clip can narrow its parent's but not widen it.
        inherited.clip = inherited.clip.Intersection(worldToSurface.Bounds(node.WorldRect()));
        if (inherited.clip.Size().x <= 0 || inherited.clip.Size().y <= 0) {
            return;
        }
    }
    // A node's own sorting order replaces the inherited one, while depths add up and alphas
    // multiply: 0.5 under 0.5 gives 0.25.
    inherited.sortingOrder = node.sortingOrder.value_or(inherited.sortingOrder);
    inherited.depth += node.depth;
    inherited.alpha *= std::min(node.alpha, 1.0f);

    for (const auto& component : node.Components()) {
        if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->IsEnabled()) {
            // Numbered as found, parents before children, so on a tie a child is painted over its
            // parent.
            items.push_back({graphic, inherited, items.size()});
        }
    }
    for (const auto& child : node.Children()) {
        Collect(*child, inherited);
    }
}

SceneRenderer::SceneRenderer(platform::Renderer& renderer) : state(std::make_unique<State>(renderer)) {}

// Defined here because unique_ptr needs the complete State to destroy it.
SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::Prepare(Node& top)
{
    state->list.Clear(state->renderer.MixesBlends());
    state->items.clear();
    state->worldToSurface = WorldToSurface();
    GlyphCache::Current().BeginFrame();

    state->Collect(top, {.clip = {{}, Camera::ScreenSize()}});
    std::sort(state->items.begin(), state->items.end());
    for (const Item& item : state->items) {
        state->painter.Paint(*item.graphic, state->worldToSurface, item.inherited.clip, item.inherited.alpha);
    }
}

void SceneRenderer::Present()
{
    state->statistics = {};
    state->renderer.BeginFrame(BACKGROUND);
    for (const DrawList::Batch& batch : state->list.Batches()) {
        const auto texture = batch.texture ? batch.texture->Id() : platform::TextureId::None;
        state->renderer.Draw(texture, batch.blend, std::nullopt, batch.mesh.vertices, batch.mesh.indices);
        ++state->statistics.drawCalls;
        state->statistics.vertices += static_cast<int>(batch.mesh.vertices.size());
    }
    state->renderer.EndFrame();
}

SceneRenderer::Statistics SceneRenderer::LastFrame() const
{
    return state->statistics;
}
