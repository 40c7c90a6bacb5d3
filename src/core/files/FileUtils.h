#pragma once

#include "engine/draw/Sprite.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Backend::DataStructures {
struct LevelCompletedDataList;
struct MovesInfo;
} // namespace Backend::DataStructures

/// The game's files in its data folder. A file that cannot be read gives a neutral result, and every write
/// replaces its file in one step.
namespace FileUtils {

inline constexpr const char* MOVES_FILENAME = "/moves.data";
inline constexpr const char* LEVEL_COMPLETION_LIST_PATH = "/PROD_LevelCompletionList.data";
inline constexpr const char* PROFILE_PICTURES_PATH = "/FacebookProfilePictures/";

/// Caches the player's own picture, and installs the stored moves table unless it is out of date.
void Initialize();
/// A name within the data folder, as a path for the functions below.
std::filesystem::path DataPath(std::string_view name);

bool IsMovesInfoSaved();
std::optional<Backend::DataStructures::MovesInfo> LoadMovesInfo();
/// Throws std::runtime_error when it cannot be written.
void SaveMovesInfo(const Backend::DataStructures::MovesInfo& info);

/// The finished levels that the backend has not accepted yet.
Backend::DataStructures::LevelCompletedDataList GetLevelCompletionList();
/// A failure is reported, and does not reach the caller.
void SaveLevelCompletionList(const Backend::DataStructures::LevelCompletedDataList& list);

bool IsMyProfilePictureSavedToDisc();
void LoadMyProfilePictureOrDefault();
void SaveMyProfilePicture(std::string_view imageBytes);
void saveImage(const std::filesystem::path& path, std::string_view imageBytes);
/// No picture when the file is missing or no PNG.
Sprite loadSprite(const std::filesystem::path& path);

bool Exists(const std::filesystem::path& path);
std::string LoadText(const std::filesystem::path& path);
/// False when it could not be written.
bool SaveText(const std::filesystem::path& path, std::string_view contents);

} // namespace FileUtils
