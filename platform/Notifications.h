/*
 * Describes local notifications and the interface through which the game schedules and cancels
 * them. The pieces are tied together only by id text: a channel names its group, and `Send` names
 * a channel.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/tasks/Waits.h"
#include "platform/DateTime.h"
#include "platform/Service.h"

namespace platform {

struct NotificationChannelGroup {
    std::string id;
    std::string name;
};

// The numbers are set by hand and skip 1, so a new entry must not shift them.
enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
    std::string group;
};

struct Notification {
    std::string title;
    std::string text;
    // Left unset, this is the start of 1970 in UTC.
    DateTime fireTime;
};

enum class NotificationPermission { Allowed, Denied, DeniedDontAskAgain, BlockedForApp };

/// The device's local notifications. No call reports a failure.
class Notifications : public Service<Notifications> {
public:
    virtual void RegisterChannelGroup(const NotificationChannelGroup& group) = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;

    /// Shows the system's prompt.
    virtual Future<NotificationPermission> RequestPermission() = 0;

    virtual void Send(const Notification& notification, std::string_view channelId) = 0;
    virtual void CancelAllDisplayed() = 0;
    virtual void CancelAllScheduled() = 0;
};

}  // namespace platform
