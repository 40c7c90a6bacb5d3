/*
 * Writes a tree as a header, one library record, a flat run of object and array records, and an
 * end mark. Nested objects and arrays are not written in place: `Item` leaves a reference with a
 * new id and queues the value, and the loop in `Write` takes the queue from the front until it is
 * empty. The queue holds pointers into the caller's tree, which must stay unchanged meanwhile. A
 * `Writer` is good for one tree, because ids, classes and bytes build up in it.
 */
#include "core/files/ObjectFile.h"
#include "core/files/ObjectFileFormat.h"

#include <deque>
#include <map>

namespace ObjectFile {
namespace {

using Kind = Value::Kind;

constexpr std::int32_t ROOT_ID = 1;
constexpr std::int32_t LIBRARY_ID = 2;
constexpr std::int32_t NO_HEADERS = -1;
constexpr const char* LIBRARY_NAME = "TumblixCrush";

BinaryType TypeOf(const Value& member)
{
    // Indexed by `Value::Kind`, so the order must follow that enum.
    constexpr BinaryType BY_KIND[] = {BinaryType::PRIMITIVE, BinaryType::STRING, BinaryType::CLASS,
                                      BinaryType::OBJECT_ARRAY};
    return BY_KIND[static_cast<int>(member.kind)];
}

class Writer {
public:
    std::string Write(const Value& root)
    {
        Byte(RecordType::STREAM_HEADER);
        for (const std::int32_t field : {ROOT_ID, NO_HEADERS, MAJOR_VERSION, MINOR_VERSION}) {
            Int(field);
        }
        Byte(RecordType::LIBRARY);
        Int(LIBRARY_ID);
        String(LIBRARY_NAME);

        // The front entry is removed only after its record is written, while `Record` may add
        // entries at the back.
        for (pending = {{ROOT_ID, &root}}; !pending.empty(); pending.pop_front()) {
            Record(pending.front().first, *pending.front().second);
        }
        Byte(RecordType::MESSAGE_END);
        return std::move(bytes);
    }

private:
    void Byte(auto value) { bytes += static_cast<char>(value); }

    void Int(auto value)
    {
        for (int shift = 0; shift < 32; shift += 8) {
            // `Byte` keeps the low eight bits, so 300 comes out as 2C 01 00 00.
            Byte(static_cast<std::uint32_t>(value) >> shift);
        }
    }

    void String(std::string_view text)
    {
        std::size_t length = text.size();
        for (; length >= MORE_LENGTH; length >>= LENGTH_BITS) {
            // The cast drops the higher bits, which the next rounds write: 300 gives AC and then
            // 02, while a length up to 127 takes one byte.
            Byte(length | MORE_LENGTH);
        }
        Byte(length);
        bytes += text;
    }

    void Record(std::int32_t id, const Value& value)
    {
        if (value.kind == Kind::ARRAY) {
            Byte(RecordType::ARRAY_SINGLE_OBJECT);
            Int(id);
            Int(value.items.size());
        } else if (const auto [known, isNew] = classIds.try_emplace(value.text, id); isNew) {
            DescribeClass(id, value);
        } else {
            // Names and types are not repeated, so the items must match those of the class's first
            // object in order and kind.
            Byte(RecordType::CLASS_WITH_ID);
            Int(id);
            Int(known->second);
        }
        for (const Value& item : value.items) {
            Item(item);
        }
    }

    void DescribeClass(std::int32_t id, const Value& object)
    {
        Byte(RecordType::CLASS_WITH_MEMBERS_AND_TYPES);
        Int(id);
        String(object.text);
        Int(object.items.size());
        for (const Value& member : object.items) {
            String(member.name);
        }
        for (const Value& member : object.items) {
            Byte(TypeOf(member));
        }
        for (const Value& member : object.items) {
            if (member.kind == Kind::INT) {
                Byte(PRIMITIVE_INT32);
            } else if (member.kind == Kind::OBJECT) {
                String(member.text);
                Int(LIBRARY_ID);
            }
        }
        Int(LIBRARY_ID);
    }

    void Item(const Value& item)
    {
        if (item.kind == Kind::INT) {
            // Bare, with no record type in front; the reader knows it from the class description,
            // which an array does not have.
            Int(item.number);
        } else if (item.isNull) {
            Byte(RecordType::OBJECT_NULL);
        } else if (item.kind == Kind::STRING) {
            Byte(RecordType::OBJECT_STRING);
            // Strings use up ids as well: if the root holds a string and then an object, they get
            // 3 and 4.
            Int(++lastId);
            String(item.text);
        } else {
            Byte(RecordType::MEMBER_REFERENCE);
            // The id is fixed now and travels with the queued value, so the reference and the
            // later record agree.
            Int(++lastId);
            pending.emplace_back(lastId, &item);
        }
    }

    std::string bytes;
    std::int32_t lastId = LIBRARY_ID;
    std::deque<std::pair<std::int32_t, const Value*>> pending;
    std::map<std::string, std::int32_t> classIds;
};

} // namespace

std::string Write(const Value& root)
{
    return Writer().Write(root);
}

} // namespace ObjectFile
