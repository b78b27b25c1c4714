#pragma once

#include "telemetry/notifications/NotificationControllerBase.h"

namespace Tamsel::Feature::NotificationSystem {

/// The game sends no reminders on iOS.
class NotificationControllerIos final : public NotificationControllerBase {
private:
    void Init() override {}
    void CancelAllNotification() override {}
    void PushNotification(const NotificationContent& /*content*/, platform::DateTime /*timeFire*/) override {}
};

}  // namespace Tamsel::Feature::NotificationSystem
