/*
 * Plays the prize wheel dialog through taps and game frames and checks what it pays, what it costs
 * and how it moves. The expected stock is built from the type and count drawn on a sector, so the
 * tests compare what the player was shown with what was paid. HoldUntilWon steers a spin to a
 * wanted sector, which must be picked before Stop is tapped. The paid tests first go through
 * OpenPaidWheel, which brings a level to the point where its moves have run out.
 */
#include "events/wheel/SpinWheel.h"

#include "engine/time/Time.h"
#include "events/EventsSupport.h"
#include "events/wheel/SpinWheelDialog.h"
#include "level/GameManager.h"
#include "level/dialogs/OutOfMovesDialog.h"
#include "menu/shop/ShopDialogInGame.h"
#include "player/PlayerData.h"
#include "player/rewards/RewardManager.h"

#include <gmock/gmock.h>

#include <numbers>

namespace {

using enum SpinWheelDialogType;

/// Holds the slowing wheel with that sector's prize under the pointer, going by where things are drawn.
void HoldUntilWon(Game& game, const Node& sector)
{
    Node& wheel = game.Find("Wheel");
    const Vec2 toPointer = game.Find("Pointer").Position() - wheel.Position();
    // The condition also does the steering: each time it is asked, it turns the wheel by the angle
    // still missing between sector and pointer, because the wheel moves on in between. A turn of
    // more than half a circle does no harm, as rotations repeat every 360 degrees.
    game.Until([&] {
        const Vec2 toPrize = sector.Position() - wheel.Position();
        const float turn = std::atan2(toPointer.y, toPointer.x) - std::atan2(toPrize.y, toPrize.x);
        wheel.SetRotation(wheel.Rotation() + glm::degrees(turn));
        return game.IsShown("Won");
    });
}

std::vector<std::pair<RewardType, int>> Prizes(Game& game)
{
    std::vector<std::pair<RewardType, int>> prizes;
    for (Node* sector : game.FindAll("Sector")) {
        prizes.emplace_back(TypeShownBy(*sector), CountShownBy(*sector));
    }
    return prizes;
}

void OpenPaidWheel(Game& game)
{
    StartSmallLevel(game);
    game.SpendAllMoves();
    game.Dialog()->Hide(true);
    game.Open<SpinWheelDialog>(OUT_OF_MOVES, false);
}

TEST(SpinWheel, SectorsAreClosedAboveAndWrapAround)
{
    // Sector 0 lies across the zero angle, so 23 and 341.5 both belong to it. Angles outside one
    // circle are brought back into it: -700 + 720 = 20 gives 0, and 450 - 360 = 90 gives 2.
    const std::pair<float, int> cases[] = {{0, 0},   {23, 0},  {23.5f, 1}, {63, 1},     {109, 2}, {154, 3},  {202, 4},
                                           {252, 5}, {297, 6}, {341, 7},   {341.5f, 0}, {-30, 7}, {-700, 0}, {450, 2}};
    for (const auto& [angle, sector] : cases) {
        EXPECT_EQ(SpinWheel::SectorAt(angle), sector) << angle;
    }
}

class EverySector : public testing::TestWithParam<int> {};

TEST_P(EverySector, OfTheDailyWheelPaysThePrizeUnderThePointer)
{
    Game game;
    game.Open<SpinWheelDialog>(DAILY, false);
    Node* sector = game.FindAll("Sector").at(GetParam());
    // Taken before the spin, so it is the old stock plus exactly one prize; a prize paid twice
    // would break the equality.
    const Stock expected = WithShown(CurrentStock(), {sector});
    Hammer(game, "Stop");
    HoldUntilWon(game, *sector);
    game.UntilNoDialog();
    EXPECT_EQ(CurrentStock(), expected);
}

TEST_P(EverySector, OfThePaidWheelResumesTheLevelOrPaysAndAsksAgain)
{
    Game game{Save().AtLevel(17).WithTutorialsSeen().WithCoins(250)};
    OpenPaidWheel(game);
    Node* sector = game.FindAll("Sector").at(GetParam());
    const int moves = TypeShownBy(*sector) == RewardType::MOVES ? CountShownBy(*sector) : 0;
    Stock expected = WithShown(CurrentStock(), {sector});
    expected["COINS"] -= SpinWheelDialog::SPIN_PRICE;

    // Noted before the spin and tapped during it, to show that a tap there changes neither the
    // prize nor the price.
    const Vec2 close = game.Find("SpinWheelDialog/Close").Position();
    Hammer(game, "Stop");
    game.TapAt(close);
    HoldUntilWon(game, *sector);
    // Moves put the player back into the level. After any other prize there are still none left,
    // so the out-of-moves dialog has to return.
    if (moves > 0) {
        game.UntilPlayable();
    } else {
        game.UntilDialog<OutOfMovesDialog>();
    }
    EXPECT_EQ(GameManager::Instance->AvailableMoves(), moves);
    EXPECT_EQ(CurrentStock(), expected);
}

INSTANTIATE_TEST_SUITE_P(SpinWheel, EverySector, testing::Range(0, SpinWheel::SECTOR_COUNT));

TEST(SpinWheel, KeepsItsPrizesUntilItIsSpun)
{
    Game game;
    game.Open<SpinWheelDialog>(DAILY, false);
    const auto first = Prizes(game);
    game.Tap("SpinWheelDialog/Close");
    game.UntilNoDialog();

    game.Open<SpinWheelDialog>(DAILY, false);
    EXPECT_EQ(Prizes(game), first);
    game.Tap("Stop");
    game.UntilNoDialog();

    game.Open<SpinWheelDialog>(DAILY, false);
    // Prizes are compared sector by sector, so a single changed type or count is enough.
    EXPECT_NE(Prizes(game), first);
}

TEST(SpinWheel, OpensTheShopForAPlayerWhoCannotPay)
{
    Game game{Save().AtLevel(17).WithTutorialsSeen().WithCoins(99)};
    OpenPaidWheel(game);
    Hammer(game, "Stop");
    game.UntilDialog<ShopDialogInGame>();
    // Nothing may be left waiting behind the shop.
    EXPECT_EQ(DialogManager::Instance->QueueLength(), 0u);
    EXPECT_EQ(PlayerData::Instance->GetCoins(), 99);
}

TEST(SpinWheel, DrawsItsSlowDownWhenItOpensAndShowsThePrizeHalfASecondAfterItStops)
{
    constexpr std::uint64_t SEED = 77;
    Game game;
    Random::Rules().Seed(SEED);
    game.Open<SpinWheelDialog>(DAILY, false);
    // Replays the draws that the dialog made on opening. The prizes must be generated first,
    // because they take their numbers from the same sequence as the slow-down.
    Random::Rules().Seed(SEED);
    RewardManager::GenerateSpinWheelRewards(DAILY, true);
    const double slowDown = Random::Rules().Range(7.0f, 15.0f);
    // Whatever else draws in the meantime does not change it.
    Random::Rules().Seed(SEED + 1);

    game.Tap("Stop");
    const double stopped = Time::Now();
    game.Until([&] { return game.IsShown("Won"); });
    EXPECT_NEAR(Time::Now() - stopped, slowDown + 0.5, 0.1);
}

TEST(SpinWheel, APointerTickKicksClockwiseOnAnEaseInAndIsTakenBackFromATenthOfASecond)
{
    // A still wheel ticks the other way.
    for (const auto& [speed, sign] : {std::pair{1e-4f, -1.0f}, {0.0f, 1.0f}}) {
        Game game;
        game.Open<SpinWheelDialog>(DAILY, false);
        SpinWheel& wheel = *game.Find("SpinWheelDialog").GetInChildren<SpinWheel>();
        const Node& pointer = game.Find("Pointer");
        wheel.stopSpeed = speed;
        game.Advance(1);
        Node& disc = game.Find("Wheel");
        disc.SetRotation(disc.Rotation() + 90);

        std::vector<float> angles;
        for (int frame = 0; frame < 30; ++frame) {
            game.Step();
            const float degrees = pointer.Rotation();
            // Angles above 180 stand for negative ones: 358 becomes -2, and a sign of -1 makes
            // that 2. A kick in the expected direction is thus positive at both speeds.
            angles.push_back(sign * (degrees > 180 ? degrees - 360 : degrees));
        }
        SCOPED_TRACE(testing::Message() << "speed " << speed);
        EXPECT_THAT(angles, testing::Each(testing::Ge(0)));
        // Halfway through an ease-in of 0.2 s to 8 degrees, when the way back begins.
        const auto peak = std::ranges::max_element(angles);
        // 1 - cos(45 degrees) is about 0.293, so the pointer gets to some 2.34 of the 8 degrees,
        // on frame 6 of 60 per second, which is 0.1 s.
        EXPECT_NEAR(*peak, 8 * (1 - std::cos(std::numbers::pi / 4)), 0.05);
        EXPECT_EQ(peak - angles.begin() + 1, 6) << "frames of a sixtieth of a second";
        EXPECT_NEAR(angles[24], 0, 0.01) << "back at 0.4 s";
    }
}

} // namespace
