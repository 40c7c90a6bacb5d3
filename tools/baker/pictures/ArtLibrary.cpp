/*
 * Loads a folder of SVG files and turns drawings into trees that stand alone. Files under an
 * underscore name give definitions, looked up by id; the others give drawings, one for each
 * variant, looked up by sprite name. Resolve copies a drawing, pulls in the definitions it refers
 * to, checks that no placeholder is left, and then embeds the sprites it places, resolving each of
 * those in the same way. Errors pass through Blaming, which adds the file they arose in.
 */
#include "baker/pictures/ArtLibrary.h"

#include "baker/common/BakeError.h"
#include "baker/common/Text.h"
#include "baker/pictures/SystemPictures.h"
#include "baker/pictures/Variants.h"

#include <fmt/format.h>

#include <algorithm>

namespace baker {

namespace {

constexpr std::string_view SPRITE_SCHEME = "sprite:";

const std::map<std::string, std::string_view> FORBIDDEN_ELEMENTS = {
    {"feDropShadow", "librsvg would drop the whole shape; use blur, offset and merge"},
    {"text", "the game draws all words"},
    {"style", "its rules would reach into placed sprites; use attributes"},
};

// One underscore anywhere in the path is enough: "_common/glow.svg" and "fruit/_parts.svg" are
// both shared.
bool IsShared(const Path& relative)
{
    return std::ranges::any_of(relative, [](const Path& part) { return part.string().starts_with('_'); });
}

void RefuseForbidden(const Element& element)
{
    if (const auto found = FORBIDDEN_ELEMENTS.find(element.name); found != FORBIDDEN_ELEMENTS.end()) {
        throw std::runtime_error(fmt::format("<{}> is not allowed: {}", element.name, found->second));
    }
}

void RefusePlaceholders(const Element& element)
{
    for (const auto& [attribute, value] : element.attributes) {
        if (value.find("{{") != std::string::npos) {
            throw std::runtime_error(fmt::format("no variant fills in {}=\"{}\"", attribute, value));
        }
    }
}

/// Passes every id that the tree refers to through `rename`.
void RenameReferences(Element& tree, const std::function<std::string(const std::string&)>& rename)
{
    // References come in two forms: a whole href such as "#leaf", and "url(#glow)" anywhere inside
    // another value. An href of another kind, such as "sprite:fruit/apple", passes through
    // unchanged.
    tree.Visit([&](Element& element) {
        for (auto& [attribute, value] : element.attributes) {
            if (attribute == "href" && value.starts_with('#')) {
                value = "#" + rename(value.substr(1));
            } else {
                value = ReplaceBetween(value, "url(#", ")", [&](const auto& id) { return "url(#" + rename(id) + ")"; });
            }
        }
    });
}

// Uses the renaming as a search: the callback notes each id and hands it back unchanged, so the
// tree stays as it was. Ids that the tree itself defines are then struck out.
std::set<std::string> MissingIds(Element& tree)
{
    std::set<std::string> missing;
    RenameReferences(tree, [&](const std::string& id) { return *missing.insert(id).first; });
    tree.Visit([&](const Element& element) { missing.erase(element.Get("id")); });
    return missing;
}

/// Turns a whole document into a symbol whose own ids cannot clash with those around it.
Element ToSymbol(Element root, const std::string& id)
{
    // In the symbol "sprite.0" the id "glow" becomes "sprite.0.glow". References and ids must go
    // through the same function, or they would no longer match.
    const auto qualify = [&](const std::string& inner) { return id + "." + inner; };
    RenameReferences(root, qualify);
    root.Visit([&](Element& element) {
        if (element.attributes.contains("id")) {
            element.attributes["id"] = qualify(element.Get("id"));
        }
    });
    root.name = "symbol";
    root.attributes["id"] = id;
    return root;
}

/// How many leading folders two files share, with the tie going to a definition that is no deeper than those.
int Closeness(const Path& definition, const Path& user)
{
    // For the user art/fruit/apple.svg, art/fruit/_parts.svg shares two folders and parts at an
    // underscore name: 2 * 2 + 1 = 5. art/fruit/dried/_parts.svg gets 4, and art/_common/glow.svg
    // gets 3. `parting` can be dereferenced because a definition has an underscore part that no
    // drawing has, so the paths differ there at the latest.
    const auto parting = std::ranges::mismatch(definition, user).in1;
    return 2 * static_cast<int>(std::distance(definition.begin(), parting)) + (IsShared(*parting) ? 1 : 0);
}

} // namespace

ArtLibrary::ArtLibrary(const Path& folder)
{
    for (const Path& file : ListFiles(folder, ".svg")) {
        Blaming(file, [&] {
            Element root = Element::Parse(ReadFile(file));
            // Checked while loading, so a forbidden element is refused even in a file that no
            // drawing uses.
            root.Visit(RefuseForbidden);
            if (const Path relative = file.lexically_relative(folder); IsShared(relative)) {
                AddDefinitions(file, root);
            } else {
                AddDrawings(file, relative, root);
            }
        });
    }
}

void ArtLibrary::AddDrawings(const Path& file, const Path& relative, const Element& root)
{
    for (const std::string& variant : VariantsOf(root)) {
        Drawing drawing{file, variant, Substitute(root, variant)};
        // Read after the substitution, so a data-name may itself contain placeholders. It replaces
        // the file's own name but not the folder: without one, fruit/apple.svg in the variant
        // "red" becomes fruit/apple_red.
        std::string leaf = drawing.root.Get("data-name");
        if (leaf.empty()) {
            leaf = relative.stem().string() + (variant.empty() ? "" : "_" + variant);
        }
        const auto [entry, added] = drawings.try_emplace(relative.parent_path() / leaf, std::move(drawing));
        // try_emplace leaves the earlier drawing in place, so `entry` still tells where the name
        // was first taken.
        if (!added) {
            throw std::runtime_error(
                fmt::format("the sprite {} also comes from {}", entry->first, entry->second.file.string()));
        }
    }
}

void ArtLibrary::AddDefinitions(const Path& file, const Element& root)
{
    std::set<std::string> added;
    for (const std::string& variant : VariantsOf(root)) {
        Element(root).Visit([&](const Element& element) {
            // A definition with a fixed id keeps its placeholders for the drawing that uses it.
            const std::string id = Substitute(element.Get("id"), variant);
            // An id that does not change with the variant turns up once per variant, and `added`
            // lets it in the first time only. An id that does change gives one definition for each
            // variant, already filled in.
            if (!id.empty() && added.insert(id).second) {
                definitions.push_back({file, id == element.Get("id") ? element : Substitute(element, variant)});
            }
        });
    }
}

Element ArtLibrary::FindDefinition(const std::string& id, const Drawing& user) const
{
    // Sorted with the highest closeness first, so begin() is the nearest definition.
    std::multimap<int, const Definition*, std::greater<>> candidates;
    for (const Definition& definition : definitions) {
        const std::string& own = definition.element.attributes.at("id");
        // An id may still hold a placeholder here; it is then compared as the user's variant would
        // fill it in.
        if (own == id || (own.find('{') != std::string::npos && Substitute(own, user.variant) == id)) {
            candidates.emplace(Closeness(definition.file, user.file), &definition);
        }
    }
    if (candidates.empty()) {
        throw std::runtime_error(fmt::format("nothing has the id #{}", id));
    }
    const auto best = candidates.begin();
    // Two definitions equally near would make the choice depend on file order, so that is an
    // error. A nearer one simply hides those farther off.
    if (candidates.count(best->first) > 1) {
        throw std::runtime_error(fmt::format("#{} is defined in both {} and {}", id, best->second->file.string(),
                                             std::next(best)->second->file.string()));
    }
    return Substitute(best->second->element, user.variant);
}

void ArtLibrary::IncludeDefinitions(Element& root, const Drawing& drawing) const
{
    root.children.push_back({.name = "defs"});
    // A definition pulled in may refer to further ids, so the search repeats until a round finds
    // none missing. An id with no definition ends it by throwing.
    for (auto missing = MissingIds(root); !missing.empty(); missing = MissingIds(root)) {
        for (const std::string& id : missing) {
            root.children.back().children.push_back(FindDefinition(id, drawing));
        }
    }
}

void ArtLibrary::IncludeSprites(Element& root, const Trail& trail) const
{
    // Maps the address of a placed sprite to its symbol, so a sprite placed ten times is embedded
    // once.
    std::map<std::string, std::string> symbolIds;
    // Gathered apart and attached after the walk: adding children to the root while Visit goes
    // through them could invalidate the walk.
    Element symbols{.name = "defs"};
    root.Visit([&](Element& element) {
        const std::string address = element.Get("href");
        if (element.name == "image") {
            element.attributes["href"] = EmbedSystemPicture(address);
        } else if (!address.empty() && !address.starts_with('#')) {
            const auto found = address.starts_with(SPRITE_SCHEME) ? drawings.find(address.substr(SPRITE_SCHEME.size()))
                                                                  : drawings.end();
            if (found == drawings.end()) {
                throw std::runtime_error("there is no " + address);
            }
            // The size is taken before the insertion, so the first symbol is "sprite.0". A sprite
            // nested in it has the same id in its own tree, and ToSymbol makes that
            // "sprite.0.sprite.0".
            const auto [id, added] = symbolIds.try_emplace(address, fmt::format("sprite.{}", symbolIds.size()));
            if (added) {
                symbols.children.push_back(ToSymbol(Resolve(found->second, trail), id->second));
            }
            const Size size = SizeOf(found->second.root);
            element.attributes["href"] = "#" + id->second;
            // try_emplace keeps a width or height given where the sprite is placed; otherwise the
            // sprite's viewBox decides.
            element.attributes.try_emplace("width", fmt::to_string(size.width));
            element.attributes.try_emplace("height", fmt::to_string(size.height));
        }
    });
    root.children.push_back(std::move(symbols));
}

Element ArtLibrary::Resolve(const Drawing& drawing) const
{
    return Resolve(drawing, {});
}

Element ArtLibrary::Resolve(const Drawing& drawing, Trail trail) const
{
    return Blaming(drawing.file, [&] {
        // Compares addresses, not content. Each call has its own copy of the trail, so two
        // neighbours may place the same sprite, while a sprite that reaches itself through others
        // is caught before the recursion runs away.
        if (std::ranges::count(trail, &drawing) != 0) {
            throw std::runtime_error("the sprite is placed inside itself");
        }
        trail.push_back(&drawing);

        Element root = drawing.root;
        for (const char* attribute : {"width", "height", "data-variants"}) {
            root.attributes.erase(attribute);
        }
        IncludeDefinitions(root, drawing);
        // Has to follow IncludeDefinitions, since definitions bring placeholders of their own.
        // Placed sprites come later because they pass this check in their own Resolve, where the
        // error names their file.
        root.Visit(RefusePlaceholders);
        IncludeSprites(root, trail);
        return root;
    });
}

// Takes the size from the last two numbers of the viewBox: "0 0 120 80" gives 120 by 80. Zero,
// negative or missing sizes throw, and so does "120px", through ParseNumber.
Size SizeOf(const Element& root)
{
    const std::vector<std::string> box = Split(root.Get("viewBox"), " ,");
    if (box.size() != 4 || ParseNumber(box[2]) <= 0 || ParseNumber(box[3]) <= 0) {
        throw std::runtime_error("the root needs a viewBox with a width and a height");
    }
    return {ParseNumber(box[2]), ParseNumber(box[3])};
}

} // namespace baker
