/*
 * Fades the background and tints the text of an option, while the outline changes at once.
 */
#include "game/ui/settings/GraphicSettingButton.h"

#include "engine/ui/Tweens.h"

namespace Corvane::Quarrow::Scripts::UI {
namespace {

constexpr float kChangeSeconds = 0.3f;

}  // namespace

void GraphicSettingButton::TurnTo(float backgroundAlpha, Color textColor, const ui::Outline& material) {
    // Stops a change still under way, which would otherwise compete with the new one.
    tween::Kill(bgImage);
    tween::Kill(text);
    tween::Fade(bgImage, backgroundAlpha, kChangeSeconds);
    tween::Tint(text, textColor, kChangeSeconds);
    text->outline = material;
}

}  // namespace Corvane::Quarrow::Scripts::UI
