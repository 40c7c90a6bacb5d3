#pragma once

/// The colour families of the look. Green is for a screen's main action.
enum class Tone { Blue, Green, Red, Yellow, Purple, Orange, Wood, Night, Grey };
