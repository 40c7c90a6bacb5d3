#pragma once

#include <cstdint>

/// The numbers of MS-NRBF, shared by the reader and the writer.
namespace ObjectFile {

enum class RecordType : std::uint8_t {
    STREAM_HEADER = 0,
    CLASS_WITH_ID = 1,
    CLASS_WITH_MEMBERS_AND_TYPES = 5,
    OBJECT_STRING = 6,
    MEMBER_REFERENCE = 9,
    OBJECT_NULL = 10,
    MESSAGE_END = 11,
    LIBRARY = 12,
    ARRAY_SINGLE_OBJECT = 16,
};

enum class BinaryType : std::uint8_t { PRIMITIVE = 0, STRING = 1, CLASS = 4, OBJECT_ARRAY = 5 };

inline constexpr std::uint8_t PRIMITIVE_INT32 = 8;
inline constexpr std::int32_t MAJOR_VERSION = 1;
inline constexpr std::int32_t MINOR_VERSION = 0;

/// A string's length comes seven bits at a time, lowest first; the top bit says that more follow.
inline constexpr int LENGTH_BITS = 7;
inline constexpr unsigned MORE_LENGTH = 0x80;

} // namespace ObjectFile
