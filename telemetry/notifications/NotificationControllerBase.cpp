/*
 * Rebuilds the device's reminders from nothing at each update: the old plan is cancelled, then
 * texts are drawn at random and handed to the platform's subclass with their times. Start detaches
 * the object and makes it persistent, so the planning outlives a change of scene.
 */
#include "telemetry/notifications/NotificationControllerBase.h"

#include <algorithm>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"

namespace Tamsel::Feature::NotificationSystem {
namespace {

using platform::DateTime;

constexpr std::array kDailyHours{8, 19};
constexpr int kDailyDays = 4;
/// Nobody needs a reminder soon after playing.
constexpr std::chrono::hours kQuietTime{4};

constexpr std::array kComeBackDays{4, 7, 14, 21, 30};
constexpr int kComeBackHour = 20;
constexpr int kTextsPerComeBackDay = kComeBackContents.size() / kComeBackDays.size();

/// Reminders fire just before the hour.
constexpr std::chrono::minutes kLead{1};

// The day is passed on unwrapped: on the 28th, 7 days ahead gives 35, which FromLocal is left to
// carry into the next month.
DateTime AtHour(DateTime today, int daysAhead, int hour) {
    return DateTime::FromLocal(today.Year(), today.Month(), today.Day() + daysAhead, hour);
}

}  // namespace

void NotificationControllerBase::Start() {
    Object().SetParent(nullptr);
    Object().MakePersistent();
    Init();
}

void NotificationControllerBase::DoUpdate() {
    CancelAllNotification();
    const DateTime now = DateTime::Now();
    for (const int hour : kDailyHours) ScheduleDailyTime(now, hour);
    for (const int day : kComeBackDays) ScheduleDayNotification(now, day);
}

void NotificationControllerBase::ScheduleDailyTime(DateTime now, int hour) {
    static_assert(kDailyDays <= kDailyContents.size(), "no text comes twice at one hour");
    // A fresh copy for each hour: a drawn text is erased from it, so it cannot repeat at this
    // hour, though the other hour may draw it too.
    std::vector unused(kDailyContents.begin(), kDailyContents.end());
    for (int day = 0; day < kDailyDays; ++day) {
        const auto drawn = unused.begin() + Random::Range(0, static_cast<int>(unused.size()));
        const DateTime target = AtHour(now, day, hour);
        // Measured to the full hour, not to the earlier firing time. At 15:00 today's 19:00 still
        // counts and fires at 18:59; at 15:01 it is skipped, but its text is used up all the same.
        if (target >= now + kQuietTime) PushNotification(*drawn, target - kLead);
        unused.erase(drawn);
    }
}

void NotificationControllerBase::ScheduleDayNotification(DateTime now, int day) {
    // `day` must be one of kComeBackDays. For another value the turn would be 5, and at() would
    // throw for the index that follows from it.
    const int turn = static_cast<int>(std::ranges::find(kComeBackDays, day) - kComeBackDays.begin());
    // The upper bound is exclusive: day 14 has turn 2, so the text is number 4 or 5.
    const int text = Random::Range(turn * kTextsPerComeBackDay, (turn + 1) * kTextsPerComeBackDay);
    PushNotification(kComeBackContents.at(text), AtHour(now, day, kComeBackHour) - kLead);
}

}  // namespace Tamsel::Feature::NotificationSystem
