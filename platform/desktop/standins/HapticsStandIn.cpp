/*
 * Turns haptic requests into journal entries, naming the pattern where there is one.
 */
#include "platform/desktop/standins/HapticsStandIn.h"

#include "platform/desktop/standins/StandIns.h"

namespace platform::desktop {
namespace {

std::string_view NameOf(HapticType type) {
    switch (type) {
        case HapticType::LightImpact: return "LightImpact";
        case HapticType::SoftImpact: return "SoftImpact";
        case HapticType::Selection: break;
    }
    // Placed after the switch so that a value outside the listed cases also gets a name.
    return "Selection";
}

}  // namespace

void HapticsStandIn::Vibrate() {
    StandIns::Get().Record("haptics", "vibrate");
}

void HapticsStandIn::PlayPattern(HapticType type) {
    StandIns::Get().Record("haptics", "play", {{"type", NameOf(type)}});
}

}  // namespace platform::desktop
