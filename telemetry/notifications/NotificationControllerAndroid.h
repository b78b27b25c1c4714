#pragma once

#include "telemetry/notifications/NotificationControllerBase.h"

namespace Tamsel::Feature::NotificationSystem {

/// Schedules the reminders on one channel, and asks for the permission to notify once per install.
class NotificationControllerAndroid final : public NotificationControllerBase {
private:
    void Init() override;
    void CancelAllNotification() override;
    void PushNotification(const NotificationContent& content, platform::DateTime timeFire) override;
};

}  // namespace Tamsel::Feature::NotificationSystem
