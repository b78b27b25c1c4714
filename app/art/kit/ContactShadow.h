#pragma once

#include <span>
#include <vector>

#include "app/Prelude.h"
#include "engine/render/Drawable.h"

namespace app::art {

/// A soft shadow on the floor under its object. It is no mesh renderer, so repainting a model leaves it alone.
class ContactShadow final : public render::Drawable {
public:
    /// An oval.
    explicit ContactShadow(Vec2 radii);

    /// One shadow under all of these cells.
    explicit ContactShadow(std::span<const Vec2> cellCenters);

    void Submit(render::DrawList& list) const override;

private:
    std::vector<Mat4> _patches;
    float _shape;
};

}  // namespace app::art
