#pragma once

#include "engine/ui/Graphic.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts {

/// A backdrop of blocks that shrink away from the edges inward. It is whole at transition 1 and gone at 0.
class TransitionBackdrop final : public ui::Graphic {
public:
    /// The blocks fade from `color` at the top to this.
    Color bottomColor = kWhite;
    /// What stands on the backdrop, and shrinks away with its last blocks.
    Ref<SceneObject> content;

    float Transition() const { return _transition; }
    void SetTransition(float transition);

    void Paint(ui::Painter& painter) override;
    void Fields(FieldTable& table) override;

private:
    /// The size, from 0 to 1, of what stands at `reach`: 0 in the middle and 1 in a corner.
    float GrowthAt(float reach) const;

    float _transition = 1;
};

}  // namespace Corvane::Quarrow::Scripts
