#pragma once

#include "engine/animation/Animatable.h"
#include "engine/core/Color.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

class Painter;

/// Something drawn in its object's rectangle. It never catches the pointer: controls do.
class Graphic : public Element, public animation::Animatable {
public:
    Color color = kWhite;

    /// Paints in the object's own space.
    virtual void Paint(Painter& painter) = 0;

    /// Clips drive one number, "alpha".
    float AnimatedValue(render::PropertyId /*channel*/) const override { return color.a; }
    void SetAnimatedValue(render::PropertyId channel, float value) override {
        if (channel == "alpha") color.a = value;
    }

    void Fields(FieldTable& table) override { ENGINE_FIELDS(table, color); }
};

}  // namespace engine::ui
