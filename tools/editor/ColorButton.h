#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Image.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts::LevelEditor {

/// One swatch of the editor's colour palette. The image on its own object shows the colour.
class ColorButton final : public Component {
public:
    Ref<SceneObject> selectedIcon;
    Ref<ui::Image> shadowColor;
    Event<> onColorSelected;

    void SetColor(Color color, Color shadow) {
        Object().GetComponent<ui::Image>()->color = color.WithAlpha(1);
        shadowColor->color = shadow;
    }
    void Select(bool isSelected) { selectedIcon->SetActive(isSelected); }
    void OnClick() { onColorSelected.Raise(); }

    void Fields(FieldTable& table) override { ENGINE_FIELDS(table, selectedIcon, shadowColor); }
};

}  // namespace Corvane::Quarrow::Scripts::LevelEditor
