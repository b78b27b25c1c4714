#pragma once

#include "engine/render/Camera.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts::LevelEditor {

/// While it is enabled, a camera draws into only a part of the window, so that a panel leaves its picture in view.
class ViewportOverride final : public Component {
public:
    Ref<render::Camera> camera;
    Bounds2 viewport;

    void Fields(FieldTable& table) override { ENGINE_FIELDS(table, camera); }

private:
    void OnEnable() override { _usualViewport = std::exchange(camera->viewport, viewport); }
    void OnDisable() override {
        if (camera) camera->viewport = _usualViewport;
    }

    Bounds2 _usualViewport;
};

}  // namespace Corvane::Quarrow::Scripts::LevelEditor
