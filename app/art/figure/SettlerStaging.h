#pragma once

#include "app/Prelude.h"
#include "engine/render/MeshRenderer.h"

namespace app::art {

/// Marks a piece whose settlers wait so close together that they are drawn smaller, the more so the further back.
class CrampedQueue final : public Component {
public:
    float SizeAt(Vec3 position) const;

    Ref<SceneObject> front;
    Ref<SceneObject> next;
};

/// Poses a settler's figure for the camera, wherever the rules have put the settler. In a queue it is small. When the
/// settler falls below the board, the figure stays in the pit and dwindles into the dark as if it were far down.
class SettlerStaging final : public Component {
public:
    Ref<SceneObject> settler;
    Ref<render::MeshRenderer> skin;

private:
    void LateUpdate() override;

    float WantedSize();

    Ref<SceneObject> _holder;
    Ref<CrampedQueue> _queue;
    std::optional<float> _size;
};

}  // namespace app::art
