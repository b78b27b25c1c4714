#pragma once

#include "engine/scene/Component.h"

namespace engine::ui {

/// Fades, locks or lets taps through everything at and below its object. Groups inside groups multiply.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    /// Without it, controls still swallow taps but do nothing.
    bool interactable = true;
    /// Without it, taps go to whatever lies behind.
    bool catchesPointer = true;

    void Fields(FieldTable& table) override { ENGINE_FIELDS(table, alpha, interactable, catchesPointer); }
};

}  // namespace engine::ui
