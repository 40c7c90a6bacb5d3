/*
 * Turns values into JSON text, appended piece by piece to one buffer. Maps and status codes
 * recurse through the other overloads, and the last character written decides whether a comma is
 * due.
 */
#include "online/packets/JsonWriter.h"

#include "online/packets/Unicode.h"

namespace Backend {

void JsonWriter::Write(std::int64_t number)
{
    const fmt::format_int digits{number};
    json.append(digits.data(), digits.size());
}

void JsonWriter::Write(const std::string& text)
{
    json += '"';
    for (std::string_view rest = text; !rest.empty();) {
        const auto [character, bytes] = Unicode::TakeCharacter(rest);
        if (character == '"' || character == '\\') {
            json.append(1, '\\').append(bytes);
        } else if (character < ' ' || character == Unicode::REPLACEMENT) {
            json += fmt::format("\\u{:04x}", static_cast<unsigned>(character));
        } else {
            json += bytes;
        }
    }
    json += '"';
}

void JsonWriter::Write(const Text& text)
{
    if (text.IsNull()) {
        json += "null";
    } else {
        Write(text.Str());
    }
}

void JsonWriter::Write(const StatusCode& code)
{
    // The name becomes a std::string to reach the text overload; a string_view would match the
    // generic template, which needs Fields.
    json += '{';
    (*this)("value", code.value);
    (*this)("displayName", std::string{code.displayName});
    json += '}';
}

void JsonWriter::Write(const std::map<std::string, int>& numbers)
{
    json += '{';
    for (const auto& [key, number] : numbers) {
        Separate();
        Write(key);
        json += ':';
        Write(number);
    }
    json += '}';
}

void JsonWriter::Separate()
{
    // A text value ends in its closing quote, so a brace inside it can't suppress a comma. The
    // buffer must not be empty.
    if (json.back() != '{' && json.back() != '[') {
        json += ',';
    }
}

} // namespace Backend
