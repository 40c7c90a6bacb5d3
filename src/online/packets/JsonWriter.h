/*
 * Builds one JSON document by walking a packet. For an object, Write calls the type's static
 * Fields, which calls the writer back with each key and value, and nested values recurse the same
 * way. Take hands over the text at the end.
 */
#pragma once

#include "online/packets/DataPacket.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Backend {

/// The writing half of the codec. It appends text directly, because a ranking holds some 1,500 values and building a
/// document first would cost the server more than its query.
class JsonWriter {
public:
    // Moves the buffer out, so this has to be the last call.
    std::string Take() { return std::move(json); }

    template <class Value>
    void operator()(std::string_view key, const Value& value)
    {
        Separate();
        // The key goes in unescaped, so it must be a plain name.
        json.append(1, '"').append(key).append("\":");
        Write(value);
    }

    void Write(bool flag) { json += flag ? "true" : "false"; }
    // Without this overload an int would prefer the generic template to the 64-bit one.
    void Write(int number) { Write(std::int64_t{number}); }
    void Write(std::int64_t number);
    void Write(const std::string& text);
    void Write(const Text& text);
    void Write(const StatusCode& code);
    void Write(const std::map<std::string, int>& numbers);

    template <class Value>
    void Write(const std::optional<Value>& value)
    {
        if (value) {
            Write(*value);
        } else {
            json += "null";
        }
    }

    template <class Value>
    void Write(const std::vector<Value>& list)
    {
        json += '[';
        for (const Value& value : list) {
            Separate();
            Write(value);
        }
        json += ']';
    }

    template <class Value>
    void Write(const Value& value)
    {
        // Decided at compile time, as an enum has no Fields: COINS_500 travels as 5.
        if constexpr (std::is_enum_v<Value>) {
            Write(static_cast<int>(value));
        } else {
            json += '{';
            // A packet's Fields omits the inherited status, so it is written here.
            if constexpr (std::is_base_of_v<DataStructures::DataPacket, Value>) {
                (*this)("statusCode", value.statusCode);
            }
            Value::Fields(value, *this);
            json += '}';
        }
    }

private:
    void Separate();

    std::string json;
};

} // namespace Backend
