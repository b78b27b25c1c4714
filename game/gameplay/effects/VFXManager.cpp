/*
 * Creates effects from templates and schedules their removal, so callers need not clean up.
 * SpawnVFXAtPoint leaves the lifetime to the caller, while PlayParticleAtPoint derives it from the
 * effect's main particle system. The latter also passes on a seat and a colour before it starts
 * that system.
 */
#include "game/gameplay/effects/VFXManager.h"

#include "engine/render/ParticleSystem.h"
#include "engine/tasks/Waits.h"
#include "game/gameplay/effects/ISetSeat.h"

namespace Corvane::Quarrow::Scripts {
namespace {

/// How long an effect is kept after its emission has ended, for its last particles.
constexpr float kLingerSeconds = 10;

void DestroyAfter(SceneObject& object, float seconds) {
    // The callback holds a plain reference, which is valid only while the object lives.
    After(object, seconds, [&object] { Destroy(object); });
}

}  // namespace

// The result refers to an object that is destroyed after lifeTime, so a caller should not count on
// it for longer.
Ref<SceneObject> VFXManager::SpawnVFXAtPoint(const Template& vfxPrefab, Vec3 position, Vec3 scale, Quat rotation,
                                             float lifeTime, Ref<SceneObject> parent) {
    SceneObject& effect = Instantiate(vfxPrefab, position, rotation, parent);
    effect.SetLocalScale(scale);
    DestroyAfter(effect, lifeTime);
    return effect;
}

void VFXManager::PlayParticleAtPoint(const Template& particle, Vec3 position, Vec3 scale, Quat rotation,
                                     Color customColor, Ref<SceneObject> parent, Ref<Seat> seatComponent) {
    SceneObject& effect = Instantiate(particle, position, rotation, parent);
    // Listeners get the seat before Play, so that SpawnObjectParticle has its data when the first
    // particles appear. Inactive children are included, as they may wake later.
    if (seatComponent) {
        for (const auto listener : effect.GetComponentsInChildren<ISetSeat>(Inactive::Include))
            listener->SetData(seatComponent);
    }
    // kClear stands for no custom colour and keeps the effect's own. Any other colour is made
    // fully opaque, whatever its alpha.
    if (customColor != kClear) {
        for (const auto system : effect.GetComponentsInChildren<render::ParticleSystem>()) {
            system->settings.startColor = customColor.WithAlpha(1);
        }
    }
    effect.SetLocalScale(scale);

    // The root object of the template needs a particle system of its own, since it is used here
    // without a check.
    const Ref<render::ParticleSystem> main = effect.GetComponent<render::ParticleSystem>();
    main->Play();
    // A duration of 2 seconds keeps the effect for 12.
    DestroyAfter(effect, main->settings.duration + kLingerSeconds);
}

void VFXManager::Fields(FieldTable& table) {
    table.AddOptional("seatCollisionVFX", seatCollisionVFX);
    table.Add("seatDisappearVFX", seatDisappearVFX);
    table.AddOptional("seatDisappearCompleteVFX", seatDisappearCompleteVFX);
    table.AddOptional("seatDisappearHammerVFX", seatDisappearHammerVFX);
    table.AddOptional("seatDisappearCleanVFX", seatDisappearCleanVFX);
    table.Add("seatIceBreakVFX", seatIceBreakVFX);
    table.AddOptional("holeEatVFX", holeEatVFX);
    table.AddOptional("beamUpVFX", beamUpVFX);
    // The clock and the wand use Add rather than AddOptional; FreezeBooster and CleanBooster
    // instantiate them without checking.
    table.Add("clockPrefab", clockPrefab);
    table.AddOptional("hammerPrefab", hammerPrefab);
    table.Add("magicWandPrefab", magicWandPrefab);
    table.AddOptional("projectileMagicWand", projectileMagicWand);
    table.AddOptional("explosionMagicWand", explosionMagicWand);
}

}  // namespace Corvane::Quarrow::Scripts
