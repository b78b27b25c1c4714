#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Image.h"
#include "game/data/Database.h"

namespace Corvane::Quarrow::Scripts::LevelEditor {

/// One shape of the editor's palette, in the selected colour.
class BrickSpawnButton final : public Component {
public:
    Ref<ui::Image> iconImage;
    /// With the shape, the colour index and the slot.
    Event<const SeatDefinition&, int, int> onClick;

    void Init(const SeatDefinition& definition, int colorID, Color color, int slotID) {
        _definition = definition;
        _colorID = colorID;
        _slotIndex = slotID;
        iconImage->sprite = definition.blockIcon;
        Object().GetComponent<ui::Image>()->color = color.WithAlpha(1);
    }
    void OnClick() { onClick.Raise(_definition, _colorID, _slotIndex); }

    void Fields(FieldTable& table) override { ENGINE_FIELDS(table, iconImage); }

private:
    SeatDefinition _definition;
    int _colorID = 0;
    int _slotIndex = 0;
};

}  // namespace Corvane::Quarrow::Scripts::LevelEditor
