/*
 * Matches particles and pooled seat copies by index. Each LateUpdate takes copies until there are
 * enough, lets Show wake and place them, and has KeepOnly return the surplus. SetData must come
 * before the first particle is shown, because Show sets up a copy from the stored board and seat
 * data. The pools belong to no single spawner, so each spawner returns all its copies when it is
 * destroyed.
 */
#include "game/gameplay/effects/SpawnObjectParticle.h"

#include <map>

#include "engine/core/PerRun.h"
#include "game/gameplay/board/PuzzleBoardProcessor.h"
#include "game/gameplay/effects/IObjectPoolListener.h"
#include "game/gameplay/seats/Seat.h"

namespace Corvane::Quarrow::Scripts {
namespace {

using Listener = IObjectPoolListener<SceneObject>;

struct PoolInfo {
    Ref<SceneObject> parent;
    Listener::PoolPtr prefabInstances;
};

// The key is the template's name, so templates with equal names share one pool, filled by
// whichever came first. A map keeps its entries in place when others are added, which the
// reference held by each pool's create function relies on.
PerRun<std::map<std::string, PoolInfo>> pools;

SceneObject& CreateCopy(const Template& prefab, const PoolInfo& info) {
    // The wrapping template switches the copy off as part of building it, so it comes out of
    // Instantiate already inactive.
    const Template asleep(prefab.Name(), [&](SceneObject& copy) {
        prefab.Build(copy);
        copy.SetActive(false);
    });
    SceneObject& copy = Instantiate(asleep, info.parent);
    if (const Ref<Listener> listener = copy.GetComponent<Listener>()) listener->SetPool(info.prefabInstances);
    return copy;
}

/// Copies are inactive when they are taken: they wake up only once they have a particle.
PoolInfo& PoolOf(const Template& prefab) {
    PoolInfo& info = (*pools)[prefab.Name()];
    if (info.parent) return info;
    info.parent = SceneObject::Create(prefab.Name() + " Pool");
    info.parent->MakePersistent();
    // The create function refers to info instead of copying it, because prefabInstances is
    // assigned only after the function has been made; a copy would hand a null pool to the
    // listeners.
    info.prefabInstances = std::make_shared<ObjectPool<Ref<SceneObject>>>(ObjectPool<Ref<SceneObject>>::Settings{
        .create = [prefab, &info] { return Ref<SceneObject>(CreateCopy(prefab, info)); },
    });
    return info;
}

}  // namespace

void SpawnObjectParticle::SetData(Ref<Seat> data) {
    if (!data) return;
    // The seat data is copied, so later frames do not need the seat itself. A null seat leaves the
    // earlier data in place.
    _puzzleBoardProcessor = data->Board();
    _seatData = data->seatData;
}

void SpawnObjectParticle::Fields(FieldTable& table) {
    table.AddOptional("particleSystem", particleSystem);
    ENGINE_FIELDS(table, prefab, maxInstances, scale);
}

void SpawnObjectParticle::Start() {
    if (!particleSystem) particleSystem = Object().GetComponent<render::ParticleSystem>();
}

void SpawnObjectParticle::LateUpdate() {
    const std::span<const render::Particle> particles = particleSystem->Particles();
    // A negative limit counts as 0; cast directly to an unsigned type it would become a huge
    // number. With the default limit, 1200 particles show 1000 copies.
    const std::size_t shown = std::min(particles.size(), static_cast<std::size_t>(std::max(maxInstances, 0)));
    while (_prefabInstances.size() < shown) _prefabInstances.push_back(PoolOf(prefab).prefabInstances->Take());
    for (std::size_t index = 0; index < shown; ++index) Show(*_prefabInstances[index], particles[index]);
    KeepOnly(shown);
}

void SpawnObjectParticle::Show(SceneObject& instance, const render::Particle& particle) {
    // Inactive means freshly taken from the pool, so the seat is set up once per loan and merely
    // moved on later frames.
    if (!instance.IsActiveSelf()) {
        instance.SetActive(true);
        const Ref<Seat> seat = instance.GetComponent<Seat>();
        seat->Init(_puzzleBoardProcessor, _seatData, 0);
        seat->SpawnVisualInstant();
    }
    instance.SetPosition(particle.position);
    instance.SetRotation(LookRotation(Normalized(particle.velocity)));
    instance.SetLocalScale(particleSystem->SizeOf(particle) * scale);  // the size has the effect's own scale in it
}

void SpawnObjectParticle::KeepOnly(std::size_t count) {
    // Surplus copies leave from the back, so the remaining ones keep their indexes: with 5 copies
    // and 3 particles, the last two go.
    for (; _prefabInstances.size() > count; _prefabInstances.pop_back()) {
        const Ref<SceneObject> instance = _prefabInstances.back();
        if (!instance) continue;
        // Must come before the copy is switched off, since a copy with ReleaseOnDisable returns to
        // the pool at that moment and could be taken again.
        instance->GetComponent<Seat>()->RemoveAllMechanics();
        instance->SetActive(false);

        // A copy that listens to its pool has just gone back by itself, and must not be in it twice.
        if (!instance->GetComponent<Listener>()) PoolOf(prefab).prefabInstances->GiveBack(instance);
    }
}

}  // namespace Corvane::Quarrow::Scripts
