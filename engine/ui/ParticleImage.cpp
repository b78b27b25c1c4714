/*
 * Draws each particle as a sprite turned by its roll, brought from the world into the object's own
 * space.
 */
#include "engine/ui/ParticleImage.h"

#include "engine/ui/draw/Painter.h"
#include "engine/ui/draw/SpriteArt.h"

namespace engine::ui {

void ParticleImage::Paint(Painter& painter) {
    const SpriteArt* art = SpriteArt::Find(sprite);
    const float scale = Object().WorldScale().x;
    // The world scale divides the particle size below, so 0 must stop here.
    if (!art || system->Particles().empty() || scale == 0) return;

    const Bounds2 region = painter.Picture(*art, system->settings.size.max / art->size.x);
    for (const render::Particle& particle : system->Particles()) {
        const Vec2 center = Object().ToLocal(particle.position);
        // Art of 64 by 32 for a particle of size 2 at scale 1 gives half extents of 1 by 0.5.
        const Vec2 half = art->size / art->size.x * (system->SizeOf(particle) / scale / 2);
        painter.TurnedQuad({{center - half, center + half}, region}, particle.roll,
                           {.color = color * system->ColorOf(particle)});
    }
}

}  // namespace engine::ui
