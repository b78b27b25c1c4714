/*
 * Carries out the base class's plan through the platform's notification service, with one channel
 * in one group. A stored preference remembers that the permission was asked for.
 */
#include "telemetry/notifications/NotificationControllerAndroid.h"

#include "platform/Notifications.h"
#include "platform/Prefs.h"

namespace Tamsel::Feature::NotificationSystem {
namespace {

using platform::Notifications;

constexpr const char* kGroupId = "Main";
constexpr std::string_view kIsRequestNotificationKey = "isRequestNotification";

}  // namespace

void NotificationControllerAndroid::Init() {
    Notifications::Get().RegisterChannelGroup({.id = kGroupId, .name = "Main notifications"});
    // The channel refers to its group by id, so the group is registered first.
    Notifications::Get().RegisterChannel({.id = std::string(kChannelId),
                                          .name = "Default Channel",
                                          .description = "Generic notifications",
                                          .importance = platform::NotificationImportance::Default,
                                          .group = kGroupId});

    platform::Prefs& prefs = platform::Prefs::Get();
    if (prefs.GetInt(kIsRequestNotificationKey) == 1) return;
    // Marked before the request and whatever its answer, so a refusal does not lead to a second
    // question.
    prefs.SetInt(kIsRequestNotificationKey, 1);
    Notifications::Get().RequestPermission();  // the plan is the same whatever the answer
}

// Takes away the reminders on display as well as the pending ones, so each new plan of the base
// class also clears what was already shown.
void NotificationControllerAndroid::CancelAllNotification() {
    Notifications::Get().CancelAllDisplayed();
    Notifications::Get().CancelAllScheduled();
}

void NotificationControllerAndroid::PushNotification(const NotificationContent& content, platform::DateTime timeFire) {
    Notifications::Get().Send({std::string(content.title), std::string(content.body), timeFire}, kChannelId);
}

}  // namespace Tamsel::Feature::NotificationSystem
