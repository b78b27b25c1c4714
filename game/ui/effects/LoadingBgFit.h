#pragma once

#include <algorithm>

#include "engine/ui/Rect.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts::UI {

/// Enlarges a background for screens taller than it was drawn.
class LoadingBgFit final : public Component {
public:
    Ref<ui::Rect> sizeRef;
    Ref<ui::Rect> loadingBg;

    void UpdateSize() { loadingBg->Object().SetLocalScale(std::max(1.0f, sizeRef->Height() / kDrawnHeight)); }

    void Fields(FieldTable& table) override { ENGINE_FIELDS(table, sizeRef, loadingBg); }

private:
    static constexpr float kDrawnHeight = 2450.756f;

    void Awake() override { UpdateSize(); }
};

}  // namespace Corvane::Quarrow::Scripts::UI
