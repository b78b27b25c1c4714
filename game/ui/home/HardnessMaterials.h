#pragma once

#include "engine/render/MeshRenderer.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts::UI {

/// The base of what is coloured by how hard the next level is.
class HardnessMaterials {
public:
    render::MaterialPtr green;
    render::MaterialPtr red;
    render::MaterialPtr purple;

protected:
    /// Replaces the first material only.
    void ColorByNextLevel(render::MeshRenderer& renderer) const;
};

}  // namespace Corvane::Quarrow::Scripts::UI
