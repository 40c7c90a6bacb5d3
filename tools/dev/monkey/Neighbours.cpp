/*
 * Fills the test server with five people and lets them send requests that affect the running
 * player. The constructor gives them levels, teams and a first win; afterwards Stir acts through
 * one of them, and PlayElsewhere through the player's own account. The server and the dice are
 * held by reference and must outlive this object.
 */
#include "monkey/Neighbours.h"

#include "level/LevelManager.h"
#include "monkey/Nonsense.h"
#include "online/packets/Limits.h"
#include "player/store/PlayerKeys.h"
#include "support/Online.h"

using namespace Backend::ServerInfo;
using namespace Backend::Limits;

namespace {

constexpr const char* NAMES[] = {"Ann", "Bob", "Cleo", "Dev", "Edda"};

} // namespace

Neighbours::Neighbours(const TestBackend& server, int playerLevel, Dice& dice) : server(server), dice(dice)
{
    for (const char* name : NAMES) {
        // Spread around the player's level, then clamped: a level of 5 with a roll of -10 gives
        // -5, which is raised to FRIENDLY_FUN_LEVEL.
        const int level = std::clamp(playerLevel + dice.Range(-10, 30), FRIENDLY_FUN_LEVEL, HEAVEN_TRIAL_LEVEL);
        // The reference holds only until the next emplace_back, which may move the whole vector.
        TestPlayer& person = people.emplace_back(server, level);
        person.SetNickname(name);
        // Ann and Bob each found a team; Cleo, Dev and Edda then ask to join Ann's.
        if (teams.size() < 2) {
            teams.push_back(person.CreateTeam(fmt::format("Tumblers {}", name)));
            person.LogInSocially(name);
        } else {
            person.JoinTeam(teams.front());
        }
        Win(person);
    }
}

void Neighbours::Stir()
{
    // Read from the save, because between two scenes there is no PlayerData.
    const std::string player = PlayerKeys::PLAYER_CACHED_UUID_KEY.Get();
    TestPlayer& person = dice.Pick(people);
    switch (dice.Range(0, 10)) {
    case 0: person.Post(API_TEAM_KICK, {.userID = player}); break;
    case 1: person.Get(API_TEAM_REQUEST_HELP); break;
    case 2:
        // Everyone was put in a team at the start, so the old one is left before joining the
        // player's.
        person.Post(API_TEAM_LEAVE);
        person.Post(API_TEAM_JOIN, {.requestString = PlayerKeys::CACHED_TEAM_ID_KEY.Get()});
        break;
    case 3: person.Post(API_JOIN_HEAVEN_TRIAL, {.levelNumber = person.level}); break;
    case 4:
    case 5: person.Post(API_TEAM_SEND_MESSAGE, {.message = AnyText(dice)}); break;
    case 6:
    case 7: person.Post(API_TEAM_SEND_HELP, {.userID = player}); break;
    default: Win(person);
    }
}

void Neighbours::PlayElsewhere()
{
    TestPlayer own = OwnAccount(server);
    // Win picks its level from this field, so it must be set before the call.
    own.level = LevelManager::GetCurrentLevelNumber();
    // The network may have garbled the token into something that no request can carry.
    if (!std::ranges::all_of(own.token, [](unsigned char letter) { return std::isalnum(letter) != 0; })) {
        return;
    }
    own.Post(API_TEAM_JOIN, {.requestString = dice.Pick(teams)});
    Win(own);
}

void Neighbours::Win(TestPlayer& player)
{
    // Up to five levels back, but never below 1: level 3 less 5 gives -2 and becomes 1.
    const int level = std::clamp(player.level - dice.Range(0, 5), 1, LAST_LEVEL);
    player.Post(API_LEVEL_COMPLETION_LIST,
                {.list = {{.levelNumber = level, .stars = 3, .score = dice.Range(1000, 90'000), .attempts = 1}}});
}
