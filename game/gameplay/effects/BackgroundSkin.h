#pragma once

#include <vector>

#include "engine/render/MeshRenderer.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts {

/// A piece of the ground or the border that can take the look of any skin.
class BackgroundSkin : public Component {
public:
    /// The id comes from remote configuration, so one without a material gives skin 0.
    void Init(int skinID);

    void Fields(FieldTable& table) override { ENGINE_FIELDS(table, renderers); }

    std::vector<Ref<render::MeshRenderer>> renderers;
    std::vector<render::MaterialPtr> materials;
};

}  // namespace Corvane::Quarrow::Scripts
