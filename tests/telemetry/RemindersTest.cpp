/*
 * Checks the reminders that the controller plans as soon as it is added, by reading the send calls
 * from the journal. Where the hour matters, the clock is set before the controller is added.
 */
#include <gmock/gmock.h>

#include "engine/scene/SceneObject.h"
#include "telemetry/notifications/NotificationControllerAndroid.h"
#include "tests/support/TestPlatform.h"

namespace Tamsel::Feature::NotificationSystem {
namespace {

using namespace testing;

void AddController() {
    SceneObject::Create("Reminders").AddComponent<NotificationControllerAndroid>();
}

TEST(Reminders, SkipTheSlotsOfTheNextFourHours) {
    const struct {
        int hour;
        int minute;
        std::size_t daily;
    } cases[] = {{3, 0, 8}, {10, 0, 7}, {15, 0, 7}, {15, 1, 6}, {23, 59, 6}};
    for (const auto& [hour, minute, daily] : cases) {
        const TestPlatform platform;
        platform.Clock().now = platform::DateTime::FromLocal(2027, 1, 31, hour, minute);
        AddController();
        // Five come-back reminders are sent whatever the hour. At 15:00 the four hours end at
        // 19:00 and 7 daily slots are left; one minute later only 6 are.
        EXPECT_THAT(platform.Journal("notifications", "send"), SizeIs(daily + 5)) << hour << ":" << minute;
    }
}

TEST(Reminders, NoTextComesTwiceAtOneHourAndEachComeBackDayHasItsOwn) {
    const TestPlatform platform;
    platform.Clock().now = platform::DateTime::FromLocal(2027, 1, 31, 3);
    for (int plan = 0; plan < 10; ++plan) {
        AddController();
        const std::vector<Json> sent = platform.Journal("notifications", "send");
        // The journal keeps earlier plans too, so the newest is its last 13 entries: 8 daily ones,
        // as nothing is skipped at 3:00, then 5 come-back ones.
        const std::span latest = std::span(sent).last(13);
        std::set<std::string> morningTitles;
        for (const Json& reminder : latest.first(4)) morningTitles.insert(reminder.value("title", ""));
        EXPECT_THAT(morningTitles, SizeIs(4));
        for (std::size_t i = 0; i < 5; ++i) {
            // Reminder i has two texts of its own, at 2i and 2i + 1: number 2 uses entries 4 and
            // 5.
            EXPECT_THAT(latest[8 + i].value("text", ""),
                        AnyOf(Eq(kComeBackContents[2 * i].body), Eq(kComeBackContents[2 * i + 1].body)));
        }
    }
}

TEST(Reminders, ThePermissionIsAskedForOncePerInstall) {
    TestPlatform platform;
    for (int run = 0; run < 2; ++run) {
        AddController();
        RunFrames(2);
        platform.Restart();
    }
    // The channel is registered in both runs, but the request for permission is remembered across
    // the restart.
    EXPECT_THAT(platform.Journal("notifications", "registerChannel"), SizeIs(2));
    EXPECT_THAT(platform.Journal("notifications", "requestPermission"), SizeIs(1));
}

}  // namespace
}  // namespace Tamsel::Feature::NotificationSystem
