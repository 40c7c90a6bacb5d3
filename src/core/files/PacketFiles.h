#pragma once

#include <string>
#include <string_view>

namespace Backend::DataStructures {
struct LevelCompletedDataList;
struct MovesInfo;
} // namespace Backend::DataStructures

/// The two packets that are kept between runs, as object files. Decoding throws std::runtime_error for any other bytes.
namespace PacketFiles {

std::string Encode(const Backend::DataStructures::MovesInfo& info);
std::string Encode(const Backend::DataStructures::LevelCompletedDataList& list);
Backend::DataStructures::MovesInfo DecodeMovesInfo(std::string_view bytes);
Backend::DataStructures::LevelCompletedDataList DecodeLevelCompletionList(std::string_view bytes);

} // namespace PacketFiles
