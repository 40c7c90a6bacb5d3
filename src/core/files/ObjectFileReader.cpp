/*
 * Parses the bytes in two passes: first each record is read into a map under its id, with its
 * references kept as bare ids, and then the tree is joined from the root. The split is needed
 * because a reference may come before the record it names. All input is consumed from the front of
 * `rest` through `Take`, so the order of reads is the file format itself. A broken rule leaves
 * through `Require` as an exception, and a `Reader` serves for one file.
 */
#include "core/files/ObjectFile.h"
#include "core/files/ObjectFileFormat.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>

namespace ObjectFile {
namespace {

using Kind = Value::Kind;

// Far beyond any real file. They keep a hostile one from exhausting the stack or, by reusing a class, the memory.
constexpr int MAX_DEPTH = 16;
constexpr std::size_t MAX_NAME_LENGTH = 128;

void Require(bool condition, const char* fault)
{
    if (!condition) {
        throw std::runtime_error(std::string("The object file ") + fault);
    }
}

class Reader {
public:
    explicit Reader(std::string_view bytes) : rest(bytes) {}

    Value Read()
    {
        Require(NextType() == RecordType::STREAM_HEADER, "has no header");
        const std::int32_t rootId = Int();
        // The header's second number is skipped, whatever its value.
        Int();
        // The left side of the `&&` is evaluated first, which is what reads the major version
        // before the minor.
        Require(Int() == MAJOR_VERSION && Int() == MINOR_VERSION, "is of an unknown version");
        for (RecordType type = NextType(); type != RecordType::MESSAGE_END; type = NextType()) {
            ReadRecord(type);
        }
        Require(rest.empty(), "goes on after its end");
        // Records that the root does not lead to are dropped without an error.
        return Resolve(rootId, 0);
    }

private:
    /// An object or an array whose items may still point at other records.
    struct Record {
        Value value;
        std::map<std::size_t, std::int32_t> references;
    };

    std::string_view Take(std::size_t count)
    {
        Require(count <= rest.size(), "is cut short");
        // The shorter view is computed before the exchange stores it, and the old view comes back
        // to be trimmed: with "abcd" and a count of 1, `rest` becomes "bcd" and the result is "a".
        return std::exchange(rest, rest.substr(count)).substr(0, count);
    }

    std::uint8_t Byte() { return static_cast<std::uint8_t>(Take(1)[0]); }
    RecordType NextType() { return static_cast<RecordType>(Byte()); }

    std::int32_t Int()
    {
        std::uint32_t value = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            // Lowest byte first: 2C 01 00 00 gives 300. The sum is unsigned so that the top byte
            // can reach the sign bit.
            value |= std::uint32_t{Byte()} << shift;
        }
        return static_cast<std::int32_t>(value);
    }

    /// Whatever is counted takes at least a byte each.
    std::size_t Count()
    {
        // A negative count turns into a huge one, -1 into 4294967295, and fails the check below
        // before anything is allocated for it.
        const auto count = static_cast<std::uint32_t>(Int());
        Require(count <= rest.size(), "counts more than it holds");
        return count;
    }

    std::string String()
    {
        std::size_t length = 0;
        for (int shift = 0;; shift += LENGTH_BITS) {
            // Allows five bytes, at shifts 0 to 28; a sixth would be at 35. The bytes AC 02 give
            // 44 + (2 << 7) = 300.
            Require(shift < 32, "has an endless length");
            const std::size_t part = Byte();
            length |= (part & (MORE_LENGTH - 1)) << shift;
            if (part < MORE_LENGTH) {
                return std::string(Take(length));
            }
        }
    }

    std::string Name()
    {
        std::string name = String();
        Require(name.size() <= MAX_NAME_LENGTH, "has an overlong name");
        return name;
    }

    void ReadLibraryId() { Require(libraries.contains(Int()), "names an unknown library"); }

    void ReadRecord(RecordType type)
    {
        const std::int32_t id = Int();
        if (type == RecordType::LIBRARY) {
            libraries.insert(id);
            // The library's name has to be read to get past it, but only the id matters later.
            String();
            return;
        }
        Record record{ReadShape(type, id), {}};
        for (std::size_t index = 0; index < record.value.items.size(); ++index) {
            ReadItem(record, index);
        }
        // An id names one record, or a reference to it would be ambiguous.
        Require(records.emplace(id, std::move(record)).second, "uses an id twice");
    }

