#pragma once

#include "engine/render/DrawList.h"
#include "tools/art/preview/LevelManager.h"

namespace PreviewStandaloneScripts {

/// The gizmo view: a yellow cube on every hole of the previewed level, and a red one on every obstacle.
class TestDemo final : public Component {
public:
    Ref<PreviewStandaloneScripts::LevelManager> LevelManager;

    static Vec2i GetWorldPosition(Vec2i gridPosition, Vec2i gridSize) {
        return CenteredPosition(gridPosition, gridSize);
    }

private:
    void Awake() override;
    void DrawGizmos(const render::View& view);

    render::MeshPtr _cube;
    render::MaterialPtr _material;
    render::DrawList _list;
};

}  // namespace PreviewStandaloneScripts
