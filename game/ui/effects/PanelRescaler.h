#pragma once

#include "engine/ui/Canvas.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts::UI {

/// Makes its rectangle as large as the canvas around it.
class PanelRescaler final : public ui::Element {
public:
    void Rescale() { Rect().SetSize(Object().GetComponentInParent<ui::Canvas>()->Rect().Size()); }

private:
    void Start() override { Rescale(); }
};

}  // namespace Corvane::Quarrow::Scripts::UI