    /// The value with its items named and typed, but not filled in.
    Value ReadShape(RecordType type, std::int32_t id)
    {
        if (type == RecordType::ARRAY_SINGLE_OBJECT) {
            // Elements carry no declared type. They start as objects so that `ReadItem` expects a
            // record for each instead of a bare integer; a string or a resolved reference then
            // sets the real kind.
            return {.kind = Kind::ARRAY, .items = std::vector(Count(), Value{.kind = Kind::OBJECT})};
        }
        if (type == RecordType::CLASS_WITH_MEMBERS_AND_TYPES) {
            // The shape is stored under the id of the first object of its class, and later records
            // name that id. It is copied before any item is read, so no values leak into the next
            // object.
            return classes[id] = ReadClass();
        }
        Require(type == RecordType::CLASS_WITH_ID, "has a record of an unknown kind");
        const auto known = classes.find(Int());
        Require(known != classes.end(), "names an unknown class");
        return known->second;
    }

    Value ReadClass()
    {
        Value object{.kind = Kind::OBJECT, .text = Name()};
        object.items.resize(Count());
        // Three passes, since the file lists all names, then all types, then the extra details of
        // those types that have them.
        for (Value& member : object.items) {
            member.name = Name();
        }
        for (Value& member : object.items) {
            member.kind = KindOf(static_cast<BinaryType>(Byte()));
        }
        for (Value& member : object.items) {
            if (member.kind == Kind::INT) {
                Require(Byte() == PRIMITIVE_INT32, "has a number of an unknown type");
            } else if (member.kind == Kind::OBJECT) {
                member.text = Name();
                ReadLibraryId();
            }
        }
        ReadLibraryId();
        return object;
    }

    static Kind KindOf(BinaryType type)
    {
        switch (type) {
        case BinaryType::PRIMITIVE: return Kind::INT;
        case BinaryType::STRING: return Kind::STRING;
        case BinaryType::CLASS: return Kind::OBJECT;
        default: Require(type == BinaryType::OBJECT_ARRAY, "has a member of an unknown type"); return Kind::ARRAY;
        }
    }

    void ReadItem(Record& record, std::size_t index)
    {
        Value& item = record.value.items[index];
        if (item.kind == Kind::INT) {
            item.number = Int();
            return;
        }
        const RecordType type = NextType();
        if (type == RecordType::OBJECT_NULL) {
            // The declared kind stays, so `Member` accepts a null member and the caller has to
            // look at `isNull`.
            item.isNull = true;
        } else if (type == RecordType::OBJECT_STRING) {
            // The string's own id is not kept, so a later reference to it fails as a bad one.
            Int();
            // What is found replaces the declared kind, which lets `Member` notice a string where
            // an object was expected.
            item.kind = Kind::STRING;
            item.text = String();
        } else {
            Require(type == RecordType::MEMBER_REFERENCE, "has a value of an unknown kind");
            record.references[index] = Int();
        }
    }

    /// Each record is used up, so one that is shared or part of a cycle is missing the second time.
    Value Resolve(std::int32_t id, int depth)
    {
        auto found = records.extract(id);
        // The root has depth 0, so the deepest value allowed has depth 15.
        Require(found && depth < MAX_DEPTH, "has a bad reference");
        Record& record = found.mapped();
        for (const auto& [index, target] : record.references) {
            Value& item = record.value.items[index];
            Value resolved = Resolve(target, depth + 1);
            // The name belongs to the parent's member, not to the record, and must be rescued
            // before the item is overwritten.
            resolved.name = std::move(item.name);
            item = std::move(resolved);
        }
        return std::move(record.value);
    }

    std::string_view rest;
    std::set<std::int32_t> libraries;
    std::map<std::int32_t, Value> classes;
    std::map<std::int32_t, Record> records;
};

} // namespace

const Value& Value::Member(std::string_view memberName, Kind memberKind) const
{
    const auto member = std::ranges::find(items, memberName, &Value::name);
    // The first member of that name decides, even if a later one has the right kind.
    Require(member != items.end() && member->kind == memberKind, "lacks a member");
    return *member;
}

Value Read(std::string_view bytes)
{
    return Reader(bytes).Read();
}

} // namespace ObjectFile
