#pragma once

#include "platform/Notifications.h"

namespace platform::desktop {

/// Writes the plan to the journal and delivers nothing. A send needs no registered channel.
class NotificationsStandIn final : public Notifications {
public:
    void RegisterChannelGroup(const NotificationChannelGroup& group) override;
    void RegisterChannel(const NotificationChannel& channel) override;
    Future<NotificationPermission> RequestPermission() override;
    void Send(const Notification& notification, std::string_view channelId) override;
    void CancelAllDisplayed() override;
    void CancelAllScheduled() override;
};

}  // namespace platform::desktop
