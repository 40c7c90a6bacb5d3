/*
 * Turns the chosen drawings into sprites in two stages. The first runs in sequence and works out
 * names, sizes, slices and blur from each drawing's root, adding a second, blurred sprite where
 * the root has a data-blur. The second resolves and renders the drawings in parallel, through the
 * cache, and fills in the PNG data.
 */
#include "baker/pictures/Sprite.h"

#include "baker/common/BakeError.h"
#include "baker/common/Parallel.h"
#include "baker/common/Text.h"
#include "baker/pictures/Image.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace baker {

namespace {

constexpr double BLURRED_SCALE = 0.25;

double PositiveAttribute(const Element& root, const std::string& attribute, double fallback)
{
    // The fallback is not checked, so 0 can stand for a missing data-blur although a written 0 is
    // refused.
    if (!root.attributes.contains(attribute)) {
        return fallback;
    }
    const double value = ParseNumber(root.Get(attribute));
    if (!(value > 0)) {
        throw std::runtime_error(attribute + " must be above 0");
    }
    return value;
}

std::vector<double> SliceOf(const Element& root, Size size)
{
    std::vector<double> slice;
    std::ranges::transform(Split(root.Get("data-slice")), std::back_inserter(slice), ParseNumber);
    // The count is tested first, because the later tests index the borders. On a 100 by 60
    // picture, 20 10 30 10 passes: 50 across and 20 down.
    if (!slice.empty() && (slice.size() != 4 || std::ranges::min(slice) < 0 || slice[0] + slice[2] > size.width ||
                           slice[1] + slice[3] > size.height)) {
        throw std::runtime_error("data-slice must be four borders that fit inside the picture");
    }
    return slice;
}

Sprite Describe(const std::string& name, const Element& root, double blur)
{
    const Size size = SizeOf(root);
    const double wanted = blur > 0 ? BLURRED_SCALE : PositiveAttribute(root, "data-scale", 1);
    // Shrinks whatever would not fit a page with its margins: 3000 by 1500 units at scale 1
    // becomes 2044 by 1022 pixels.
    const double scale = std::min(wanted, (PAGE_SIDE - 2 * SPRITE_MARGIN) / std::max(size.width, size.height));
    const auto pixels = [&](double units) { return std::max(1, static_cast<int>(std::lround(units * scale))); };
    return {name, size, SliceOf(root, size), blur, pixels(size.width), pixels(size.height)};
}

std::string Render(const Sprite& sprite, Element root, Cache& cache)
{
    // Rounding to whole pixels must not leave a clear strip along one side.
    root.attributes["preserveAspectRatio"] = "none";
    // Element drops namespace declarations, and librsvg needs this one to recognise the drawing.
    root.attributes["xmlns"] = "http://www.w3.org/2000/svg";
    const std::string svg = root.ToXml();
    // The key must name everything that affects the pixels; the slice does not, so it is left out.
    return cache.Get(fmt::format("sprite {} {} {} {}", sprite.width, sprite.height, sprite.blur, svg), [&] {
        Image image = Image::FromSvg(svg, sprite.width, sprite.height);
        if (sprite.blur > 0) {
            // Converts the deviation from units to pixels: 8 units on a picture 400 wide, drawn
            // 100 wide, is 2 pixels.
            image.Blur(sprite.blur * sprite.width / sprite.size.width);
        }
        // Must follow the blur, which would reset the colour of clear pixels that have no visible
        // neighbour in reach.
        image.BleedColours();
        return image.ToPng();
    });
}

} // namespace

std::vector<Sprite> RenderSprites(const ArtLibrary& library, const std::vector<std::string>& prefixes, Cache& cache)
{
    std::vector<Sprite> sprites;
    std::vector<const Drawing*> drawings;
    // Named references, not a structured binding: lambdas may not capture a binding in clang before 16.
    for (const auto& entry : library.Drawings()) {
        const std::string& name = entry.first;
        const Drawing& drawing = entry.second;
        // An empty list of prefixes selects nothing, while an empty prefix selects everything.
        if (std::ranges::none_of(prefixes, [&](const std::string& prefix) { return name.starts_with(prefix); })) {
            continue;
        }
        Blaming(drawing.file, [&] {
            sprites.push_back(Describe(name, drawing.root, 0));
            if (const double blur = PositiveAttribute(drawing.root, "data-blur", 0); blur > 0) {
                sprites.push_back(Describe(name + "_blurred", drawing.root, blur));
            }
        });
        // Fills the one or two new places, so that both lists share their indices.
        drawings.resize(sprites.size(), &drawing);
    }

    // The list has stopped growing by now, so each task can write to its own element.
    InParallel(sprites.size(), [&](size_t index) {
        const Drawing& drawing = *drawings[index];
        Blaming(drawing.file, [&] { sprites[index].png = Render(sprites[index], library.Resolve(drawing), cache); });
    });
    return sprites;
}

} // namespace baker
