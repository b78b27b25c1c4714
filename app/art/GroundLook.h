#pragma once

#include <vector>

#include "app/Prelude.h"
#include "engine/render/MeshRenderer.h"

namespace app::art {

struct GroundLook {
    Ref<render::MeshRenderer> renderer;

    /// One for each skin.
    std::vector<render::MaterialPtr> materials;
};

/// Without a turn, an outer corner has its floor toward +x and +z, an inner corner has its gap there, and a straight
/// piece runs one unit along +x with the floor on its +z side.
enum class BorderPiece { OuterCorner, InnerCorner, Straight };

GroundLook AddTileLook(SceneObject& root);
GroundLook AddBorderLook(SceneObject& root, BorderPiece piece);

}  // namespace app::art
