/*
 * Switches an option between its chosen look, with a visible background and white text, and its
 * default look, with the background faded out.
 */
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts::UI {

/// The look of one option of the graphics quality, chosen or not.
class GraphicSettingButton final : public Component {
public:
    Ref<ui::Image> bgImage;
    Ref<ui::Text> text;
    ui::Outline selectedMaterial;
    ui::Outline defaultMaterial;

    void OnSelect() { TurnTo(1, kWhite, selectedMaterial); }
    void OnDeselect() { TurnTo(0, _defaultColor, defaultMaterial); }

    void Fields(FieldTable& table) override { ENGINE_FIELDS(table, bgImage, text); }

private:
    // Taken before any tint, so that OnDeselect can return to the text's original color.
    void Awake() override { _defaultColor = text->color; }
    void TurnTo(float backgroundAlpha, Color textColor, const ui::Outline& material);

    Color _defaultColor;
};

}  // namespace Corvane::Quarrow::Scripts::UI
