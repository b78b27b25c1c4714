#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace engine::ui {

/// Tells the layout group above how to treat this object.
class LayoutElement final : public Component {
public:
    /// The size that the group gives it; without one it keeps its own.
    std::optional<float> preferredWidth;
    std::optional<float> preferredHeight;
    /// Leaves the object where it is, and out of the row.
    bool isIgnored = false;

    void Fields(FieldTable& table) override { ENGINE_FIELDS(table, preferredWidth, preferredHeight, isIgnored); }
};

}  // namespace engine::ui
