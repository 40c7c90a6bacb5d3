/*
 * Draws every sprite into a cell of a grid and returns the grid as one PNG. Cell and Label build
 * the SVG for a sprite and its name, and DrawContactSheet renders one small SVG per cell and
 * pastes it into the sheet. The sprites must already hold their PNG data, which is embedded as a
 * data URL.
 */
#include "baker/pictures/ContactSheet.h"

#include "baker/pictures/Image.h"
#include "baker/pictures/SystemPictures.h"

#include <fmt/format.h>

#include <algorithm>

namespace baker {

namespace {

constexpr int SHEET_WIDTH = 1600;
constexpr int GAP = 10;
constexpr int LETTER_WIDTH = 6;
constexpr int LINE_HEIGHT = 11;
constexpr int LABEL_LINES = 2;

/// The end of the sprite's own name, in as many lines as there are.
std::string Label(const Sprite& sprite, int cell)
{
    // With a cell of 160 this is 170 / 6 = 28 letters, so two lines keep the last 56 letters of a
    // longer name.
    const size_t lineLength = (cell + GAP) / LETTER_WIDTH;
    std::string name = Path(sprite.name).filename();
    name.erase(0, name.size() - std::min(name.size(), LABEL_LINES * lineLength));

    std::string svg;
    for (size_t line = 0; line * lineLength < name.size(); ++line) {
        svg += fmt::format(R"(<text x="{}" y="{}" text-anchor="middle" font-family="monospace" font-size="9.5")"
                           R"( fill="#fff"><![CDATA[{}]]></text>)",
                           cell / 2, cell + (line + 1) * LINE_HEIGHT, name.substr(line * lineLength, lineLength));
    }
    return svg;
}

std::string Cell(const Sprite& sprite, int cell)
{
    return fmt::format(
        R"(<rect width="{0}" height="{0}" opacity=".1"/><image width="{0}" height="{0}" href="{1}"/>{2})", cell,
        DataUrl("image/png", sprite.png), Label(sprite, cell));
}

void Desaturate(Image& image)
{
    for (Pixel& pixel : image.pixels) {
        const auto luma = static_cast<uint8_t>(0.299 * pixel[0] + 0.587 * pixel[1] + 0.114 * pixel[2]);
        pixel = {luma, luma, luma, pixel[ALPHA]};
    }
}

} // namespace

std::string DrawContactSheet(const std::vector<Sprite>& sprites, const SheetOptions& options)
{
    // The clamp below needs a count of at least 1.
    if (sprites.empty()) {
        throw std::runtime_error("no sprite has such a name");
    }
    const int count = static_cast<int>(sprites.size());
    const int stepX = options.cell + GAP;
    const int stepY = stepX + LABEL_LINES * LINE_HEIGHT;
    // A step of 170 gives 1600 / 170 = 9 columns; a step wider than the sheet gives 0, which the
    // clamp raises to 1.
    const int columns = std::clamp(options.columns > 0 ? options.columns : SHEET_WIDTH / stepX, 1, count);

    // Each cell is a document of its own, because the XML parser limits the size of one.
    Image sheet(columns * stepX, (count + columns - 1) / columns * stepY);
    // Runs past the last sprite to the end of its row, so that the leftover cells get the
    // background too: 20 sprites in 9 columns make 3 rows and 27 cells.
    for (int index = 0; index < sheet.height / stepY * columns; ++index) {
        const std::string svg = fmt::format(
            R"x(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {0} {1}"><rect width="{0}" height="{1}" fill="{2}"/>)x"
            R"x(<g transform="translate({3} {3})">{4}</g></svg>)x",
            stepX, stepY, options.background, GAP / 2, index < count ? Cell(sprites[index], options.cell) : "");
        sheet.Paste(Image::FromSvg(svg, stepX, stepY), index % columns * stepX, index / columns * stepY, 0);
    }
    if (options.grey) {
        Desaturate(sheet);
    }
    return sheet.ToPng();
}

} // namespace baker
