#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// The part of the MS-NRBF format that the game's files need: one tree of objects, arrays, strings and integers.
namespace ObjectFile {

struct Value {
    enum class Kind { INT, STRING, OBJECT, ARRAY };

    Kind kind = Kind::INT;
    bool isNull = false;
    std::int32_t number = 0;
    /// A string's characters, or an object's class name.
    std::string text{};
    /// An object's members, or an array's elements, which must not be integers.
    std::vector<Value> items{};
    /// Its name as a member.
    std::string name{};

    /// Throws std::runtime_error unless there is such a member, of that kind.
    const Value& Member(std::string_view memberName, Kind memberKind) const;
};

/// All objects of one class must have the same members.
std::string Write(const Value& root);
/// Throws std::runtime_error for anything but a whole, well-formed tree, so the bytes may come from anywhere.
Value Read(std::string_view bytes);

} // namespace ObjectFile
