/*
 * Turns packets into JSON text and back. Reading first checks the nesting depth, then parses
 * without exceptions, then walks the packet's `Fields` list, with one `Read` overload for each
 * kind of value. A missing key is tolerated, while a value of the wrong kind fails the whole
 * packet, so the caller gets a complete packet or nothing. Writing runs the packet through the
 * writer.
 */
#include "online/packets/Json.h"

#include "online/packets/JsonWriter.h"
#include "online/packets/Packets.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace Backend {
namespace {

using nlohmann::json;

constexpr int MAX_NESTING = 16;

// Scans the raw text before any parsing. Sixteen open brackets pass; the seventeenth ends the loop
// with the depth still above the limit, so later closing brackets cannot hide it.
bool NestsTooDeeply(std::string_view text)
{
    int depth = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size() && depth <= MAX_NESTING; ++at) {
        const char letter = text[at];
        if (letter == '"') {
            inString = !inString;
        } else if (inString) {
            // Skips the character after a backslash, so an escaped quote does not end the string
            // and brackets inside strings stay uncounted.
            at += letter == '\\' ? 1 : 0;
        } else if (letter == '{' || letter == '[') {
            ++depth;
        } else if (letter == '}' || letter == ']') {
            --depth;
        }
    }
    return depth > MAX_NESTING;
}

/// Reads the fields of one object. Each `Read` answers whether the value fitted.
class JsonReader {
public:
    template <class Value>
    void operator()(const char* key, Value& value)
    {
        // A missing key keeps the member's default and is no failure.
        if (const auto found = object.find(key); found != object.end()) {
            // After the first misfit the remaining fields are not read.
            fits = fits && Read(*found, value);
        }
    }

    static bool Read(const json& from, bool& flag)
    {
        flag = from == true;
        return from.is_boolean();
    }

    static bool Read(const json& from, int& number) { return ReadInteger(from, number); }
    static bool Read(const json& from, std::int64_t& number) { return ReadInteger(from, number); }

    static bool Read(const json& from, std::string& text)
    {
        // Checked first because the library throws on a type mismatch. Null is refused here,
        // unlike for Text.
        if (from.is_string()) {
            from.get_to(text);
        }
        return from.is_string();
    }

    static bool Read(const json& from, Text& text)
    {
        text = from.is_string() ? Text{from.get<std::string>()} : Text{};
        return from.is_string() || from.is_null();
    }

    /// A code without its value must not pass for SUCCESS, whose value is 0.
    static bool Read(const json& from, StatusCode& code)
    {
        int value = 0;
        // A code arrives as an object with a "value" key. Anything else, even a bare number, fails
        // here without throwing.
        const bool fits = from.contains("value") && Read(from.at("value"), value);
        code = StatusCode::FromValue(value);
        return fits;
    }

    static bool Read(const json& from, std::map<std::string, int>& numbers)
    {
        if (!from.is_object()) {
            return from.is_null();
        }
        // Stops at the first value that is no fitting integer. The entry is created before it is
        // read, so a failed map may be partly filled.
        return std::ranges::all_of(from.get_ref<const json::object_t&>(),
                                   [&](const auto& entry) { return Read(entry.second, numbers[entry.first]); });
    }

    template <class Value>
    static bool Read(const json& from, std::optional<Value>& value)
    {
        // Null leaves the optional as it is, empty in a fresh packet. Otherwise the value is
        // created first and read in place.
        return from.is_null() || Read(from, value.emplace());
    }

    template <class Value>
    static bool Read(const json& from, std::vector<Value>& list)
    {
        if (!from.is_array()) {
            return from.is_null();
        }
        for (const json& element : from) {
            // One bad element fails the whole list; skipping it would hide a damaged reply.
            if (!Read(element, list.emplace_back())) {
                return false;
            }
        }
        return true;
    }

    // Takes what no other overload fits: enums and types with a `Fields` list. An enum number
    // without a named enumerator is kept, so a switch over it needs to cope with unknown values.
    template <class Value>
    static bool Read(const json& from, Value& value)
    {
        if constexpr (std::is_enum_v<Value>) {
            int number = 0;
            const bool fits = Read(from, number);
            value = static_cast<Value>(number);
            return fits;
        } else {
            JsonReader reader{from};
            if constexpr (std::is_base_of_v<DataStructures::DataPacket, Value>) {
                // The status code is not in any `Fields` list, so it is read here for each packet,
                // nested ones included.
                reader("statusCode", value.statusCode);
            }
            Value::Fields(value, reader);
            return reader.fits;
        }
    }

private:
    // Starts as a misfit when the value is not an object, so an array in place of a packet is
    // refused. Only a reference is kept, and the JSON must outlive the reader.
    explicit JsonReader(const json& object) : object(object), fits(object.is_object()) {}

