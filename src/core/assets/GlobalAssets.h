#pragma once

#include "core/assets/Curves.h"
#include "core/types/BlockColor.h"
#include "core/types/GameObjectiveType.h"
#include "core/types/ObjectType.h"
#include "core/types/QuestType.h"
#include "core/types/RewardType.h"
#include "core/types/ShopItemType.h"
#include "core/types/UserPowerType.h"
#include "engine/draw/Sprite.h"

#include <array>
#include <string_view>

/// Turns the game's types into pictures, colours and one another. Frames, lettering and tints of screens are the kit's.
namespace GlobalAssets {

inline constexpr int OBJECTS_SORTING_ORDER = 5;
inline constexpr int COMBO_GLOWS_SORTING_ORDER = 6;
inline constexpr int COMBO_OBJECTS_SORTING_ORDER = 7;
inline constexpr int PARTICLES_ALPHA_SORTING_ORDER = 8;
inline constexpr int PARTICLES_ADDITIVE_SORTING_ORDER = 9;
inline constexpr int COMBOS_SPRITE_OBJECTS_SORTING_ORDER = 10;
inline constexpr int UI_PARTICLES_ADDITIVE_SORTING_ORDER = 12;
inline constexpr int UI_GAME_SORING_ORDER = 20;
inline constexpr int UI_GAME_PARTICLES_SORTING_ORDER = 25;

inline constexpr float OBJECTS_DEFAULT_Z_POS = -20;
inline constexpr float COMBO_GLOWS_DEFAULT_Z_POS = -30;
inline constexpr float PARTICLES_ALPHA_DEFAULT_Z_POS = -33;
inline constexpr float PARTICLES_ADDITIVE_DEFAULT_Z_POS = -36;
inline constexpr float COMBOS_DEFAULT_Z_POS = -40;

inline constexpr Color WHITE_ALPHA0 = Color::Clear();
inline constexpr Color BLOCK_BLUE = Color::Hex(0x1f9bf0);
inline constexpr Color BLOCK_GREEN = Color::Hex(0x52c227);
inline constexpr Color BLOCK_RED = Color::Hex(0xf23d4d);
inline constexpr Color BLOCK_YELLOW = Color::Hex(0xffc01f);
inline constexpr Color BLOCK_PURPLE = Color::Hex(0xa24df0);
inline constexpr Color BOX_NORMAL = Color::Hex(0xcf8a3e);
inline constexpr Color TREE_NORMAL = BLOCK_GREEN;
inline constexpr Color STAR_NORMAL = Color::Hex(0xfff6d8);

/// The two ends of the range from which a booster's sparks take their colours.
using Gradient = std::array<Color, 2>;
// These few keep the names by which the rest of the game knows them.
// NOLINTBEGIN(readability-identifier-naming)
inline constexpr Gradient adBoosterCreationColor{Color::Hex(0xff9be6), Color::Hex(0xb06bff)};
inline constexpr Gradient boosterCreationColor1{Color::Hex(0xfff3a8), Color::Hex(0xffb02e)};
inline constexpr Gradient boosterCreationColor2{Color::Hex(0xc8f4ff), Color::Hex(0x4fb8ff)};
// NOLINTEND(readability-identifier-naming)

inline constexpr const char* UI_HEART_NORMAL = "icons/heart";
inline constexpr const char* UI_COINS = "icons/coin";
inline constexpr const char* UI_LEVEL_CHEST = "icons/chest_level";
inline constexpr const char* UI_STAR_CHEST = "icons/chest_star";
inline constexpr const char* UI_ROCKET = "board/OBJECT_ROCKET_VERTICAL";
inline constexpr const char* UI_BARREL = "board/OBJECT_BARREL";
inline constexpr const char* UI_STORM = "board/OBJECT_STORM_NORMAL";
// NOLINTBEGIN(readability-identifier-naming)
inline constexpr const char* defaultFBProfilePicture = "icons/avatar";
inline constexpr const char* defaultCountryFlag = "flags/default";
// NOLINTEND(readability-identifier-naming)

const Sprite& GetSpriteByObjectType(ObjectType type);
/// A colour's block with its plain face; the rocket, barrel and storm hints follow it in `ObjectType`.
ObjectType GetBlockTypeByBlockColor(BlockColor color);
BlockColor GetBlockColorByBlockType(ObjectType type);
BlockColor GetBlockBreakType(ObjectType type);
ObjectType GetStormObjectTypeByBlockType(ObjectType type);
bool IsBlockStormType(ObjectType type);
ObjectType GetClockTypeByBlockColor(BlockColor color);
ObjectType GetRandomTVONObjectType();
bool BlockMatchesBox(BlockColor color, ObjectType box);
bool BlockMatchesTree(BlockColor color, ObjectType tree);

Color GetColorByBlockColor(BlockColor color);
Color GetColorByBlockType(ObjectType type);
Color GetColorByBoxType(ObjectType type);
Color GetColorByClockType(ObjectType type);
/// A storm's light, which is paler than its blocks.
Color GetColorByStarType(ObjectType type);
Color GetColorByStormType(ObjectType type);
Color GetColorByTreeType(ObjectType type);
Sprite GetColoringDotByBlockColor(BlockColor color);
Sprite GetEggRackSpriteByColor(BlockColor color);

/// `MOVES` has a picture only on the wheel.
Sprite GetRewardIcon(RewardType type);
Sprite GetSpinWheelRewardSprite(RewardType type);
Sprite GetObjectiveIcon(GameObjectiveType type);
Sprite GetBirdObjectiveSprite(ObjectType type);
Sprite GetQuestIcon(QuestType type);
Sprite GetUserPowerSprite(UserPowerType type);
Sprite GetShopPrizesIcon(ShopItemType type);
Sprite GetTeamIcon(int iconID);
/// By the country's name; 0 when there is none such.
int GetTeamIconID(std::string_view iconName);
Sprite LoadCountryFlag(std::string_view countryName);

void LoadGameResources();
void LoadMenuResources();
void UnloadGameResources();
void UnloadMenuResources();

} // namespace GlobalAssets
