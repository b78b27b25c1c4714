#pragma once

#include "platform/Haptics.h"

namespace platform::desktop {

/// A desktop has no motor, so each haptic becomes a journal line.
class HapticsStandIn final : public Haptics {
public:
    void Vibrate() override;

private:
    void PlayPattern(HapticType type) override;
};

}  // namespace platform::desktop
