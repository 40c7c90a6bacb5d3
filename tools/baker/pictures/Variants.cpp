/*
 * Fills in the placeholders in a drawing's attributes for one variant, which may be the name of a
 * tone, another word, or empty. VariantsOf lists the variants, Substitute walks the tree and its
 * texts, and ValueOf decides what a single placeholder means.
 */
#include "baker/pictures/Variants.h"

#include "baker/common/Text.h"

#include <algorithm>
#include <cctype>

namespace baker {

namespace {

struct Tone {
    std::string name;
    std::string light;
    std::string body;
    std::string lip;
};

// Colours must start with a hash sign, because a plain placeholder is replaced by the bare value.
const Tone TONES[] = {
    {"blue", "#6fd0ff", "#1f9bf0", "#0d5fb8"},   {"green", "#a5ef5a", "#52c227", "#2a7f1a"},
    {"red", "#ff8a80", "#f23d4d", "#a81634"},    {"yellow", "#ffe96b", "#ffc01f", "#c97a06"},
    {"purple", "#d79bff", "#a24df0", "#6420ad"}, {"orange", "#ffc864", "#ff8f1f", "#b8500a"},
    {"wood", "#f0bd78", "#cf8a3e", "#84491b"},   {"night", "#5a49b8", "#3d2f8f", "#241a5e"},
    {"grey", "#dfe3ee", "#a3aac0", "#656c88"},   {"cream", "#fffaf0", "#ffe9c2", "#d9b47c"},
    {"pink", "#ffb3dc", "#ff66b3", "#bd2a78"},   {"white", "#ffffff", "#f2f4fb", "#b9c0d8"},
};

std::string UpperCase(std::string text)
{
    // The letter is taken as unsigned because toupper is undefined for negative values.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return text;
}

std::string ValueOf(const std::string& placeholder, const std::string& variant)
{
    if (!variant.empty() && (placeholder == "variant" || placeholder == "VARIANT")) {
        return placeholder == "variant" ? variant : UpperCase(variant);
    }
    // For the variant red, body becomes red.body and gives #f23d4d, while blue.lip gives #0d5fb8
    // whatever the variant. With an empty variant, body becomes .body, which matches no tone.
    const std::string shade = placeholder.find('.') == std::string::npos ? variant + "." + placeholder : placeholder;
    for (const Tone& tone : TONES) {
        for (const auto& [suffix, colour] :
             {std::pair{".light", tone.light}, {".body", tone.body}, {".lip", tone.lip}}) {
            if (shade == tone.name + suffix) {
                return colour;
            }
        }
    }
    // Puts the braces back, so an unknown placeholder stays in the text as it was.
    return "{{" + placeholder + "}}";
}

} // namespace

std::vector<std::string> VariantsOf(const Element& root)
{
    const std::vector<std::string> variants = Split(root.Get("data-variants"));
    // One empty variant lets a caller loop over the result and still handle a plain drawing once.
    return variants.empty() ? std::vector<std::string>{""} : variants;
}

std::string Substitute(std::string_view text, const std::string& variant)
{
    // A colour brings its own hash sign, but "#{{body}}" is too natural to refuse.
    const std::string hashed = ReplaceBetween(text, "#{{", "}}", [&](const std::string& placeholder) {
        const std::string value = ValueOf(placeholder, variant);
        return value.starts_with('#') ? value : "#" + value;
    });
    return ReplaceBetween(hashed, "{{", "}}",
                          [&](const std::string& placeholder) { return ValueOf(placeholder, variant); });
}

// Works on its own copy, so the caller can fill in the same tree again for another variant.
Element Substitute(Element tree, const std::string& variant)
{
    tree.Visit([&](Element& element) {
        for (auto& [attribute, value] : element.attributes) {
            value = Substitute(value, variant);
        }
    });
    return tree;
}

} // namespace baker
