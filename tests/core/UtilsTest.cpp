/*
 * Checks number, date and screen helpers at the edges of their ranges. The screen test builds a
 * game for each screen size, as the layout values it reads are set for the current screen.
 */
#include "core/screen/ScreenUtils.h"
#include "core/screen/TransformUtils.h"
#include "core/util/DateUtils.h"
#include "core/util/MathUtils.h"
#include "support/Game.h"

#include <gmock/gmock.h>

namespace {

TEST(MathUtils, HandlesTheEdgesOfItsRanges)
{
    EXPECT_EQ(MathUtils::GetStringNumber(-1) + MathUtils::GetStringNumber(999) + MathUtils::GetStringNumber(1000),
              "-19991000");
    EXPECT_EQ(MathUtils::ToRoman(3999), "MMMCMXCIX");
    EXPECT_THROW(MathUtils::ToRoman(4000), std::out_of_range);
    // The % operator would give -1 here; Mod wraps into 0 to 4.
    EXPECT_EQ(MathUtils::Mod(-1, 5), 4);
    // Angles are taken as whole turns apart before clamping: 200 is also -160, which lies below
    // -90, while 350 is -10 and 10 is 370, both within their ranges.
    EXPECT_EQ(MathUtils::ClampAngle(200, -90, 90), -90);
    EXPECT_EQ(MathUtils::ClampAngle(350, -90, 90), -10);
    EXPECT_EQ(MathUtils::ClampAngle(10, 341, 383), 370);
}

TEST(DateUtils, SundayIsTheLastDayOfItsWeek)
{
    using platform::DateTime;
    platform::HeadlessHost host;
    // A Sunday, late in the evening. Its week began on Monday the 10th, and nine o'clock still
    // falls on the 16th although it has passed.
    host.TestClock().SetLocalNow(DateTime(2024, 6, 16, 23));
    const auto nine = platform::TimeSpan::FromHours(9);
    EXPECT_EQ(DateUtils::GetDateInCurrentWeek(platform::Weekday::Sunday, nine), DateTime(2024, 6, 16, 9));
    EXPECT_EQ(DateUtils::GetDateInCurrentWeek(platform::Weekday::Monday, nine), DateTime(2024, 6, 10, 9));
}

TEST(ScreenUtils, EveryShapeHasItsOwnBoardOfSquareCells)
{
    const std::pair<platform::Size, float> boardCentres[] = {
        {{1080, 1920}, 43},    {{1080, 1800}, 40},    {{1536, 2048}, 37},
        {{1080, 1620}, 37.5f}, {{1200, 1920}, 38.5f}, {{1080, 2340}, 43},
    };
    for (const auto& [size, centre] : boardCentres) {
        const Game game{Save(), {.size = size}};
        EXPECT_EQ(ScreenUtils::BOARD_CENTER_Y_PCT, centre);
        // The height, given as a percentage of the screen, must come to the same length as the
        // block size, or cells would not be square.
        EXPECT_FLOAT_EQ(TransformUtils::PercentToScaleY(ScreenUtils::BLOCK_Y_SIZE), ScreenUtils::BlockSize());
    }
}

} // namespace
