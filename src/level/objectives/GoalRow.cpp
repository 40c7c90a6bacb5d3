#include "level/objectives/GoalRow.h"

#include "core/assets/GlobalAssets.h"
#include "core/kit/Kit.h"
#include "engine/scene/Node.h"

namespace {

/// The share of the width that stays free at each side, by the number of objectives.
constexpr float SIDE_MARGINS[] = {0, 0, 0.2f, 0.1f, 0};

ui::Element Goal(const GameObjective& objective, float size)
{
    const Sprite picture = GlobalAssets::GetObjectiveIcon(objective.type);
    if (objective.count > 0) {
        return kit::Counted(picture, std::to_string(objective.count), size);
    }
    return ui::Stack({kit::Icon(picture, size), kit::Icon("icons/tick", size * 0.6f).Pin({0.85f, 0.2f})});
}

} // namespace

ui::Element GoalRow::Area(float height)
{
    return kit::Inset({}).Height(height).Name("GoalRow");
}

void GoalRow::Fill(Node& area, std::span<const GameObjective> objectives)
{
    const auto count = static_cast<float>(objectives.size());
    // The margins and the pitch follow the well's own width, which differs between the dialogs.
    const float pitch = area.Size().x * (1 - 2 * SIDE_MARGINS[objectives.size()]) / count;
    const float size = std::min(area.Size().y * 0.68f, pitch * 0.72f);
    float x = pitch * (1 - count) / 2;
    for (const GameObjective& objective : objectives) {
        ui::Mount(area, Goal(objective, size).Name(NameOf(objective.type)).At(x, 4));
        x += pitch;
    }
}
