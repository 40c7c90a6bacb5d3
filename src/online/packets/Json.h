#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Backend {

/// Instantiated in Json.cpp for every packet and for `std::vector<HelpReward>`, which keeps the JSON library out of
/// all other files.
template <class Packet>
struct JsonCodec {
    static std::string Write(const Packet& packet);
    static std::optional<Packet> Read(std::string_view json);
};

/// Writes every field, the null ones too. Bytes that are not UTF-8 become U+FFFD.
template <class Packet>
std::string ToJson(const Packet& packet)
{
    return JsonCodec<Packet>::Write(packet);
}

/// An absent key keeps the packet's default, an unknown key is skipped and a null list reads as empty. Yields
/// nothing, and never throws, for text that is no JSON, is "null", nests too deeply, or holds a value that doesn't fit
/// its field.
template <class Packet>
std::optional<Packet> FromJson(std::string_view json)
{
    return JsonCodec<Packet>::Read(json);
}

} // namespace Backend
