#pragma once

#include "engine/render/Camera.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts {

/// Holds the board's camera. The flows report to it when they switch between the menu and the board.
class CameraManager final : public Component {
public:
    void ShowBoardScreen(bool show, bool instant);

    /// The picture follows the window by itself, so there is nothing to do.
    void ResizeRenderTexture() {}

    void Fields(FieldTable& table) override;

    Ref<Component> boardScreenCanvasGroup;
    Ref<render::Camera> boardScreenCamera;
    Ref<SceneObject> puzzlePlayerInputArea;
    float tweenDuration = 1;

private:
    void Awake() override;
    void Update() override;

    int _lastScreenWidth = 0;
    int _lastScreenHeight = 0;
};

}  // namespace Corvane::Quarrow::Scripts
