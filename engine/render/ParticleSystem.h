#pragma once

#include <span>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/mesh/Mesh.h"

namespace engine::render {

/// Its place, speed and size are in the world.
struct Particle {
    Vec3 position;
    Vec3 velocity;
    float startSize;
    float roll;  ///< degrees
    float spin;  ///< degrees a second
    Color color;
    float startLifetime;
    float remainingLifetime;

    /// From 0 at its birth to 1.
    float Age() const { return 1 - remainingLifetime / startLifetime; }
};

/// Emits and moves particles. Lengths are in its object's own units, so scaling the object scales the effect.
/// Without a material it draws nothing itself, and another component shows its particles.
class ParticleSystem final : public Drawable {
public:
    /// Each particle draws its own value from this.
    struct Range {
        float min;
        float max = min;
    };

    /// The directions in which particles leave: all, the upper half, those in the xz plane, or those in the xy plane.
    enum class Shape { Sphere, Dome, LevelRing, UprightRing };

    struct Settings {
        float duration = 1;
        bool loops = false;
        bool playsOnEnable = true;
        float startDelay = 0;
        int burst = 0;   ///< particles at the start
        float rate = 0;  ///< particles a second throughout
        int maxParticles = 1000;

        Shape shape = Shape::Sphere;
        Range radius{0};
        Range lifetime{1};
        Range speed{1};
        Range size{1};
        Range roll{0};
        Range spin{0};
        Color startColor = kWhite;

        Vec3 gravity;
        float drag = 0;  ///< how fast speed dies away, per second
        float simulationSpeed = 1;
        animation::Curve<float> sizeOverLife{{0, 1}};
        animation::Curve<float> alphaOverLife{{0, 1}};

        /// The mesh is turned so that its +y faces the camera.
        MeshPtr mesh;
        MaterialPtr material;
        float variant = 0;
    };

    ParticleSystem() = default;
    explicit ParticleSystem(Settings initialSettings) : settings(std::move(initialSettings)) {}

    /// These act on the systems below this one as well. Playing starts the emission anew; stopping lets the live
    /// particles finish.
    void Play();
    void Stop();

    /// True while it emits or has live particles.
    bool IsPlaying() const { return _isEmitting || !_particles.empty(); }

    /// Oldest first. One whose remaining lifetime is set to 0 goes with the next frame.
    std::span<Particle> Particles() { return _particles; }
    float SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;

    void Submit(DrawList& list) const override;

    Settings settings;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Restart();
    void Move(float seconds);
    void EmitDue(float seconds);
    void Emit(int count);

    std::vector<Particle> _particles;
    bool _isEmitting = false;
    bool _hasBurst = false;
    float _time = 0;
    float _owedParticles = 0;
};

}  // namespace engine::render
