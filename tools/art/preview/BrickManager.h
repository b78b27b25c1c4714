#pragma once

#include <vector>

#include "tools/art/preview/LevelManager.h"

namespace PreviewStandaloneScripts {

/// Paints a brick in a colour of the previewed level, with a material of its own that lasts while it is enabled.
/// The level must have been built by then.
class BrickManager final : public Component {
public:
    Ref<LevelManager> levelGame;
    int colorID = 0;
    int brickHeight = 1;
    std::vector<Ref<render::MeshRenderer>> moduleRenderer;
    render::MaterialPtr brickMaterial;
    render::MaterialPtr instanceMaterial;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Show(const render::MaterialPtr& material) const;
};

}  // namespace PreviewStandaloneScripts
