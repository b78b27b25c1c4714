#pragma once

#include "engine/scene/Template.h"
#include "framework/data/Singleton.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts {

class Seat;

/// Holds the templates of the board's effects and spawns copies that clear themselves away.
class VFXManager final : public Norviks::Runtime::Data::Singleton<VFXManager> {
public:
    Ref<SceneObject> SpawnVFXAtPoint(const Template& vfxPrefab, Vec3 position, Vec3 scale, Quat rotation,
                                     float lifeTime, Ref<SceneObject> parent = {});

    /// A clear `customColor` keeps the effect's own colours.
    void PlayParticleAtPoint(const Template& particle, Vec3 position, Vec3 scale, Quat rotation = kNoRotation,
                             Color customColor = kClear, Ref<SceneObject> parent = {}, Ref<Seat> seatComponent = {});

    void Fields(FieldTable& table) override;

    Template seatCollisionVFX;
    Template seatDisappearVFX;
    Template seatDisappearCompleteVFX;
    Template seatDisappearHammerVFX;
    Template seatDisappearCleanVFX;
    Template seatIceBreakVFX;
    Template holeEatVFX;
    Template beamUpVFX;
    Template clockPrefab;
    Template hammerPrefab;
    Template magicWandPrefab;
    Template projectileMagicWand;
    Template explosionMagicWand;
};

}  // namespace Corvane::Quarrow::Scripts
