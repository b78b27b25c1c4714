#pragma once

#include "engine/core/Color.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

class Painter;

/// Something drawn in its object's rectangle. It never catches the pointer: controls do.
class Graphic : public Element {
public:
    Color color = kWhite;

    /// Paints in the object's own space.
    virtual void Paint(Painter& painter) = 0;

    void Fields(FieldTable& table) override { ENGINE_FIELDS(table, color); }
};

}  // namespace engine::ui
