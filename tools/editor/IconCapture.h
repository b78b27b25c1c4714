#pragma once

#include <filesystem>
#include <vector>

#include "engine/render/Camera.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts::LevelEditor {

/// Draws objects one at a time into square pictures, each named after its object. The game itself never runs it.
class IconCapture final : public Component {
public:
    /// The main camera when empty.
    Ref<render::Camera> targetCamera;
    std::string folderPath = "Assets/Quarrow/3D Art/Main Assets/Icons/";
    int imageSize = 1024;
    /// They should start inactive, and are left so.
    std::vector<Ref<SceneObject>> objectsToCapture;

    /// Needs a GL context. Throws at the first picture that cannot be written.
    void CaptureImage();

    void Fields(FieldTable& table) override;
};

}  // namespace Corvane::Quarrow::Scripts::LevelEditor
