/*
 * Applies agreed changes of membership to the player's data, without touching any dialog. Founding
 * a team is joining it and paying for it, and leaving one also ends its chest.
 */
#include "social/teams/TeamMembership.h"

#include "core/audio/AudioManager.h"
#include "online/backend/API.h"
#include "platform/Host.h"
#include "player/PlayerData.h"

namespace TeamMembership {

void Founded(const Wire::Team& team)
{
    Joined(team);
    // The coins go before the save and the sync, so that both carry the new balance.
    PlayerData::Instance->RemoveCoins(FOUNDING_PRICE);
    platform::Current().preferences->Save();
    Backend::API::SendPlayerSyncValues();
}

void Joined(const Wire::Team& team)
{
    Backend::API::SaveTeamToCache(team);
    PlayerData::Instance->SetIsInTeam(true);
    AudioManager::Instance->Play(FxType::TEAM_JOINED, FxPlayMode::SINGLE);
}

void Left()
{
    PlayerData::Instance->SetIsInTeam(false);
    PlayerData::Instance->SetCachedTeamID("");
    EndTeamChest();
}

void EndTeamChest()
{
    PlayerData& player = *PlayerData::Instance;
    player.SetTeamChestRunning(false);
    player.SetTeamChestFinished(true);
    player.SetShouldDisplayTeamChestFinished(false);
}

} // namespace TeamMembership
