/*
 * Simulates particles in world space and submits each as a mesh turned to the camera. Restart
 * resets the clock and the emission state; from then on each Update moves the live particles and
 * emits the new ones that are due. Emission runs in cycles of the set duration, each with one
 * burst and a steady rate, until a cycle ends without looping or Stop clears the flag.
 */
#include "engine/render/ParticleSystem.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/mesh/Outline.h"

namespace engine::render {
namespace {

float Draw(ParticleSystem::Range range) {
    return Random::Range(range.min, range.max);
}

Vec3 DrawDirection(ParticleSystem::Shape shape) {
    using enum ParticleSystem::Shape;
    const Vec2 around = Direction(Random::Range(0.0f, 360.0f));
    if (shape == UprightRing) return {around, 0};
    // A height drawn evenly spreads the directions evenly over the sphere. The reach completes it
    // to length 1: a height of 0.6 gives 0.8, as 0.36 + 0.64 = 1.
    const float height = shape == LevelRing ? 0 : Random::Range(shape == Dome ? 0.0f : -1.0f, 1.0f);
    const float reach = std::sqrt(1 - height * height);
    return {around.x * reach, height, around.y * reach};
}

}  // namespace

void ParticleSystem::Play() {
    for (const Ref<ParticleSystem> system : Object().GetComponentsInChildren<ParticleSystem>()) system->Restart();
}

void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem> system : Object().GetComponentsInChildren<ParticleSystem>()) {
        system->_isEmitting = false;
    }
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    return particle.startSize * settings.sizeOverLife.Evaluate(particle.Age());
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    return particle.color.WithAlpha(particle.color.a * settings.alphaOverLife.Evaluate(particle.Age()));
}

void ParticleSystem::Submit(DrawList& list) const {
    if (_particles.empty() || !settings.material || !settings.mesh) return;
    list.UseMaterial(*settings.material);
    const Quat facingCamera = list.CurrentView().rotation * FromEuler({-90, 0, 0});
    for (const Particle& particle : _particles) {
        // The roll comes first, about the mesh's own +y, and the result is then turned to the
        // camera, so particles spin within the picture.
        Mat4 toWorld = glm::scale(glm::mat4_cast(facingCamera * FromYaw(particle.roll)), Vec3(SizeOf(particle)));
        toWorld[3] = Vec4(particle.position, 1);
        list.Add(*settings.mesh, toWorld, ColorOf(particle), settings.variant);
    }
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    if (settings.playsOnEnable) Restart();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    _isEmitting = false;
    _particles.clear();
}

void ParticleSystem::Update() {
    const float seconds = Time::Delta() * settings.simulationSpeed;
    // Moving before emitting leaves newborn particles at their place of birth for their first
    // frame.
    if (!_particles.empty()) Move(seconds);
    if (_isEmitting) EmitDue(seconds);
}

void ParticleSystem::Restart() {
    _isEmitting = true;
    _hasBurst = false;
    // Below zero while the delay lasts: a delay of 0.5 starts at -0.5, and EmitDue emits nothing
    // until the clock reaches 0.
    _time = -settings.startDelay;
    _owedParticles = 0;

    // A looping effect must not allocate in a later, otherwise idle frame.
    const int most = settings.burst + TruncateToInt(settings.rate * settings.lifetime.max) + 2;
    _particles.reserve(static_cast<std::size_t>(std::min(most, settings.maxParticles)));
}

void ParticleSystem::Move(float seconds) {
    const Vec3 pull = settings.gravity * Object().WorldScale().x * seconds;
    // Exponential decay does not depend on the frame rate: two steps of 0.1 seconds keep as much
    // speed as one of 0.2.
    const float keptSpeed = std::exp(-settings.drag * seconds);
    for (Particle& particle : _particles) {
        particle.remainingLifetime -= seconds;
        particle.velocity = particle.velocity * keptSpeed + pull;
        particle.position += particle.velocity * seconds;
        particle.roll += particle.spin * seconds;
    }
    // Keeps the order of the remaining particles, which Particles() promises to be oldest first.
    std::erase_if(_particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
}

void ParticleSystem::EmitDue(float seconds) {
    _time += seconds;
    if (_time < 0) return;
    if (!std::exchange(_hasBurst, true)) Emit(settings.burst);

    // The fraction is carried over: a rate of 30 at 60 frames a second owes 0.5 a frame, so one
    // particle is born every second frame.
    _owedParticles += settings.rate * seconds;
    const int due = TruncateToInt(_owedParticles);
    _owedParticles -= static_cast<float>(due);
    Emit(due);

    if (_time < settings.duration) return;
    // Subtracting keeps the overshoot, so loops do not drift: with a duration of 1, a clock at
    // 1.02 goes on from 0.02.
    _time -= settings.duration;
    _isEmitting = settings.loops;
    _hasBurst = false;
}

void ParticleSystem::Emit(int count) {
    // Particles beyond the limit are dropped, not postponed, as EmitDue has already taken them off
    // what it owes.
    for (int born = 0; born < count && std::ssize(_particles) < settings.maxParticles; ++born) {
        const Vec3 direction = DrawDirection(settings.shape);
        // Drawn once for both lifetime fields, so that the age starts at 0. Position, velocity and
        // size are converted to world units here, so later movement of the object does not drag
        // the particle along; the 0 as fourth component keeps the object's position out of the
        // velocity.
        const float lifetime = Draw(settings.lifetime);
        _particles.push_back({
            .position = Object().ToWorld(direction * Draw(settings.radius)),
            .velocity = Object().LocalToWorld() * Vec4(direction * Draw(settings.speed), 0),
            .startSize = Draw(settings.size) * Object().WorldScale().x,
            .roll = Draw(settings.roll),
            .spin = Draw(settings.spin),
            .color = settings.startColor,
            .startLifetime = lifetime,
            .remainingLifetime = lifetime,
        });
    }
}

}  // namespace engine::render
