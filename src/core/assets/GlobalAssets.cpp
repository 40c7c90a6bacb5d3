/*
 * Looks up pictures for rewards, goals, quests, powers, shop packs, teams and countries. The typed
 * lookups search small constant tables through `Find`, while teams and flags go through the
 * backend's list of countries. Unknown input gives a stand-by picture instead of an error, so a
 * caller needs no check of its own. The load and unload functions at the end mark the change
 * between menu and game, and unloading lets go of the Facebook pictures.
 */
#include "core/assets/GlobalAssets.h"

#include "core/app/ApplicationManager.h"
#include "core/util/Log.h"
#include "online/packets/Countries.h"

namespace GlobalAssets {
namespace {

// A row of a lookup table. Rows are found by their type and not by their position, so their order
// is free except for the first, which is the fallback.
template <class Type>
struct Icon {
    Type type;
    const char* sprite;
};

/// A type that is not in the table gets the first row's picture.
template <class Type, std::size_t COUNT>
Sprite Find(const Icon<Type> (&icons)[COUNT], Type type)
{
    // Searches by the `type` field of each row and gives a pointer into the table, or its end when
    // nothing matches; the end must not be read, hence the test below.
    const auto* icon = std::ranges::find(icons, type, &Icon<Type>::type);
    return icon == std::end(icons) ? icons[0].sprite : icon->sprite;
}

// `MOVES` has no row, so `GetRewardIcon` would show the rocket for it; the wheel deals with it
// before it searches here.
constexpr Icon<RewardType> REWARD_ICONS[] = {
    {RewardType::ROCKET, "icons/booster_rocket"},
    {RewardType::BARREL, "icons/booster_barrel"},
    {RewardType::STAR, "icons/booster_star"},
    {RewardType::WAND, "icons/power_wand"},
    {RewardType::BOOMERANG, "icons/power_boomerang"},
    {RewardType::BOWLING_BALL, "icons/power_bowling_ball"},
    {RewardType::SHUFFLE, "icons/power_shuffle"},
    {RewardType::COINS, "icons/coins_2"},
    {RewardType::LIFE_FULL, "icons/heart"},
    {RewardType::LIVES, "icons/heart"},
    {RewardType::BOLT_POWER, "icons/bolt"},
    {RewardType::COOKIE_POWER, "icons/cookie"},
    {RewardType::TIMED_BOOSTERS, "icons/timed_boosters"},
};

// A goal without a row shows the blue block, so a new goal type needs a row here to get its own
// picture.
constexpr Icon<GameObjectiveType> OBJECTIVE_ICONS[] = {
    {GameObjectiveType::OBJECTIVE_BLOCK_BLUE, "board/OBJECT_BLOCK_BLUE_NORMAL"},
    {GameObjectiveType::OBJECTIVE_BLOCK_GREEN, "board/OBJECT_BLOCK_GREEN_NORMAL"},
    {GameObjectiveType::OBJECTIVE_BLOCK_PURPLE, "board/OBJECT_BLOCK_PURPLE_NORMAL"},
    {GameObjectiveType::OBJECTIVE_BLOCK_RED, "board/OBJECT_BLOCK_RED_NORMAL"},
    {GameObjectiveType::OBJECTIVE_BLOCK_YELLOW, "board/OBJECT_BLOCK_YELLOW_NORMAL"},
    {GameObjectiveType::OBJECTIVE_ICE, "board/OBJECT_ICE1"},
    {GameObjectiveType::OBJECTIVE_BOX, "board/OBJECT_WOODEN_BOX_NORMAL"},
    {GameObjectiveType::OBJECTIVE_BOX_COLOR, "icons/goal_box_color"},
    {GameObjectiveType::OBJECTIVE_PIG, "board/OBJECT_PIG"},
    {GameObjectiveType::OBJECTIVE_BEACHBALL, "board/OBJECT_BEACHBALL"},
    {GameObjectiveType::OBJECTIVE_CAULDRON, "board/OBJECT_CAULDRON_DIAMOND"},
    {GameObjectiveType::OBJECTIVE_EGG, "board/OBJECT_EGG_CLOSED"},
    {GameObjectiveType::OBJECTIVE_BIRD, "board/bird_1"},
    {GameObjectiveType::OBJECTIVE_TREE_COLOR, "icons/goal_tree_color"},
    {GameObjectiveType::OBJECTIVE_QUICKSAND, "board/OBJECT_QUICKSAND"},
    {GameObjectiveType::OBJECTIVE_ORANGE_CAGE, "icons/goal_cage"},
    {GameObjectiveType::OBJECTIVE_RACK_CUP, "board/OBJECT_CUP_RACK_CUP"},
    {GameObjectiveType::OBJECTIVE_RACK_EGG, "icons/goal_eggs"},
    {GameObjectiveType::OBJECTIVE_LIGHTBULB, "board/OBJECT_LIGHTBULB_ON"},
    {GameObjectiveType::OBJECTIVE_CLOCK, "board/clock_red"},
    {GameObjectiveType::OBJECTIVE_POISON_SLIME, "board/OBJECT_POISON_SLIME"},
    {GameObjectiveType::OBJECTIVE_ICE_BOX, "board/OBJECT_ICE_BOX"},
    {GameObjectiveType::OBJECTIVE_TV, "board/OBJECT_TV_1"},
};

// Tells the four birds apart, where `OBJECTIVE_ICONS` has the first bird for the goal as a whole.
constexpr Icon<ObjectType> BIRD_ICONS[] = {
    {ObjectType::OBJECT_BIRD1, "board/bird_1"},
    {ObjectType::OBJECT_BIRD2, "board/bird_2"},
    {ObjectType::OBJECT_BIRD3, "board/bird_3"},
    {ObjectType::OBJECT_BIRD4, "board/bird_4"},
};

constexpr Icon<QuestType> QUEST_ICONS[] = {
    {QuestType::DOUBLE_STAR, "icons/quest_double_star"},
    {QuestType::ROCKETS, "icons/quest_rockets"},
    {QuestType::STAR_ROCKET, "icons/quest_star_rocket"},
    {QuestType::LEVELS, "icons/quest_levels"},
    {QuestType::BARRELS, "icons/quest_barrels"},
    {QuestType::REMAINING_MOVES, "icons/quest_remaining_moves"},
    {QuestType::ROCKET_BARREL, "icons/quest_rocket_barrel"},
    {QuestType::FIRST_TRY, "icons/quest_first_try"},
    {QuestType::BLOCKS, "icons/quest_blocks"},
};

// These paths also stand in `REWARD_ICONS`, so a renamed picture has to be changed in both tables.
constexpr Icon<UserPowerType> POWER_ICONS[] = {
    {UserPowerType::WAND, "icons/power_wand"},
    {UserPowerType::BOOMERANG, "icons/power_boomerang"},
    {UserPowerType::BOWLING_BALL, "icons/power_bowling_ball"},
    {UserPowerType::SHUFFLE, "icons/power_shuffle"},
};

constexpr Icon<ShopItemType> PACK_ICONS[] = {
    {ShopItemType::PACK1, "pictures/pack_1"}, {ShopItemType::PACK2, "pictures/pack_2"},
    {ShopItemType::PACK3, "pictures/pack_3"}, {ShopItemType::PACK4, "pictures/pack_4"},
    {ShopItemType::PACK5, "pictures/pack_5"}, {ShopItemType::PACK6, "pictures/pack_6"},
};

} // namespace

Sprite GetRewardIcon(RewardType type)
{
    return Find(REWARD_ICONS, type);
}

Sprite GetSpinWheelRewardSprite(RewardType type)
{
    if (type == RewardType::MOVES) {
        return "icons/moves";
    }
    // The cast to unsigned turns a negative value into a huge one, so one comparison rejects both
    // ends. A rejected type, or `LIFE_FULL`, shows the bolt; without this step an unknown number
    // would show the rocket, the first row of the rewards.
    const bool isOnWheel = type != RewardType::LIFE_FULL && static_cast<unsigned>(type) < REWARD_TYPE_COUNT;
    return GetRewardIcon(isOnWheel ? type : RewardType::BOLT_POWER);
}

Sprite GetObjectiveIcon(GameObjectiveType type)
{
    return Find(OBJECTIVE_ICONS, type);
}

Sprite GetBirdObjectiveSprite(ObjectType type)
{
    return Find(BIRD_ICONS, type);
}

Sprite GetQuestIcon(QuestType type)
{
    return Find(QUEST_ICONS, type);
}

Sprite GetUserPowerSprite(UserPowerType type)
{
    return Find(POWER_ICONS, type);
}

Sprite GetShopPrizesIcon(ShopItemType type)
{
    return Find(PACK_ICONS, type);
}

Sprite GetTeamIcon(int iconID)
{
    // A negative id becomes a huge index, so -1 fails the same size test as an id past the end,
    // and both get the plain avatar.
    const auto index = static_cast<std::size_t>(iconID);
    return index < Backend::TEAM_BADGES.size() ? Backend::TEAM_BADGES[index].FlagSprite() : defaultFBProfilePicture;
}

int GetTeamIconID(std::string_view iconName)
{
    const Backend::Country* country = Backend::FindCountry(iconName);
    // The position in the list is the id, so a country in the third place gives 2. The subtraction
    // holds only while `FindCountry` points into `TEAM_BADGES` itself. An unknown name gives 0,
    // which is also the id of the first badge, so the result can't tell the two apart.
    return country ? static_cast<int>(country - Backend::TEAM_BADGES.data()) : 0;
}

Sprite LoadCountryFlag(std::string_view countryName)
{
    const Backend::Country* country = Backend::FindCountry(countryName);
    // Falls back to the default flag, whereas a bad id in `GetTeamIcon` falls back to the avatar.
    return country ? country->FlagSprite() : defaultCountryFlag;
}

// Writes to the log and loads nothing: board sprites are made on first request by
// `GetSpriteByObjectType`.
void LoadGameResources()
{
    Logs::Debug("Loading game resources...");
}

void LoadMenuResources()
{
    Logs::Debug("Loading menu resources...");
}

void UnloadGameResources()
{
    Logs::Debug("Unloading game resources...");
    // The board sprites kept by `GetSpriteByObjectType` are not dropped here.
    ApplicationManager::UnloadFacebookPictures();
}

void UnloadMenuResources()
{
    ApplicationManager::UnloadFacebookPictures();
}

} // namespace GlobalAssets
