/*
 * Flags which of the listed users is the local player, and counts those who are asking for help.
 */
#include "online/backend/Utils.h"

#include "engine/base/Utf8.h"
#include "player/PlayerData.h"

namespace Backend::Utils {

namespace {

void Mark(DataStructures::BackendUser& user)
{
    const std::string ownID = PlayerData::Instance->GetCachedUserID();
    if (!ownID.empty()) {
        // Writes false as well as true, so a flag left from another id is corrected.
        user.IsMine = utf8::ToLower(user.userID.Str()) == utf8::ToLower(ownID);
    }
}

} // namespace

void MarkLocalUser(std::vector<DataStructures::BackendUser>& users)
{
    std::ranges::for_each(users, Mark);
}

void MarkLocalUser(std::vector<DataStructures::FacebookCredentials>& profiles)
{
    for (auto& profile : profiles) {
        // A profile without a backend user has nothing to flag.
        if (profile.backendUser) {
            Mark(*profile.backendUser);
        }
    }
}

int GetUsersRequestingHelpCount(const std::vector<DataStructures::BackendUser>& users)
{
    // An empty list gives 0.
    return static_cast<int>(std::ranges::count_if(users, &DataStructures::BackendUser::requestingHelp));
}

} // namespace Backend::Utils
