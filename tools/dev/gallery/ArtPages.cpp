/*
 * Makes one gallery page per art folder, showing all its pictures in a grid that fills the canvas.
 * The pages are set up with the globals, but names and sizes are looked up only when a page's
 * callback runs with a game.
 */
#include "engine/scene/Camera.h"
#include "gallery/Gallery.h"

namespace {

/// Every picture of a folder, in cells about as high as `tallness` times their width.
GalleryPage ContactSheet(const std::string& folder, float tallness = 1)
{
    return {"Art-" + folder, [folder, tallness](Game&) {
                const std::vector<std::string> names = Sprite::Names(folder + "/");
                const Vec2 screen = Camera::CanvasSize();
                const auto count = static_cast<float>(names.size());
                // Chosen so that columns times rows cover the count at the wanted shape. 100
                // pictures of tallness 1 on a 1000 by 2000 canvas give the root of 50, so 8
                // columns, 13 rows and cells of 125 by 154.
                const float columns = std::ceil(std::sqrt(count * tallness * screen.x / screen.y));
                const Vec2 cell = screen / Vec2(columns, std::ceil(count / columns));
                const ui::Elements pictures = ui::Repeat(static_cast<int>(names.size()), [&](int index) {
                    return ui::Stack({ui::Picture(names[index]).Fill()}).Size(cell.x, cell.y).Padding(4);
                });
                ShowSheet(ui::Grid(static_cast<int>(columns), pictures));
            }};
}

const GalleryPages pages{
    ContactSheet("backgrounds", 2.2f),
    ContactSheet("board"),
    ContactSheet("emoji"),
    ContactSheet("flags"),
    ContactSheet("fx"),
    ContactSheet("icons"),
    ContactSheet("kit"),
    ContactSheet("pictures"),
    ContactSheet("rigs"),
    ContactSheet("tutorials", 0.5f),
};

} // namespace
