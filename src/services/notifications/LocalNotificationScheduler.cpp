/*
 * Keeps the reminders in a list, backed by a JSON file, and works on it when the engine pauses,
 * steps in the background or quits. Pausing and showing both go through TakeDue, which moves the
 * list on and returns what was due. Its result is the only trace of a reminder shown once, as the
 * entry is gone by then.
 */
#include "services/notifications/LocalNotificationScheduler.h"

#include "engine/Engine.h"
#include "platform/Host.h"
#include "platform/Log.h"

#include <nlohmann/json.hpp>

using nlohmann::json;
using platform::DateTime;
using platform::TimeSpan;

namespace services {

namespace {

json ToJson(const ScheduledNotification& entry)
{
    return {
        {"id", entry.id},
        {"key", entry.notification.key},
        {"title", entry.notification.title},
        {"text", entry.notification.text},
        {"red", entry.notification.iconColor == IconColor::Red},
        {"dueTicks", entry.due.Ticks()},
        {"intervalSeconds", entry.interval.TotalSeconds()},
    };
}

// Reads the keys that ToJson writes. A missing key or a wrong type throws a json::exception, which
// Load catches.
ScheduledNotification FromJson(const json& entry)
{
    return {
        .id = entry.at("id"),
        .notification = {entry.at("key"), entry.at("title"), entry.at("text"),
                         entry.at("red").get<bool>() ? IconColor::Red : IconColor::Black},
        .due = DateTime::FromTicks(entry.at("dueTicks"), platform::DateTimeKind::Utc),
        .interval = TimeSpan::FromSeconds(entry.at("intervalSeconds")),
    };
}

} // namespace

LocalNotificationScheduler::LocalNotificationScheduler(platform::Host& host) : host(host)
{
    Load();
    Engine::OnPause.Subscribe(this, [this](bool paused) { OnPause(paused); });
    Engine::OnBackgroundStep.Subscribe(this, [this] { ShowDue(); });
    Engine::OnQuit.Subscribe(this, [this] { Save(); });
}

int LocalNotificationScheduler::ScheduleRepeating(const Notification& notification, TimeSpan delay, TimeSpan interval)
{
    // Ids run from 1 to the highest int; there the remainder is 0 and the next id is 1, so the sum
    // never overflows.
    lastId = lastId % std::numeric_limits<int>::max() + 1;
    schedule.push_back({lastId, notification, host.clock->UtcNow() + std::max(delay, TimeSpan()), interval});
    return lastId;
}

void LocalNotificationScheduler::Cancel(int id)
{
    std::erase_if(schedule, [id](const ScheduledNotification& entry) { return entry.id == id; });
}

void LocalNotificationScheduler::OnPause(bool paused)
{
    if (paused) {
        // The result is dropped on purpose: otherwise the first background step would show what
        // fell due in the foreground.
        TakeDue();
        Save();
    }
}

void LocalNotificationScheduler::ShowDue()
{
    for (const Notification& notification : TakeDue()) {
        host.device->Notify(notification.title, notification.text);
    }
}

std::vector<Notification> LocalNotificationScheduler::TakeDue()
{
    const DateTime now = host.clock->UtcNow();
    std::vector<Notification> due;
    for (ScheduledNotification& entry : schedule) {
        if (entry.due > now) {
            continue;
        }
        // The first entry of a key supplies the text; the others are still moved on below.
        if (std::ranges::count(due, entry.notification.key, &Notification::key) == 0) {
            due.push_back(entry.notification);
        }
        if (const std::int64_t period = entry.interval.Ticks(); period > 0) {
            // Keeps the rhythm and skips missed turns. Due at 10:00 and hourly, at 12:20 it is 20
            // minutes into a period, so the next is 40 minutes away, at 13:00.
            entry.due = now + TimeSpan(period - (now - entry.due).Ticks() % period);
        }
    }
    // Repeating entries now lie after the present, so this removes just those without an interval.
    std::erase_if(schedule, [&](const ScheduledNotification& entry) { return entry.due <= now; });
    return due;
}

void LocalNotificationScheduler::Load()
{
    const auto text = host.files->Read(host.files->DataPath(FILE_NAME));
    if (!text) {
        return;
    }
    try {
        const json entries = json::parse(*text);
        for (const json& entry : entries) {
            schedule.push_back(FromJson(entry));
            // New ids then continue after the highest one loaded.
            lastId = std::max(lastId, schedule.back().id);
        }
    } catch (const json::exception& error) {
        platform::LogWarning("{} is damaged, and is made anew: {}", FILE_NAME, error.what());
        // Entries read before the damaged one go too.
        schedule.clear();
    }
}

void LocalNotificationScheduler::Save()
{
    json entries = json::array();
    std::ranges::transform(schedule, std::back_inserter(entries), ToJson);
    host.files->Write(host.files->DataPath(FILE_NAME), entries.dump(2));
}

} // namespace services
