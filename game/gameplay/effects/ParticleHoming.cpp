/*
 * Bends the paths of live particles toward the target after each frame's updates. LateUpdate
 * passes every particle to Steer, which turns its velocity and tests for arrival, and then raises
 * the event once per arrival. Without a target the particles fly on untouched.
 */
#include "game/gameplay/effects/ParticleHoming.h"

#include "engine/core/Time.h"

namespace Corvane::Quarrow::Scripts {
namespace {

Vec3 TurnedToward(Vec3 velocity, Vec3 direction, float mostDegrees) {
    const float degrees = std::min(AngleBetween(velocity, direction), mostDegrees);
    // Parallel vectors give a zero axis too, but then the angle is 0 and the substitute axis below
    // changes nothing.
    Vec3 axis = Normalized(glm::cross(velocity, direction));
    if (axis == Vec3(0)) axis = LookRotation(velocity) * kUp;  // heading straight away: any side will do
    return glm::angleAxis(glm::radians(degrees), axis) * velocity;
}

}  // namespace

void ParticleHoming::Fields(FieldTable& table) {
    table.AddOptional("target", target);
    table.AddOptional("particleSystem", particleSystem);
    ENGINE_FIELDS(table, rotationSpeed, killOnReachTarget, factorDelta, offsetRotation, rotateAlongVelocity,
                  overlayCanvas);
}

void ParticleHoming::Start() {
    if (!particleSystem) particleSystem = Object().GetComponent<render::ParticleSystem>();
}

void ParticleHoming::LateUpdate() {
    if (!target) return;
    int arrivals = 0;
    for (render::Particle& particle : particleSystem->Particles()) arrivals += Steer(particle) ? 1 : 0;

    // Only now, because a listener may restart the system.
    for (; arrivals > 0; --arrivals) onReachTargetEvent.Raise();
}

bool ParticleHoming::Steer(render::Particle& particle) const {
    const Vec3 toTarget = target->Position() - particle.position;
    // At 200 degrees a second, a curve value of 1 and a frame of 0.02 seconds, a particle may turn
    // by 4 degrees.
    const float turn = rotationSpeed * rotateSpeedChangeOverLifeTime.Evaluate(particle.Age()) * Time::RealDelta();
    particle.velocity = TurnedToward(particle.velocity, Normalized(toTarget), turn);

    const float step = glm::length(particle.velocity) * Time::RealDelta() * particleSystem->settings.simulationSpeed;
    // Arrival means that the target is within this frame's step: at speed 5, 0.02 seconds and
    // simulation speed 1, within 0.1 units.
    if (glm::length(toTarget) > step) return false;
    if (killOnReachTarget) {
        particle.remainingLifetime = 0;
    } else {
        particle.velocity = {};
    }
    return true;
}

}  // namespace Corvane::Quarrow::Scripts
