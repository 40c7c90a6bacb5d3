#include "baker/pictures/Atlas.h"

#include "baker/common/Parallel.h"
#include "baker/pictures/Image.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace baker {

namespace {

// From this many pixels up, sharing a page would make every screen load pictures that it does not show.
constexpr int OWN_PAGE_AREA = 400'000;
/// Illustrations stand one or two to a screen, beside sprites of other folders, so they keep to themselves from a
/// smaller size up: a dialog that shows one would otherwise load a page of all the others.
constexpr int OWN_PAGE_PICTURE_AREA = 250'000;

struct Placement {
    const Sprite* sprite;
    int x;
    int y;
};

/// A page, filled in shelves. Sprites must come tallest first.
struct Page {
    struct Shelf {
        int top;
        int filled;
    };

    bool TryPlace(const Sprite& sprite)
    {
        const int slotWidth = sprite.width + 2 * SPRITE_MARGIN;
        const int slotHeight = sprite.height + 2 * SPRITE_MARGIN;
        auto shelf = std::ranges::find_if(shelves, [&](Shelf each) { return each.filled + slotWidth <= PAGE_SIDE; });
        if (shelf == shelves.end()) {
            if (height + slotHeight > PAGE_SIDE) {
                return false;
            }
            shelf = shelves.insert(shelf, {height, 0});
            height += slotHeight;
        }
        placements.push_back({&sprite, shelf->filled + SPRITE_MARGIN, shelf->top + SPRITE_MARGIN});
        shelf->filled += slotWidth;
        width = std::max(width, shelf->filled);
        return true;
    }

    std::string file;
    int width = 0;
    int height = 0;
    std::vector<Shelf> shelves;
    std::vector<Placement> placements;
};

/// Sprites of one top folder share pages, since they tend to be on screen together.
std::string GroupOf(const Sprite& sprite)
{
    const std::string folder = sprite.name.substr(0, sprite.name.find('/'));
    const int ownPageArea = folder == "pictures" ? OWN_PAGE_PICTURE_AREA : OWN_PAGE_AREA;
    const bool alone = sprite.blur > 0 || sprite.width * sprite.height >= ownPageArea;
    return alone ? sprite.name : folder;
}

std::vector<Page> Pack(const std::vector<Sprite>& sprites)
{
    std::map<std::string, std::vector<const Sprite*>> groups;
    for (const Sprite& sprite : sprites) {
        groups[GroupOf(sprite)].push_back(&sprite);
    }

    std::vector<Page> pages;
    for (auto& [group, members] : groups) {
        std::ranges::stable_sort(members, std::greater(), &Sprite::height);
        const size_t first = pages.size();
        for (const Sprite* sprite : members) {
            size_t index = first;
            do {
                if (index == pages.size()) {
                    pages.push_back({.file = fmt::format("atlas/{}-{}.png", group, index - first)});
                }
            } while (!pages[index++].TryPlace(*sprite));
        }
    }
    return pages;
}

std::string Compose(const Page& page, Cache& cache)
{
    std::string layout = "page";
    for (const auto& [sprite, x, y] : page.placements) {
        layout += fmt::format(" {} {} {}", x, y, Hash(sprite->png));
    }
    return cache.Get(layout, [&] {
        Image image(page.width, page.height);
        for (const auto& [sprite, x, y] : page.placements) {
            image.Paste(Image::FromPng(sprite->png), x, y, SPRITE_MARGIN);
        }
        return image.ToPng();
    });
}

std::string Manifest(const std::vector<Page>& pages)
{
    nlohmann::json manifest = {{"pages", nlohmann::json::array()}, {"sprites", nlohmann::json::object()}};
    for (size_t index = 0; index < pages.size(); ++index) {
        manifest["pages"].push_back(pages[index].file);
        for (const auto& [sprite, x, y] : pages[index].placements) {
            nlohmann::json& entry = manifest["sprites"][sprite->name];
            entry["page"] = index;
            entry["rect"] = {x, y, sprite->width, sprite->height};
            entry["size"] = {sprite->size.width, sprite->size.height};
            if (!sprite->slice.empty()) {
                entry["slice"] = sprite->slice;
            }
        }
    }
    return manifest.dump();
}

} // namespace

void WriteAtlas(const std::vector<Sprite>& sprites, const Path& out, Cache& cache)
{
    const std::vector<Page> pages = Pack(sprites);
    InParallel(pages.size(), [&](size_t index) { WriteFile(out / pages[index].file, Compose(pages[index], cache)); });
    WriteFile(out / "sprites.json", Manifest(pages));

    std::set<Path> files;
    for (const Page& page : pages) {
        files.insert(out / page.file);
    }
    RemoveAllBut(out / "atlas", files);
}

} // namespace baker
