/*
 * Resolves names to shared picture data by way of a manifest of baked sprites and the pages they
 * lie on. The Catalogue holds descriptions only; ShareSprite makes the live data and ties it to
 * its page's Texture. Weak maps let equal names share one SpriteData, and sprites on one page
 * share one Texture, for as long as a handle remains. Run-time and flat pictures bypass the
 * manifest and the maps.
 */
#include "engine/draw/Sprite.h"

#include "engine/base/BakedAssets.h"
#include "engine/base/Errors.h"
#include "engine/base/PerRun.h"
#include "engine/draw/SpriteData.h"
#include "engine/draw/Texture.h"

#include <nlohmann/json.hpp>

#include <unordered_map>

namespace {

constexpr const char* MANIFEST = "sprites.json";

/// Every picture that was baked.
class Catalogue {
public:
    explicit Catalogue(const platform::Files& files)
    {
        try {
            const auto manifest = nlohmann::json::parse(files.ReadAsset(MANIFEST));
            // Pages have to be read before sprites, since Add checks each page index against their
            // number.
            for (const auto& page : manifest.at("pages")) {
                pageFiles.push_back(files.AssetPath(page.get<std::string>()));
            }
            for (const auto& [name, entry] : manifest.at("sprites").items()) {
                Add(name, entry);
            }
        } catch (const nlohmann::json::exception&) {
            ThrowDamagedAsset(files, MANIFEST);
        } catch (const std::logic_error&) {
            ThrowDamagedAsset(files, MANIFEST);
        }
        // Pages load when they are first drawn, and the middle of a level is too late to find one gone.
        for (const auto& file : pageFiles) {
            if (!files.Exists(file)) {
                throw platform::FatalError(
                    fmt::format("The game's file {} is missing: build or install the game again.", file.string()));
            }
        }
    }

    struct Entry {
        SpriteData data;
        std::size_t page = 0;
    };

    std::vector<std::filesystem::path> pageFiles;
    std::unordered_map<std::string, Entry> entries;

private:
    void Add(const std::string& name, const nlohmann::json& json)
    {
        // The manifest gives x, y, width and height, and texels store two corners: 10, 20, 30, 40
        // becomes (10, 20) to (40, 60).
        const auto rect = json.at("rect").get<std::array<float, 4>>();
        const auto size = json.at("size").get<std::array<float, 2>>();
        const auto slice = json.value("slice", std::array<float, 4>{});
        const auto page = json.at("page").get<std::size_t>();
        // Sizes must be positive because drawing divides by them. The exception is a logic_error,
        // so the constructor turns it into the damaged asset error.
        if (page >= pageFiles.size() || size[0] <= 0 || size[1] <= 0) {
            throw std::out_of_range(name);
        }
        const Vec2 corner{rect[0], rect[1]};
        const SpriteData data{.name = name,
                              .size = {size[0], size[1]},
                              .slice = {slice[0], slice[1], slice[2], slice[3]},
                              .texels = {corner, corner + Vec2{rect[2], rect[3]}}};
        entries[name] = {data, page};
    }
};

/// What is in use. The handles are weak, so they keep nothing loaded.
PerRun<std::unordered_map<std::string, std::weak_ptr<const SpriteData>>> liveSprites;
PerRun<std::unordered_map<std::size_t, std::weak_ptr<Texture>>> livePages;

std::shared_ptr<Texture> SharePage(const Catalogue& catalogue, std::size_t index)
{
    // A new index gets an empty handle here, which locks to null just as an expired one does, so
    // both cases lead to a new Texture.
    std::weak_ptr<Texture>& live = (*livePages)[index];
    auto page = live.lock();
    if (!page) {
        // `page` takes ownership first; the weak handle alone would let the texture die at once.
        live = page = std::make_shared<Texture>(catalogue.pageFiles[index]);
    }
    return page;
}

std::shared_ptr<const SpriteData> ShareSprite(const std::string& name)
{
    // Returning the same object also makes two sprites of one name compare equal, as sprites
    // compare by pointer.
    if (const auto live = liveSprites->find(name); live != liveSprites->end() && !live->second.expired()) {
        return live->second.lock();
    }
    const Catalogue& catalogue = BakedOnce<Catalogue>();
    const auto found = catalogue.entries.find(name);
    if (found == catalogue.entries.end()) {
        Errors::Report(fmt::format("There is no sprite \"{}\"", name));
        // Nothing is stored for an unknown name, so each further request reports it again.
        return nullptr;
    }
    // A copy, so that the texture is attached to the live data and not to the catalogue, which
    // would keep the page loaded.
    auto data = std::make_shared<SpriteData>(found->second.data);
    data->texture = SharePage(catalogue, found->second.page);
    (*liveSprites)[name] = data;
    return data;
}

} // namespace

// Null counts as the empty name, which gives no picture and reports nothing.
Sprite::Sprite(const char* name) : Sprite(std::string(name ? name : "")) {}

Sprite::Sprite(const std::string& name) : data(name.empty() ? nullptr : ShareSprite(name)) {}

Sprite Sprite::FromImage(const platform::Image& image)
{
    Sprite sprite;
    // An image without area gives an empty sprite. Otherwise each call makes data of its own, so
    // two sprites from the same image are not equal.
    if (image.width > 0 && image.height > 0) {
        const Vec2 size(image.width, image.height);
        sprite.data = std::make_shared<SpriteData>(
            SpriteData{.size = size, .texels = {{}, size}, .texture = std::make_shared<Texture>(image)});
    }
    return sprite;
}

Sprite Sprite::Flat()
{
    // One shared object, so that comparing with Flat() recognises every flat sprite. It holds no
    // texture and can therefore stay in a static.
    static const auto flat = std::make_shared<const SpriteData>(SpriteData{.size = {1, 1}});
    Sprite sprite;
    sprite.data = flat;
    return sprite;
}

bool Sprite::Exists(const std::string& name)
{
    return BakedOnce<Catalogue>().entries.contains(name);
}

std::vector<std::string> Sprite::Names(const std::string& prefix)
{
    std::vector<std::string> names;
    for (const auto& [name, entry] : BakedOnce<Catalogue>().entries) {
        if (name.starts_with(prefix)) {
            names.push_back(name);
        }
    }
    // The map has no order of its own.
    std::ranges::sort(names);
    return names;
}

const std::string& Sprite::Name() const
{
    // Static because a reference is returned. A real name's reference lasts only as long as its
    // sprite data.
    static const std::string none;
    return data ? data->name : none;
}

Vec2 Sprite::Size() const
{
    return data ? data->size : Vec2{};
}

Insets Sprite::Slice() const
{
    return data ? data->slice : Insets{};
}

bool Sprite::IsSliced() const
{
    return Slice().Total() != Vec2{};
}
