#pragma once

#include "engine/scene/SceneObject.h"

namespace engine::audio {

/// The ears of the scene: the one enabled last hears. Without one, sounds are heard from the origin.
class Listener final : public Component {
public:
    /// Where a point of the world lies as the listener faces: x to its right, z ahead.
    static Vec3 Locate(Vec3 worldPoint);

private:
    void OnEnable() override;
};

}  // namespace engine::audio
