#pragma once

#include <vector>

#include "engine/render/MeshRenderer.h"
#include "tools/art/Prelude.h"

namespace Quarrow::Quarrow_Art::Scripts {

/// What an artist has set on one brick. The import reads its material and height.
class BrickEditor final : public Component {
public:
    int brickHeight = 1;
    std::vector<Ref<render::MeshRenderer>> moduleRenderer;
    render::MaterialPtr brickMaterial;
    Ref<SceneObject> visualCollider;
    render::MaterialPtr instanceMaterial;
};

}  // namespace Quarrow::Quarrow_Art::Scripts
