/*
 * Checks that the tables linking game types to pictures, sounds, curves and texts are complete and
 * agree with each other. Most checks walk a whole enum by number and ask the matching look-up for
 * each value, so a new entry without an asset fails here. The rest pin single answers, above all
 * the fallbacks for unknown input. Each test that needs loaded assets creates a Game first.
 */
#include "core/assets/GlobalAssets.h"
#include "core/audio/AudioLibrary.h"
#include "core/screen/BackgroundManager.h"
#include "core/text/Translation.h"
#include "core/types/LevelTutorialType.h"
#include "engine/draw/SpriteImage.h"
#include "online/packets/Countries.h"
#include "online/packets/Limits.h"
#include "support/Game.h"

#include <gmock/gmock.h>

namespace {

using namespace GlobalAssets;
using enum ObjectType;

// Tries every value from 0 up to but not including count, and prints the number of a value that
// finds nothing. It relies on the enum being numbered without gaps from 0.
template <class Type>
void ExpectAllResolve(int count, auto lookUp)
{
    for (int value = 0; value < count; ++value) {
        EXPECT_TRUE(lookUp(static_cast<Type>(value))) << value;
    }
}

TEST(Assets, EveryEntryResolves)
{
    Game game;
    ExpectAllResolve<ObjectType>(OBJECT_TYPE_COUNT, GetSpriteByObjectType);
    ExpectAllResolve<ObjectType>(OBJECT_TYPE_COUNT, GetBirdObjectiveSprite);
    ExpectAllResolve<BlockColor>(BLOCK_COLOR_COUNT, GetColoringDotByBlockColor);
    ExpectAllResolve<RewardType>(REWARD_TYPE_COUNT, GetSpinWheelRewardSprite);
    ExpectAllResolve<GameObjectiveType>(GAME_OBJECTIVE_TYPE_COUNT, GetObjectiveIcon);
    // BLOCKS is taken as the last quest type, so one is added to include it.
    ExpectAllResolve<QuestType>(static_cast<int>(QuestType::BLOCKS) + 1, GetQuestIcon);
    ExpectAllResolve<UserPowerType>(USER_POWER_TYPE_COUNT, GetUserPowerSprite);
    ExpectAllResolve<ShopItemType>(SHOP_ITEM_TYPE_COUNT, GetShopPrizesIcon);
    ExpectAllResolve<BlockColor>(BLOCK_COLOR_COUNT, GetEggRackSpriteByColor);
    ExpectAllResolve<RewardType>(REWARD_TYPE_COUNT, GetRewardIcon);
    ExpectAllResolve<int>(static_cast<int>(Backend::TEAM_BADGES.size()), GetTeamIcon);
    for (const Backend::Country& country : Backend::AVAILABLE_COUNTRIES) {
        // An unknown country gets a default flag, which would pass a plain check for existence.
        // Comparing the names shows that the country's own flag was found.
        EXPECT_EQ(LoadCountryFlag(country.name).Name(), country.FlagSprite()) << country.name;
    }
    for (const char* name :
         {UI_HEART_NORMAL, UI_COINS, UI_LEVEL_CHEST, UI_STAR_CHEST, UI_ROCKET, UI_BARREL, UI_STORM}) {
        EXPECT_TRUE(Sprite::Exists(name)) << name;
    }
    // Visits the first level of each chapter; every background needs a blurred twin as well.
    for (int level = 1; level <= 601; level += BackgroundManager::LEVELS_PER_CHAPTER) {
        const std::string name = "backgrounds/" + BackgroundManager::GetBackgroundNameByLevel(level);
        EXPECT_TRUE(Sprite::Exists(name) && Sprite::Exists(name + "_blurred")) << name;
    }
    for (int level = 1; level <= Backend::Limits::LAST_LEVEL; ++level) {
        const std::string tutorial = NameOf(static_cast<LevelTutorialType>(level));
        // A level without a tutorial has an empty name and needs no picture.
        EXPECT_TRUE(tutorial.empty() || Sprite::Exists("tutorials/" + tutorial)) << tutorial;
    }
    AudioLibrary library;
    // The range includes the value FX_TYPE_COUNT itself. NONE is let through without a clip.
    ExpectAllResolve<FxType>(FX_TYPE_COUNT + 1,
                             [&](FxType type) { return type == FxType::NONE || library.GetClip(type); });
    ExpectAllResolve<DialogMusicType>(2, AudioLibrary::GetDialogMusic);
    EXPECT_EQ(LoadSpriteImage("pictures/app_icon").value().width, 256);
}

TEST(Assets, LookUpsFollowTheColoursAndFallBack)
{
    Game game;
    EXPECT_EQ(GetBlockColorByBlockType(OBJECT_BLOCK_PURPLE_SKULL), BlockColor::PURPLE);
    EXPECT_EQ(GetBlockColorByBlockType(OBJECT_PIG), BlockColor::BLUE);
    EXPECT_EQ(GetStormObjectTypeByBlockType(OBJECT_BLOCK_RED_STORM), OBJECT_STORM_RED);
    EXPECT_TRUE(BlockMatchesTree(BlockColor::GREEN, OBJECT_TREE_NORMAL));
    EXPECT_FALSE(BlockMatchesTree(BlockColor::BLUE, OBJECT_TREE_NORMAL));
    EXPECT_TRUE(BlockMatchesBox(BlockColor::RED, OBJECT_WOODEN_BOX_NORMAL));
    EXPECT_FALSE(BlockMatchesBox(BlockColor::RED, OBJECT_WOODEN_BOX_BLUE));
    EXPECT_FALSE(BlockMatchesBox(BlockColor::BLUE, OBJECT_WOODEN_BOX_LOCKED1));
    // Two rewards may share one picture, so equal icons are expected here.
    EXPECT_EQ(GetRewardIcon(RewardType::MOVES), GetRewardIcon(RewardType::ROCKET));
    // No team icon has the number -1, so the default picture is given instead of an error.
    EXPECT_EQ(GetTeamIcon(-1), Sprite(defaultFBProfilePicture));
    // Flags can serve as team icons: the number found by country name has to lead back to the same
    // flag.
    EXPECT_EQ(GetTeamIcon(GetTeamIconID("Poland")), LoadCountryFlag("Poland"));
    EXPECT_EQ(LoadCountryFlag("Atlantis"), Sprite(defaultCountryFlag));
}

TEST(Assets, EasesAreAtRestWhenMoversStopAndPulsesReturnToRest)
{
    // Starts at 1, so the first ease type is left out of this rule.
    for (int type = 1; type <= static_cast<int>(EaseType::MOVES_COMBO_SPAWN); ++type) {
        const Curve& curve = GetEaseCurve(static_cast<EaseType>(type));
        EXPECT_NEAR(curve(0), 0, 1e-6) << type;
        // Tested just short of the end: within a thousandth of the goal at 0.99, so something
        // stopped there does not visibly jump into place.
        EXPECT_NEAR(curve(0.99f), 1, 1e-3) << type;
    }
    for (const Curve& pulse : {buttonXEase, buttonYEase, warpXEase, warpYEase, eventIconMoveCurve, eventIconScaleCurve,
                               chestButtonAnimationCurve, chestButtonGlowAnimationCurve}) {
        EXPECT_EQ(pulse(0), 0);
        // Without this a curve that is zero throughout would pass, as both its ends are at rest.
        EXPECT_NE(pulse(0.25f), 0);
        EXPECT_EQ(pulse(1), 0);
    }
}

TEST(Translation, AMissingTextIsReportedAndGivesNothing)
{
    Game game;
    // A blank text is empty on purpose and must not be reported, unlike the missing one below,
    // which gives the same empty string.
    EXPECT_EQ(Translation::Get(TranslationId::BLANK), "");
    for (const TranslationId tutorial : {TranslationId::TUT_ICE_BOX, TranslationId::TUT_PIGGY_BANK}) {
        EXPECT_THAT(Translation::Get(tutorial), testing::HasSubstr("using rockets, barrels and stars!"));
    }
    // Shows that the look-ups so far reported nothing, so the single error counted below belongs
    // to the missing text.
    EXPECT_TRUE(game.TakeErrors().empty());
    EXPECT_EQ(Translation::Get(TranslationId::LEVEL_1_TUTORIAL_STEP_1), "");
    EXPECT_EQ(game.TakeErrors().size(), 1u);
    Translation::SetCurrentLanguage(MorvexTranslation::Language::POLISH);
    EXPECT_EQ(Translation::Get(TranslationId::TUMBLIX_PACK), "Zestaw Tumblixowy");
}

} // namespace
