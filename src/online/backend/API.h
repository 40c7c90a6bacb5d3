#pragma once

#include "engine/Core.h"
#include "online/packets/ServerSnapshot.h"

// TODO: a stand-in until this is built.
namespace Backend::API {
inline Event<const DataStructures::ServerSnapshot&> OnServerSnapshot;
inline void Initialize() {}
inline void Update() {}
inline void ConnectNow() {}
inline void SendPlayerSyncValues() {}
inline void RequestServerState() {}
inline bool IsConnectedToServer()
{
    return false;
}
} // namespace Backend::API
