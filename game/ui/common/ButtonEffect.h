/*
 * Declares a click-feedback component whose public fields are its settings, each effect having its
 * own switch and values, while the button is looked up at run time.
 */
#pragma once

#include <string>

#include "engine/ui/controls/Button.h"
#include "game/Prelude.h"
#include "platform/Haptics.h"

namespace Corvane::Quarrow::Scripts::UI {

/// The feedback for a click on the button of its own object.
class ButtonEffect final : public Component {
public:
    bool useScaleEffect = true;
    bool useRotationEffect = false;
    bool useVibrationEffect = true;
    bool useCooldown = false;
    // Below 1 the button dips, above 1 it swells.
    float scaleFactor = 0.95f;
    // In degrees about z, added at each click.
    float rotationAngle = 360;
    float rotationDuration = 0.3f;
    platform::HapticType hapticType = platform::HapticType::Selection;
    // Seconds without clicks, counted from the click that started them.
    float cooldownDuration = 0.5f;
    bool useSfx = true;
    std::string sfxName = "button_click";

    void Fields(FieldTable& table) override;

private:
    void Awake() override;
    void OnClick();
    void Punch();
    void Spin();
    void CoolDown();

    // Set in `Awake` and left out of `Fields`, because it is found on the same object.
    Ref<ui::Button> _button;
};

}  // namespace Corvane::Quarrow::Scripts::UI
