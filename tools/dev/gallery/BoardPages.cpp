/*
 * Registers gallery pictures of the playing board. Each drawing in PAGES becomes a page that
 * drafts a level from it, starts that level and lets half a second pass before the picture.
 */
#include "gallery/Gallery.h"

namespace {

const Save PLAYER = Save().AtLevel(260).WithCoins(1250).WithTutorialsSeen().WithPowers(2);

GalleryPage BoardPage(const std::string& state, const Drawing& rows)
{
    // The drawing is captured by copy: the page keeps this function and runs it long after the
    // rows passed to BoardPage are gone.
    const auto show = [rows](Game& game) {
        game.DraftLevel(rows, {.colors = "bgryp", .properties = {{"color", "RED"}, {"count", "25"}}});
        game.StartLevel();
        game.Advance(0.5);
    };
    return {"GameBoard-" + state, show, PLAYER};
}

// clang-format off
const GalleryPages PAGES{
    BoardPage("notches", {"** *** **",
                          "** ******",
                          " ****-***",
                          "**** O** ",
                          "*R*****  ",
                          "  *##****",
                          "** ..* **",
                          "****** **",
                          " ** **  *"}),
    BoardPage("large", {"*********",
                        "rrrrr*ggg",
                        "*bbbb*ggg",
                        "*bbb**ggg",
                        "cc*****nn",
                        "cc*@@**nn",
                        "***@@**tt"}),
};
// clang-format on

} // namespace
