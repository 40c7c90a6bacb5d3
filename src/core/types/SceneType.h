#pragma once

/// The boot scene counts as `GAME`, like any scene but the other two.
enum class SceneType {
    INITIAL,
    MENU,
    GAME,
};
