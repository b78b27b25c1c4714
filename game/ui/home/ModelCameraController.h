#pragma once

#include "engine/render/Camera.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts::UI {

/// Chooses how much of its target the camera on its own object fills.
class ModelCameraController final : public Component {
public:
    /// Otherwise just the top two fifths.
    void SetFullScreen(bool isFullScreen) { _camera->viewport = {{0, isFullScreen ? 0 : kTopPartStart}, {1, 1}}; }

private:
    static constexpr float kTopPartStart = 0.6f;

    void Awake() override { _camera = Object().GetComponent<render::Camera>(); }

    Ref<render::Camera> _camera;
};

}  // namespace Corvane::Quarrow::Scripts::UI
