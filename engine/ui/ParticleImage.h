#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

/// Shows the particles of a system that has no material on a canvas, each as a sprite as wide as the particle.
class ParticleImage final : public Graphic {
public:
    Ref<render::ParticleSystem> system;
    Sprite sprite;

    void Paint(Painter& painter) override;

    void Fields(FieldTable& table) override {
        Graphic::Fields(table);
        ENGINE_FIELDS(table, system, sprite);
    }
};

}  // namespace engine::ui
