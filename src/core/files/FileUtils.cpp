/*
 * Reads and writes the game's stored data through the platform's file service, looked up afresh
 * for each call. Packets pass through `LoadFromFile` and `SaveToFile`, which join the codecs of
 * `PacketFiles` to raw bytes; pictures go through `loadSprite` and `saveImage`. Reading turns
 * failure into an empty result, while `SaveToFile` throws and leaves each caller to decide.
 * `Initialize` uses `PlayerData::Instance`, which therefore has to exist by then.
 */
#include "core/files/FileUtils.h"

#include "core/files/PacketFiles.h"
#include "core/util/Log.h"
#include "level/data/LevelData.h"
#include "online/facebook/FacebookAPI.h"
#include "online/packets/LevelPackets.h"
#include "platform/Host.h"
#include "platform/Log.h"
#include "player/PlayerData.h"

#include <algorithm>

namespace FileUtils {
namespace {

using Backend::DataStructures::LevelCompletedDataList;
using Backend::DataStructures::MovesInfo;

platform::Files& Files()
{
    return *platform::Current().files;
}

std::filesystem::path MyProfilePicturePath()
{
    return DataPath(fmt::format("{}profile_picture_me.png", PROFILE_PICTURES_PATH));
}

template <class Packet>
std::optional<Packet> LoadFromFile(const char* filename, Packet (*decode)(std::string_view))
{
    // A file that is missing, unreadable or empty arrives here as an empty string and is not
    // decoded. Bytes that the decoder rejects with a runtime error end in the same empty result,
    // but other kinds of exception pass through.
    const std::string bytes = LoadText(DataPath(filename));
    try {
        return bytes.empty() ? std::nullopt : std::optional(decode(bytes));
    } catch (const std::runtime_error& error) {
        Logs::Debug("{}", error.what());
        return std::nullopt;
    }
}

void SaveToFile(const char* filename, std::string_view bytes)
{
    Logs::Debug("[SaveToFile] {}", filename);
    if (!Files().Write(DataPath(filename), bytes)) {
        throw std::runtime_error(fmt::format("Could not write {}", filename));
    }
}

void InstallStoredMoves()
{
    Logs::Debug("Moves info saved. Loading");
    const std::optional<MovesInfo> info = LoadMovesInfo();
    if (!info) {
        return;
    }
    Logs::Debug("Loaded moves info version: {}", info->version);
    // An equal version is installed too, so a stored table that matches the client's still takes
    // effect; a stored version 4 against a client's 5 is skipped.
    if (info->version >= PlayerData::Instance->MovesVersion()) {
        LevelData::SetMovesInfo(*info);
    } else {
        Logs::Debug("Moves on disc are older than these on the client. Not loading");
    }
}

} // namespace

void Initialize()
{
    LoadMyProfilePictureOrDefault();
    if (IsMovesInfoSaved()) {
        InstallStoredMoves();
    }
}

std::filesystem::path DataPath(std::string_view name)
{
    return Files().DataPath(name);
}

bool IsMovesInfoSaved()
{
    return Exists(DataPath(MOVES_FILENAME));
}

std::optional<MovesInfo> LoadMovesInfo()
{
    return LoadFromFile(MOVES_FILENAME, PacketFiles::DecodeMovesInfo);
}

void SaveMovesInfo(const MovesInfo& info)
{
    SaveToFile(MOVES_FILENAME, PacketFiles::Encode(info));
}

LevelCompletedDataList GetLevelCompletionList()
{
    // Callers cannot tell a missing or damaged file from a list with no entries.
    return LoadFromFile(LEVEL_COMPLETION_LIST_PATH, PacketFiles::DecodeLevelCompletionList)
        .value_or(LevelCompletedDataList());
}

void SaveLevelCompletionList(const LevelCompletedDataList& list)
{
    Logs::Debug("!!! Zapisuje: {}", list.list.size());
    try {
        SaveToFile(LEVEL_COMPLETION_LIST_PATH, PacketFiles::Encode(list));
    } catch (const std::runtime_error& error) {
        // A full disk, which the files have warned of: no fault of the game's.
        Logs::Info("The level records could not be saved: {}", error.what());
    }
}

bool IsMyProfilePictureSavedToDisc()
{
    return Exists(MyProfilePicturePath());
}

void LoadMyProfilePictureOrDefault()
{
    // Without a readable picture the cache is left untouched.
    if (const Sprite picture = loadSprite(MyProfilePicturePath())) {
        Backend::FacebookAPI::CacheProfilePicture(PlayerData::Instance->GetCachedUserID(), picture);
    }
}

void SaveMyProfilePicture(std::string_view imageBytes)
{
    saveImage(MyProfilePicturePath(), imageBytes);
    // Reads the picture back from disc, so the cache shows what is stored there: after a failed
    // write that can be an earlier picture.
    LoadMyProfilePictureOrDefault();
}

void saveImage(const std::filesystem::path& path, std::string_view imageBytes)
{
    std::string shown = path.string();
    // Only the copy for the log gets backslashes; the write uses the path as given.
    std::ranges::replace(shown, '/', '\\');
    if (Files().Write(path, imageBytes)) {
        Logs::Debug("Saved Data to: {}", shown);
    } else {
        platform::LogWarning("Failed To Save Data to: {}", shown);
    }
}

Sprite loadSprite(const std::filesystem::path& path)
{
    const std::optional<platform::Image> image = platform::DecodeImage(LoadText(path));
    return image ? Sprite::FromImage(*image) : Sprite();
}

bool Exists(const std::filesystem::path& path)
{
    return Files().Exists(path);
}

std::string LoadText(const std::filesystem::path& path)
{
    // Merges a failed read with an empty file; use `Exists` where the difference matters.
    return Files().Read(path).value_or("");
}

bool SaveText(const std::filesystem::path& path, std::string_view contents)
{
    return Files().Write(path, contents);
}

} // namespace FileUtils
