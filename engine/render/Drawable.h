#pragma once

#include <span>

#include "engine/scene/SceneObject.h"

namespace engine::render {

class DrawList;

/// A component that cameras draw while it is active and enabled.
class Drawable : public Component {
public:
    static std::span<Drawable* const> Live();

    virtual void Submit(DrawList& list) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine::render
