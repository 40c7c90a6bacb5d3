#pragma once

#include "support/Game.h"

/// One picture of the gallery: the real game, started from a save and brought to some screen.
struct GalleryPage {
    /// The screen's class, with "-state" for each further state of it.
    std::string name;
    /// Runs once the menu is at rest, and returns when the screen is ready to be photographed.
    std::function<void(Game&)> show;
    Save save = Save().AtLevel(27).WithCoins(1250);
    /// The gallery sets the size and the drawing itself.
    GameOptions options;
};

/// Each file of pages defines one of these, which adds them to the gallery.
struct GalleryPages {
    GalleryPages(std::initializer_list<GalleryPage> pages);
};

/// Covers the game with something that is no screen of its own.
void ShowSheet(const ui::Element& content);
