/*
 * Checks calendar sums, the ends of the date range and the number that a date is stored as. The
 * zone tests build a headless host first and then set its manual clock, because the current time
 * and the local conversions follow that clock. The last test asks the system's own clock instead.
 */
#include "platform/DateTime.h"

#include "platform/headless/HeadlessHost.h"

#include <gtest/gtest.h>

#include <cmath>

namespace platform {
namespace {

TEST(DateTime, KnowsTheCalendar)
{
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime::MaxValue().ToString("yyyy-MM-dd HH:mm:ss.fff"), "9999-12-31 23:59:59.999");
    EXPECT_EQ(DateTime().DayOfWeek(), Weekday::Monday);

    const DateTime leapDay(2024, 2, 29, 18, 5, 9);
    EXPECT_EQ(leapDay.DayOfWeek(), Weekday::Thursday);
    EXPECT_EQ(leapDay.DayOfYear(), 60);
    EXPECT_EQ(leapDay.Date().AddDays(1.5).ToString(), "2024-03-01 12:00:00");
    // A day that the target month lacks becomes that month's last day.
    EXPECT_EQ(leapDay.AddYears(1).ToString(), "2025-02-28 18:05:09");
    EXPECT_EQ(leapDay.AddMonths(-2).ToString(), "2023-12-29 18:05:09");
    EXPECT_THROW(DateTime(2100, 2, 29), std::out_of_range);
    // Cut down to 8 bits, 257 would be 1 and pass for January.
    EXPECT_THROW(DateTime(2024, 257, 1), std::out_of_range);
}

TEST(DateTime, StopsAtTheEndsOfItsRange)
{
    const DateTime date(2024, 6, 12);
    EXPECT_EQ(date.AddSeconds(1e300), DateTime::MaxValue());
    EXPECT_EQ(date.AddDays(-1e9), DateTime::MinValue());
    EXPECT_EQ(date.AddMonths(INT32_MAX), DateTime::MaxValue());
    EXPECT_EQ(date.AddYears(INT32_MIN), DateTime::MinValue());
    EXPECT_EQ(date.AddHours(NAN), date);
}

TEST(TimeSpan, SplitsIntoComponentsThatShareItsSign)
{
    // The span is minus 2 days 3:04:05, in seconds 172800 + 10800 + 240 + 5 = 183845, negated.
    const TimeSpan span = DateTime(2024, 6, 10, 8, 56, 55) - DateTime(2024, 6, 12, 12, 1, 0);
    EXPECT_EQ((std::array{span.Days(), span.Hours(), span.Minutes(), span.Seconds()}), (std::array{-2, -3, -4, -5}));
    EXPECT_EQ(span.TotalSeconds(), -183'845);
}

TEST(DateTime, StoresALocalTimeAsItsInstant)
{
    HeadlessHost host;
    host.TestClock().SetZone(TimeSpan::FromHours(2));
    host.TestClock().SetLocalNow({1970, 1, 1, 2, 0, 0});
    const std::int64_t stored = DateTime::Now().ToBinary();
    // Two o'clock at an offset of two hours is the epoch in UTC. The top bit marks a local time,
    // and the bits below it hold the UTC ticks.
    EXPECT_EQ(stored, INT64_MIN + DateTime::UnixEpoch().Ticks());

    const DateTime first = DateTime::FromTicks(0, DateTimeKind::Local);
    // This instant lies two hours before tick 0, so it is stored wrapped, just below 2^62, and the
    // top bit stays a plain mark.
    EXPECT_EQ(first.ToBinary(), INT64_MIN + (std::int64_t{1} << 62) - 2 * TimeSpan::TICKS_PER_HOUR);
    EXPECT_EQ(DateTime::FromBinary(first.ToBinary()), first);

    host.TestClock().SetZone(TimeSpan::FromHours(-5));
    EXPECT_EQ(DateTime::FromBinary(stored)->ToString(), "1969-12-31 19:00:00");
    EXPECT_EQ(DateTime::FromBinary(stored)->Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::FromBinary(DateTime::UnixEpoch().ToBinary())->Kind(), DateTimeKind::Utc);
    for (const std::int64_t junk : {INT64_MAX, DateTime::MAX_TICKS + 1, INT64_MIN + 4'000'000'000'000'000'000}) {
        EXPECT_FALSE(DateTime::FromBinary(junk)) << junk;
    }
}

TEST(DateTime, ReadsBackAsStoredAcrossDaylightSaving)
{
    HeadlessHost host;
    ManualClock& clock = host.TestClock();
    clock.SetZone(TimeSpan::FromHours(1));
    clock.ChangeOffsetAt({2024, 3, 31, 1}, TimeSpan::FromHours(2));
    clock.ChangeOffsetAt({2024, 10, 27, 1}, TimeSpan::FromHours(1));

    clock.SetLocalNow({2024, 3, 31, 1, 59, 59});
    // 01:59:59 at one hour ahead is 00:59:59 UTC, so one more second reaches the change and the
    // local clock skips to 03:00.
    clock.Advance(1);
    EXPECT_EQ(DateTime::Now().ToString("HH:mm"), "03:00");

    for (const DateTime eve : {DateTime(2024, 3, 30), DateTime(2024, 10, 26)}) {
        // Half-hour steps over two days cross each change. In October the local hour from 02:00
        // comes twice, and both passes must read back with the same text.
        for (clock.SetUtcNow(eve); clock.UtcNow() < eve.AddDays(2); clock.Advance(1800)) {
            EXPECT_EQ(DateTime::FromBinary(DateTime::Now().ToBinary())->ToString(), DateTime::Now().ToString());
        }
    }
}

TEST(SystemClock, FollowsTheSystemsZone)
{
    setenv("TZ", "America/New_York", 1);
    EXPECT_EQ(SystemClock().UtcOffset({2024, 1, 15}).TotalHours(), -5);
    EXPECT_EQ(SystemClock().UtcOffset({2024, 7, 15}).TotalHours(), -4);
}

} // namespace
} // namespace platform
