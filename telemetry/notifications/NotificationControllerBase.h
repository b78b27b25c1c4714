#pragma once

#include "platform/DateTime.h"
#include "telemetry/notifications/NotificationTexts.h"
#include "telemetry/notifications/UpdateOptimizeComponent.h"

namespace Tamsel::Feature::NotificationSystem {

/// Keeps the device's plan of reminders: mornings and evenings for four days, then five invitations to come back. It
/// plans afresh every minute, so the plan that is left counts from the player's last minute in the game.
class NotificationControllerBase : public lib::timing::UpdateOptimize::UpdateOptimizeComponent {
protected:
    static constexpr std::string_view kChannelId = "channel_id";

    virtual void Init() = 0;
    virtual void CancelAllNotification() = 0;
    virtual void PushNotification(const NotificationContent& content, platform::DateTime timeFire) = 0;

private:
    void Start() override;
    void DoUpdate() override;
    float GetTimeInterval() const override { return 60; }

    void ScheduleDailyTime(platform::DateTime now, int hour);
    void ScheduleDayNotification(platform::DateTime now, int day);
};

}  // namespace Tamsel::Feature::NotificationSystem
