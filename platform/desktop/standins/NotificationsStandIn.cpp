/*
 * Records each notification call under one service name through a shared helper. No channel or
 * schedule is kept, so the calls can come in any order and cancelling merely adds an entry. Only
 * the permission request has an answer.
 */
#include "platform/desktop/standins/NotificationsStandIn.h"

#include "platform/desktop/standins/StandIns.h"

namespace platform::desktop {
namespace {

// The default gives calls without details an empty object and not null.
void Record(std::string_view call, const Json& details = Json::object()) {
    StandIns::Get().Record("notifications", call, details);
}

}  // namespace

void NotificationsStandIn::RegisterChannelGroup(const NotificationChannelGroup& group) {
    Record("registerChannelGroup", {{"id", group.id}, {"name", group.name}});
}

void NotificationsStandIn::RegisterChannel(const NotificationChannel& channel) {
    Record("registerChannel", {{"id", channel.id},
                               {"name", channel.name},
                               {"description", channel.description},
                               {"importance", channel.importance},
                               {"group", channel.group}});
}

Future<NotificationPermission> NotificationsStandIn::RequestPermission() {
    Record("requestPermission");
    const Future<NotificationPermission> answer;
    // Permission is granted without consulting a setting, so a refusal cannot be produced here.
    StandIns::Get().AnswerLater(0, [answer] { answer.Complete(NotificationPermission::Allowed); });
    return answer;
}

void NotificationsStandIn::Send(const Notification& notification, std::string_view channelId) {
    // The fire time is written without a zone or offset. The channel is recorded as given, without
    // a check that it was registered.
    Record("send", {{"channel", channelId},
                    {"title", notification.title},
                    {"text", notification.text},
                    {"fireTime", notification.fireTime.Format("%Y-%m-%dT%H:%M:%S")}});
}

void NotificationsStandIn::CancelAllDisplayed() {
    Record("cancelAllDisplayed");
}

void NotificationsStandIn::CancelAllScheduled() {
    Record("cancelAllScheduled");
}

}  // namespace platform::desktop
