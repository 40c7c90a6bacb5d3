#pragma once

#include "engine/ui/Element.h"

namespace FBInvitePanel {

/// The buttons that invite friends and share the game, at the two ends of a row of the full width.
ui::Element Element();

} // namespace FBInvitePanel
