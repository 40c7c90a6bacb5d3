#pragma once

#include "engine/ui/Element.h"
#include "level/data/GameObjective.h"

/// A level's objectives side by side, as the dialogs show them.
namespace GoalRow {

/// An empty well, to be filled once the level is known.
ui::Element Area(float height = 210);
/// Each objective has the number that is still to collect, or a tick.
void Fill(Node& area, std::span<const GameObjective> objectives);

} // namespace GoalRow
