/*
 * Turns packets into object files and back. Encoding runs `ToValue`, whose `FieldWriter` builds a
 * tree of `Value` nodes, and then `ObjectFile::Write`; decoding runs `ObjectFile::Read` and then
 * `FromValue`, whose `FieldReader` looks members up by name. Both directions hand their visitor to
 * the packet's own `Fields`, so a field of a new type needs an overload in the writer and in the
 * reader. Class names go into the tree and are checked on the way back, so that a file of another
 * class ends in an exception.
 */
#include "core/files/PacketFiles.h"

#include "core/files/ObjectFile.h"
#include "online/packets/LevelPackets.h"

#include <stdexcept>

namespace PacketFiles {
namespace {

using namespace Backend::DataStructures;
using ObjectFile::Value;
using Kind = Value::Kind;

// These names and the member names further down are part of the file format: they are compared
// exactly, so changing one makes files already written unreadable.
constexpr const char* MOVES_CLASS = "Backend.DataStructures.MovesInfo";
constexpr const char* LIST_CLASS = "Backend.DataStructures.LevelCompletedDataList";
constexpr const char* RECORD_CLASS = "Backend.DataStructures.LevelCompletedData";
constexpr const char* STATUS_CLASS = "Backend.StatusCode";
constexpr const char* PAIR_CLASS = "Backend.KeyValuePair";

Value Int(const char* name, int number)
{
    return {.kind = Kind::INT, .number = number, .name = name};
}

// The flag keeps a null text apart from an empty one; `FieldReader` tests it before it takes the
// characters.
Value String(const char* name, const Backend::Text& text)
{
    return {.kind = Kind::STRING, .isNull = text.IsNull(), .text = text.Str(), .name = name};
}

Value Instance(const char* className, std::vector<Value> members)
{
    return {.kind = Kind::OBJECT, .text = className, .items = std::move(members)};
}

// Refuses a null instance too, so a caller that allows null, as for the status code, must test
// `isNull` first.
void RequireClass(const Value& value, std::string_view className)
{
    if (value.kind != Kind::OBJECT || value.isNull || value.text != className) {
        throw std::runtime_error(fmt::format("The object file holds no {}", className));
    }
}

// Declared ahead because of the recursion: the visitors call these two for each record of a list,
// and they in turn create a visitor for the record's fields.
template <class Packet>
Value ToValue(const Packet& packet, const char* className);
template <class Packet>
Packet FromValue(const Value& value, const char* className);

/// Visits a packet's fields, and makes a member of each.
struct FieldWriter {
    std::vector<Value> members;

    void operator()(const char* name, int number) { members.push_back(Int(name, number)); }
    void operator()(const char* name, const Backend::Text& text) { members.push_back(String(name, text)); }

    void operator()(const char* name, const std::map<std::string, int>& map)
    {
        // The reference stays valid because the loop adds only to the array's own items, never to
        // `members`, whose growth could move it.
        Value& array = members.emplace_back(Value{.kind = Kind::ARRAY, .name = name});
        for (const auto& [key, number] : map) {
            array.items.push_back(Instance(PAIR_CLASS, {String("key", key), Int("value", number)}));
        }
    }

    void operator()(const char* name, const std::vector<LevelCompletedData>& records)
    {
        Value& array = members.emplace_back(Value{.kind = Kind::ARRAY, .name = name});
        for (const LevelCompletedData& record : records) {
            array.items.push_back(ToValue(record, RECORD_CLASS));
        }
    }

    void operator()(const char* name, const std::optional<Backend::StatusCode>& code)
    {
        // Without a code the member is still written, as a null object, because the reader looks
        // it up in either case.
        Value& status = members.emplace_back(Instance(STATUS_CLASS, {}));
        status.name = name;
        status.isNull = !code;
        if (code) {
            status.items = {Int("value", code->value), String("displayName", code->displayName)};
        }
    }
};

/// Visits a packet's fields, and fills each from the member of its name.
struct FieldReader {
    const Value& object;

    void operator()(const char* name, int& number) const { number = object.Member(name, Kind::INT).number; }

    void operator()(const char* name, Backend::Text& text) const
    {
        const Value& member = object.Member(name, Kind::STRING);
        text = member.isNull ? Backend::Text() : Backend::Text(member.text);
    }

    void operator()(const char* name, std::map<std::string, int>& map) const
    {
        for (const Value& pair : object.Member(name, Kind::ARRAY).items) {
            RequireClass(pair, PAIR_CLASS);
            // If a key occurs twice, the later number wins.
            map[pair.Member("key", Kind::STRING).text] = pair.Member("value", Kind::INT).number;
        }
    }

    void operator()(const char* name, std::vector<LevelCompletedData>& records) const
    {
        for (const Value& record : object.Member(name, Kind::ARRAY).items) {
            records.push_back(FromValue<LevelCompletedData>(record, RECORD_CLASS));
        }
    }

    void operator()(const char* name, std::optional<Backend::StatusCode>& code) const
    {
        // A null leaves the code as a fresh packet has it. Otherwise the code is made from the
        // number alone, and the stored display name is not read.
        if (const Value& status = object.Member(name, Kind::OBJECT); !status.isNull) {
            RequireClass(status, STATUS_CLASS);
            code = Backend::StatusCode::FromValue(status.Member("value", Kind::INT).number);
        }
    }
};

template <class Packet>
Value ToValue(const Packet& packet, const char* className)
{
    FieldWriter write;
    Packet::Fields(packet, write);
    // Added here for packets and nested records alike, so every `Packet` type needs a
    // `statusCode`. `FromValue` reads it back under the same name.
    write("statusCode", packet.statusCode);
    return Instance(className, std::move(write.members));
}

template <class Packet>
Packet FromValue(const Value& value, const char* className)
{
    RequireClass(value, className);
    Packet packet;
    FieldReader read{value};
    Packet::Fields(packet, read);
    read("statusCode", packet.statusCode);
    return packet;
}

} // namespace

std::string Encode(const MovesInfo& info)
{
    return ObjectFile::Write(ToValue(info, MOVES_CLASS));
}

std::string Encode(const LevelCompletedDataList& list)
{
    return ObjectFile::Write(ToValue(list, LIST_CLASS));
}

MovesInfo DecodeMovesInfo(std::string_view bytes)
{
    return FromValue<MovesInfo>(ObjectFile::Read(bytes), MOVES_CLASS);
}

LevelCompletedDataList DecodeLevelCompletionList(std::string_view bytes)
{
    return FromValue<LevelCompletedDataList>(ObjectFile::Read(bytes), LIST_CLASS);
}

} // namespace PacketFiles
