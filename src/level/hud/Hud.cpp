#include "level/hud/Hud.h"

#include "core/assets/GlobalAssets.h"
#include "core/kit/Theme.h"
#include "engine/input/Collider.h"
#include "engine/scene/Camera.h"

namespace {

/// On the shortest screen the interface only just clears a full board; taller ones let it move in from the edges.
float EdgeRoom()
{
    constexpr float SHORTEST_CANVAS = 1440;
    return std::clamp((Camera::CanvasSize().y - SHORTEST_CANVAS) * 0.06f, 0.0f, 60.0f);
}

} // namespace

ui::Element Hud::TopPanel(ui::Element title, float x, Vec2 size, Tone tone)
{
    return ui::Stack({title.Width(size.x - 30).Pin({0.5f, 1}, {0, -8})})
        .Background(kit::FrameOf("frame", tone))
        .Size(size.x, size.y)
        .Dock({0.5f, 1}, {x, -46 - EdgeRoom()});
}

ui::Element Hud::PanelTitle(std::string text)
{
    return kit::Label(std::move(text), 52);
}

ui::Element Hud::BottomTile(float x, float size, Tone tone)
{
    return ui::Stack()
        .Background(kit::FrameOf("tile", tone))
        .Size(size)
        .With<Collider>()
        .Pin({0.5f, 0}, {x, 102 + EdgeRoom()});
}

void Hud::Lift(Node& part, bool lifted)
{
    part.sortingOrder = lifted ? std::optional{GlobalAssets::UI_GAME_PARTICLES_SORTING_ORDER} : std::nullopt;
}
