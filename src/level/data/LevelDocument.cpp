/*
 * Turns the text of a tile map into plain structs, checking the form of the JSON and leaving its
 * meaning to the importer. Parse goes from the root down to layers, objects and properties, and
 * ReadList applies the matching reader at each step. Broken JSON or a member of an unsuitable type
 * ends in an exception.
 */
#include "level/data/LevelDocument.h"

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// Lies below the largest 32-bit int, so the cast in ReadInt cannot overflow.
constexpr double LARGEST_NUMBER = 1e9;

int ReadInt(const json& record, const char* name)
{
    const double value = record.value(name, 0.0);
    if (std::abs(value) > LARGEST_NUMBER) {
        throw std::runtime_error(fmt::format("\"{}\" is out of range", name));
    }
    // Cuts fractions off towards zero: 63.9 becomes 63. An absent member arrives here as 0.
    return static_cast<int>(value);
}

/// Map editors write a typed property without quotes.
std::string ReadText(const json& record, const char* name)
{
    const auto member = record.find(name);
    if (member == record.end() || member->is_null()) {
        return {};
    }
    // An unquoted 12 or true becomes the same text as its quoted form, so the importer needs one
    // parser for both. An object or a list throws.
    return member->is_number() || member->is_boolean() ? member->dump() : member->get<std::string>();
}

template <class Record>
std::vector<Record> ReadList(const json& record, const char* name, Record (*read)(const json&),
                             std::size_t limit = SIZE_MAX)
{
    std::vector<Record> list;
    const auto member = record.find(name);
    if (member != record.end() && !member->is_null()) {
        const auto& items = member->get_ref<const json::array_t&>();
        for (std::size_t i = 0; i < std::min(items.size(), limit); ++i) {
            list.push_back(read(items[i]));
        }
    }
    return list;
}

JSONProperty ReadProperty(const json& record)
{
    return {ReadText(record, "name"), ReadText(record, "value")};
}

JSONObject ReadObject(const json& record)
{
    return {ReadInt(record, "x"), ReadInt(record, "y"), ReadText(record, "type"),
            ReadList(record, "properties", ReadProperty)};
}

JSONLayer ReadLayer(const json& record)
{
    return {ReadList(record, "objects", ReadObject), ReadList(record, "properties", ReadProperty)};
}

} // namespace

JSONLevel JSONLevel::Parse(std::string_view document)
{
    const json root = json::parse(document);
    return {.layers = ReadList(root, "layers", ReadLayer, 1),
            .width = ReadInt(root, "width"),
            .height = ReadInt(root, "height"),
            .tileheight = ReadInt(root, "tileheight"),
            .tilewidth = ReadInt(root, "tilewidth")};
}
