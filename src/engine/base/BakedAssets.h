#pragma once

#include "platform/FatalError.h"
#include "platform/Host.h"

#include <fmt/core.h>

#include <map>

// Internal to the engine.

/// What `T`'s constructor reads from the running host's baked assets. They never change, so however many runs a
/// process plays, it is read once.
template <class T>
T& BakedOnce()
{
    static std::map<std::string, T> byFolder;
    const platform::Files& files = *platform::Current().files;
    return byFolder.try_emplace(files.AssetRoot().native(), files).first->second;
}

[[noreturn]] inline void ThrowDamagedAsset(const platform::Files& files, std::string_view name)
{
    throw platform::FatalError(
        fmt::format("The game's file {} is damaged: build or install the game again.", files.AssetPath(name).string()));
}
