#pragma once

#include <span>
#include <string>

#include "sdk/core/services/IGlobalService.h"

namespace Kivra::Adjust {

/// How one tracked event ended.
struct EventWithStatus {
    std::string EventToken;
    std::string Timestamp;
    bool IsSuccess = false;
    /// The body of the reply, as JSON text.
    std::string JsonResponse;

    /// Rich texts for the debug console.
    std::string Status() const {
        return IsSuccess ? "<color=#00FF00><b>✓ SUCCESS</b></color>" : "<color=#FF0000><b>✗ FAILURE</b></color>";
    }
    std::string TokenFormatted() const { return "<color=#FFFFFF>Token: " + EventToken + "</color>"; }
    std::string TimeFormatted() const { return "<color=#FFFFFF>Time: " + Timestamp + "</color>"; }
};

class IAdjustEventCallbackListProvider : public IGlobalService<IAdjustEventCallbackListProvider> {
public:
    /// Oldest first.
    virtual std::span<const EventWithStatus> CallbackEventList() const = 0;
};

}  // namespace Kivra::Adjust
