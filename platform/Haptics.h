#pragma once

#include "platform/Service.h"

namespace platform {

enum class HapticType { Selection, LightImpact, SoftImpact };

/// The device's vibration motor.
class Haptics : public Service<Haptics> {
public:
    /// Plays a short pattern, unless haptics are switched off.
    void Play(HapticType type) {
        if (_isEnabled) PlayPattern(type);
    }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled) { _isEnabled = isEnabled; }

    /// One plain buzz, whatever the switch says.
    virtual void Vibrate() = 0;

private:
    virtual void PlayPattern(HapticType type) = 0;

    bool _isEnabled = true;
};

}  // namespace platform
