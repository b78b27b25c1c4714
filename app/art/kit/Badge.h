#pragma once

#include <span>
#include <vector>

#include "app/Prelude.h"
#include "app/art/kit/Materials.h"
#include "app/art/kit/Modelling.h"

namespace app::art {

/// The round plate with a piece's count. It keeps to the piece's top left corner on screen, however that is turned.
class Badge final : public Component {
public:
    explicit Badge(std::span<const Vec2> cellCenters) : _cellCenters(cellCenters.begin(), cellCenters.end()) {}

    Ref<ui::Text> text;
    float size = 1;
    Vec3 fromCellCenter{-0.64f, 1, 0.52f};

    /// While this object is active the count means nothing, and the badge is not shown.
    Ref<SceneObject> hiddenBy;

private:
    void LateUpdate() override;

    std::vector<Vec2> _cellCenters;
    std::optional<Quat> _placedFor;
};

/// The plate, on the badge's own object, takes the colour of `material`.
Badge& AddBadge(SceneObject& parent, std::span<const Vec2> cellCenters, render::MaterialPtr material);

}  // namespace app::art
