#pragma once

#include "engine/render/gpu/PropertyId.h"

namespace engine::animation {

/// A component with named numbers that clips can drive. Of several on one object, the first is driven.
class Animatable {
public:
    virtual ~Animatable() = default;

    virtual float AnimatedValue(render::PropertyId channel) const = 0;
    virtual void SetAnimatedValue(render::PropertyId channel, float value) = 0;
};

}  // namespace engine::animation
