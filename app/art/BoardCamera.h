#pragma once

#include <vector>

#include "app/Prelude.h"
#include "engine/render/Camera.h"
#include "game/gameplay/board/BoardCameraConfig.h"

namespace app::art {

/// The layer of the home screen's little scene, which the board's camera does not see.
inline constexpr std::string_view kHomeStageLayer = "HomeStage";

struct BoardCamera {
    Ref<SceneObject> base;
    Ref<render::Camera> camera;

    /// A row for every board size, which makes that board fill the room between the HUD's bars.
    std::vector<BoardCameraConfig> configs;
};

/// The board's camera, standing where it frames the largest board, with the backdrop and the outline pass.
BoardCamera AddBoardCamera(SceneObject& parent);

}  // namespace app::art
