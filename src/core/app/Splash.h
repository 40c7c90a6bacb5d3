#pragma once

#include "engine/ui/Element.h"

/// The title picture with the logo, which fills the screen. The boot scene, the first loading screen and the terms of
/// use all show it, so that the start looks like one screen.
ui::Element Splash();
/// The word "Loading" beside a spinner.
ui::Element LoadingLabel();
