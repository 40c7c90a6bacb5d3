/*
 * Checks which local notifications the game schedules, when they fall due, and that the schedule
 * survives in its file. DelaysOf turns the scheduler's entries for a key into seconds from now,
 * and ShownTitles lists what the test device has displayed. Player changes such as losing a life
 * reschedule on their own, while the daily ones are set up by Notifications::Initialize.
 */
#include "player/notifications/Notifications.h"

#include "player/PlayerTest.h"
#include "services/notifications/LocalNotificationScheduler.h"

using platform::TimeSpan;
using services::LocalNotificationScheduler;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Keeps the scheduler's order and returns one delay for each entry, since a key such as
// "come_back" may have several. Due times are compared in UTC, so the zone of the test clock plays
// no part.
std::vector<double> DelaysOf(std::string_view key)
{
    std::vector<double> delays;
    for (const auto& entry : Notifications::Scheduler().Scheduled()) {
        if (entry.notification.key == key) {
            delays.push_back((entry.due - platform::DateTime::UtcNow()).TotalSeconds());
        }
    }
    return delays;
}

std::vector<std::string> ShownTitles(const Game& game)
{
    std::vector<std::string> titles;
    for (const auto& shown : game.Host().TestDevice().notifications) {
        titles.push_back(shown.title);
    }
    return titles;
}

TEST(Notifications, AreScheduledAfreshOrNotAtAll)
{
    Game game{Save().With(PlayerKeys::FREE_SPIN_AVAILABLE, true)};
    // Half a minute before midnight, which is why the daily bonus is expected in 30 seconds.
    SetClock(game, {2024, 6, 12, 23, 59, 30});
    Notifications::Initialize();
    EXPECT_THAT(DelaysOf("daily_bonus"), ElementsAre(30));
    EXPECT_THAT(DelaysOf("generic"), ElementsAre(12 * HOUR));
    EXPECT_THAT(DelaysOf("come_back"), ElementsAre(DAY, 2 * DAY, 3 * DAY, 4 * DAY, 5 * DAY, 6 * DAY, 7 * DAY));
    EXPECT_THAT(DelaysOf("spinwheel"), IsEmpty());

    Player().SetNotificationsEnabled(false);
    Notifications::Initialize();
    // Losing a life would otherwise schedule "lives_full", so this shows that the setting also
    // holds outside Initialize.
    Player().DecreaseHealth();
    EXPECT_THAT(Notifications::Scheduler().Scheduled(), IsEmpty());
}

TEST(Notifications, FullLivesGoByTheNewNextLifeTime)
{
    Game game;
    // A refill time left over from hours ago must not count: the first loss from a full set starts
    // a new 30 minutes.
    Player().SetNextHealthTime(TimeManager::TimeNow().AddHours(-5));
    Player().DecreaseHealth();
    EXPECT_THAT(DelaysOf("lives_full"), ElementsAre(30 * MINUTE));
    game.Suspend(20 * MINUTE);
    Player().DecreaseHealth();
    // Of the first half hour 10 minutes remain, and the second missing life adds 30, hence 40.
    EXPECT_THAT(DelaysOf("lives_full"), ElementsAre(DoubleNear(40 * MINUTE, 2)));
    Player().RenewOneHealth();
    EXPECT_THAT(DelaysOf("lives_full"), ElementsAre(30 * MINUTE));
}

TEST(Notifications, AppleDevicesAreNotToldOfFullLives)
{
    Game game{Save().WithLives(1), {.profile = platform::Profile::Apple}};
    Player().DecreaseHealth();
    EXPECT_THAT(DelaysOf("lives_full"), IsEmpty());
}

TEST(Notifications, AreShownOnlyWhenTheyFallDueInTheBackground)
{
    Game game;
    services::NotificationScheduler& scheduler = Notifications::Scheduler();
    // Clears what the game scheduled by itself, so that the titles below come from this test
    // alone.
    scheduler.CancelAll();
    scheduler.Schedule({"a", "Missed", ""}, TimeSpan::FromSeconds(1));
    scheduler.Schedule({"b", "Once", ""}, TimeSpan::FromSeconds(10));
    scheduler.ScheduleRepeating({"c", "Again", ""}, TimeSpan::FromSeconds(20), TimeSpan::FromSeconds(60));
    scheduler.Schedule({"c", "Again", ""}, TimeSpan::FromSeconds(20));
    // "Missed" falls due in these two seconds, while the game is still in front, and must not turn
    // up after the pause.
    game.Advance(2);
    game.Host().TestWindow().Push({.type = platform::EventType::Pause});
    game.Advance(90);
    EXPECT_THAT(ShownTitles(game), ElementsAre("Once", "Again", "Again"));
}

TEST(Notifications, TheScheduleIsKeptInAFileThatMayBeDamaged)
{
    Game game;
    game.Suspend(1);
    // A second scheduler on the same host can know these entries only from the file.
    const auto saved = LocalNotificationScheduler(game.Host()).Scheduled();
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(saved.back().notification.key, "come_back");
    EXPECT_EQ(saved.back().due, Notifications::Scheduler().Scheduled().back().due);
    EXPECT_EQ(saved.back().interval, TimeSpan::FromDays(7));

    platform::Files& files = *game.Host().files;
    // Among these are a bare number, an entry with nothing but an id, and brackets that never
    // close. Whatever cannot be read must give an empty schedule instead of an error.
    for (const char* text : {"", "7", "[{\"id\": 1}]", "[[["}) {
        files.Write(files.DataPath(LocalNotificationScheduler::FILE_NAME), text);
        EXPECT_THAT(LocalNotificationScheduler(game.Host()).Scheduled(), IsEmpty()) << text;
    }
}

} // namespace
