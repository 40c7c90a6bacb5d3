/*
 * Stores the player's account data: access token, nickname, country, login time, team membership
 * and help rewards. The help rewards are kept as one JSON text, so adding or removing one reads
 * the whole list, changes a copy and writes it all back.
 */
#include "online/packets/Json.h"
#include "online/packets/TeamPackets.h"
#include "platform/Host.h"
#include "platform/Log.h"
#include "player/PlayerData.h"
#include "player/store/Deadline.h"
#include "player/time/TimeManager.h"

#include <set>

using Backend::DataStructures::HelpReward;

namespace {

constexpr Deadline PREVIOUS_LOGIN{PlayerKeys::PREVIOUS_LOGIN_TIME_KEY, "GetPreviousLoginTime", "SetPreviousLoginTime"};

} // namespace

void PlayerData::SetAccessToken(std::string_view token)
{
    PlayerKeys::ACCESS_TOKEN_KEY.Set(token);
    platform::Current().preferences->Save();
}

void PlayerData::ChangeNickname(std::string_view nickname)
{
    SetCachedNickname(nickname);
    OnNicknameChanged.Raise();
    PlayerKeys::PLAYER_NICKNAME_ALREADY_CHANGED.Set(true);
}

void PlayerData::ChangeCountry(std::string_view country)
{
    SetCachedCountry(country);
    OnCountryChanged.Raise();
}

platform::DateTime PlayerData::GetPreviousLoginTime()
{
    if (const auto stored = PREVIOUS_LOGIN.Date()) {
        return *stored;
    }
    // Without a stored date, now becomes the previous login and is written, so that later calls
    // can return this same moment.
    const DateTime now = TimeManager::TimeNow();
    SetPreviousLoginTime(now);
    return now;
}

void PlayerData::SetPreviousLoginTime(DateTime time)
{
    PREVIOUS_LOGIN.Set(time, {});
}

void PlayerData::SetWeeklyRewardAvaliable(bool available)
{
    // Compared before the key is written. The mark is only raised here, so a repeated call with
    // true does not clear it.
    if (available && !WeeklyRewardAvaliable()) {
        WeeklyRewardJustBecameAvailable = true;
    }
    PlayerKeys::WEEKLY_REWARD_AVAILABLE_KEY.Set(available);
    OnWeeklyRewardStateChanged.Raise();
}

void PlayerData::SetIsInTeam(bool inTeam)
{
    PlayerKeys::IS_IN_TEAM_KEY.Set(inTeam);
    OnTeamStateChanged.Raise(inTeam ? TeamState::JOINED : TeamState::LEFT);
}

PlayerData::HelpRewardList PlayerData::GetHelpRewards() const
{
    HelpRewardList list;
    const std::string text = PlayerKeys::HELP_REWARDS_KEY.Get();
    // An absent list and an unreadable one both come back empty, but only the second is logged.
    if (text.empty()) {
        return list;
    }
    if (auto rewards = Backend::FromJson<std::vector<HelpReward>>(text)) {
        list.rewards = std::move(*rewards);
    } else {
        platform::LogError("Error while getting help rewards list: (returning empty list) the text is no such list");
    }
    return list;
}

void PlayerData::SetHelpRewards(HelpRewardList list)
{
    // The list is taken by value, so clearing the status codes leaves the caller's rewards as they
    // were.
    for (HelpReward& reward : list.rewards) {
        reward.statusCode.reset();
    }
    PlayerKeys::HELP_REWARDS_KEY.Set(Backend::ToJson(list.rewards));
}

void PlayerData::AddHelpRewards(const HelpRewardList& list)
{
    HelpRewardList stored = GetHelpRewards();
    std::ranges::copy(list.rewards, std::back_inserter(stored.rewards));
    SetHelpRewards(std::move(stored));
}

int PlayerData::AddNewHelpRewards(const HelpRewardList& list)
{
    HelpRewardList added;
    std::set<std::string> seen;
    // Drops repeats within the given list and keeps the first of each: ids a, b, a add two rewards
    // and return 2. The stored rewards are not compared.
    std::ranges::copy_if(list.rewards, std::back_inserter(added.rewards),
                         [&](const HelpReward& reward) { return seen.insert(reward.helpID.Str()).second; });
    AddHelpRewards(added);
    return static_cast<int>(added.rewards.size());
}

void PlayerData::RemoveHelpReward(std::string_view rewardID)
{
    HelpRewardList stored = GetHelpRewards();
    // Searched from the back, so the latest of several rewards with one id goes and the others
    // stay.
    const auto last = std::find_if(stored.rewards.rbegin(), stored.rewards.rend(),
                                   [&](const HelpReward& reward) { return reward.helpID.Str() == rewardID; });
    if (last != stored.rewards.rend()) {
        // base() points one element past the one the reverse iterator refers to, so the iterator
        // is stepped on once before the conversion.
        stored.rewards.erase(std::next(last).base());
    }
    SetHelpRewards(std::move(stored));
}

int PlayerData::GetHelpRewardsCount() const
{
    return static_cast<int>(GetHelpRewards().rewards.size());
}
