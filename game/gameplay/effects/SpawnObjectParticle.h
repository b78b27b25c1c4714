#pragma once

#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "game/gameplay/effects/ISetSeat.h"
#include "game/gameplay/level/SeatData.h"

namespace Corvane::Quarrow::Scripts {

class PuzzleBoardProcessor;

/// Shows each particle of an effect as a flying copy of the seat that the effect belongs to. All spawners of one
/// template share a pool of copies, which lasts for the run.
class SpawnObjectParticle final : public Component, public ISetSeat {
public:
    void SetData(Ref<Seat> data) override;

    void Fields(FieldTable& table) override;

    Ref<render::ParticleSystem> particleSystem;
    Template prefab;
    int maxInstances = 1000;
    float scale = 1;

private:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override { KeepOnly(0); }

    void Show(SceneObject& instance, const render::Particle& particle);
    void KeepOnly(std::size_t count);

    Ref<PuzzleBoardProcessor> _puzzleBoardProcessor;
    SeatData _seatData;
    std::vector<Ref<SceneObject>> _prefabInstances;
};

}  // namespace Corvane::Quarrow::Scripts
