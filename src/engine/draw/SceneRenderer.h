#pragma once

#include <memory>

class Node;
namespace platform {
class Renderer;
}

/// Sorts and batches everything visible under a node, and hands it to the host's renderer.
class SceneRenderer {
public:
    struct Statistics {
        int drawCalls = 0;
        int vertices = 0;
    };

    explicit SceneRenderer(platform::Renderer& renderer);
    ~SceneRenderer();

    /// Builds the draw list. It allocates nothing once its buffers have grown.
    void Prepare(Node& top);
    /// Draws the prepared list as one frame.
    void Present();
    Statistics LastFrame() const;

private:
    struct State;
    std::unique_ptr<State> state;
};