    template <class Integer>
    static bool ReadInteger(const json& from, Integer& number)
    {
        // Rejects what does not fit the target: 3000000000 is refused for a 32-bit int instead of
        // wrapping.
        const auto narrow = [&](auto wide) {
            number = static_cast<Integer>(wide);
            return std::in_range<Integer>(wide);
        };
        // Taken apart from signed numbers, as a value above the signed 64-bit maximum would turn
        // negative if read as signed.
        if (from.is_number_unsigned()) {
            return narrow(from.get<std::uint64_t>());
        }
        return from.is_number_integer() && narrow(from.get<std::int64_t>());
    }

    const json& object;
    bool fits;
};

json Parse(std::string_view text)
{
    // Text nested too deeply gives null and malformed text a discarded value; neither counts as
    // structured in the codec's `Read`.
    return NestsTooDeeply(text) ? json{} : json::parse(text, nullptr, false);
}

} // namespace

template <class Packet>
std::string JsonCodec<Packet>::Write(const Packet& packet)
{
    JsonWriter writer;
    writer.Write(packet);
    return writer.Take();
}

template <class Packet>
std::optional<Packet> JsonCodec<Packet>::Read(std::string_view text)
{
    const json document = Parse(text);
    Packet packet;
    // Without the first test, the null from text nested too deeply would read as an empty list for
    // the bare list type below.
    if (!document.is_structured() || !JsonReader::Read(document, packet)) {
        return std::nullopt;
    }
    return packet;
}

// The template bodies live in this file, so other files can link only to the types listed here. A
// packet without its line fails at link time.
template struct JsonCodec<DataStructures::AccessToken>;
template struct JsonCodec<DataStructures::BackendUser>;
template struct JsonCodec<DataStructures::BackendUserList>;
template struct JsonCodec<DataStructures::ChangeCountryRequest>;
template struct JsonCodec<DataStructures::ChangeCountryResponse>;
template struct JsonCodec<DataStructures::ChangeNicknameRequest>;
template struct JsonCodec<DataStructures::ChangeNicknameResponse>;
template struct JsonCodec<DataStructures::ChatMessage>;
template struct JsonCodec<DataStructures::ChatMessageList>;
template struct JsonCodec<DataStructures::ClaimRewardRequest>;
template struct JsonCodec<DataStructures::ContactRequest>;
template struct JsonCodec<DataStructures::DataPacket>;
template struct JsonCodec<DataStructures::FacebookCredentials>;
template struct JsonCodec<DataStructures::FacebookCredentialsList>;
template struct JsonCodec<DataStructures::FacebookCredentialsResponse>;
template struct JsonCodec<DataStructures::FriendlyFunGroupUsers>;
template struct JsonCodec<DataStructures::FullSyncRequest>;
template struct JsonCodec<DataStructures::FullSyncResponse>;
template struct JsonCodec<DataStructures::HeavenTrialGroupUsers>;
template struct JsonCodec<DataStructures::HelpReward>;
template struct JsonCodec<DataStructures::HelpRewardList>;
template struct JsonCodec<DataStructures::IntRequest>;
template struct JsonCodec<DataStructures::JoinHeavenTrialRequest>;
template struct JsonCodec<DataStructures::JoinHeavenTrialResponse>;
template struct JsonCodec<DataStructures::LevelCompletedData>;
template struct JsonCodec<DataStructures::LevelCompletedDataList>;
template struct JsonCodec<DataStructures::LevelScoreData>;
template struct JsonCodec<DataStructures::LevelScoreDataList>;
template struct JsonCodec<DataStructures::LogDataRequest>;
template struct JsonCodec<DataStructures::Login>;
template struct JsonCodec<DataStructures::LoginResponse>;
template struct JsonCodec<DataStructures::MorvexFaq>;
template struct JsonCodec<DataStructures::MorvexFaqEntry>;
template struct JsonCodec<DataStructures::MovesInfo>;
template struct JsonCodec<DataStructures::PlayerInfoResponse>;
template struct JsonCodec<DataStructures::PlayerSyncValues>;
template struct JsonCodec<DataStructures::ServerSnapshot>;
template struct JsonCodec<DataStructures::StandInLoginRequest>;
template struct JsonCodec<DataStructures::StandInLoginResponse>;
template struct JsonCodec<DataStructures::StarClashGroupUsers>;
template struct JsonCodec<DataStructures::StringIntRequest>;
template struct JsonCodec<DataStructures::StringRequest>;
template struct JsonCodec<DataStructures::Team>;
template struct JsonCodec<DataStructures::TeamChestMembers>;
template struct JsonCodec<DataStructures::TeamList>;
template struct JsonCodec<DataStructures::UserIDRequest>;
// A bare array without a packet around it, so it carries no status code.
template struct JsonCodec<std::vector<DataStructures::HelpReward>>;

} // namespace Backend
