/*
 * Runs particle systems on simulated time and compares the number, place and look of their
 * particles with values worked out from the settings.
 */
#include <gmock/gmock.h>

#include "engine/render/ParticleSystem.h"
#include "tests/support/Frames.h"

namespace engine::render {
namespace {

using testing::RunFrames;
using testing::RunSeconds;

TEST(ParticleSystem, ABurstSpreadsByItsObjectsScaleAndDiesOut) {
    SceneObject& object = SceneObject::Create("Burst");
    object.SetPosition({5, 0, 0});
    object.SetLocalScale(2);
    auto& system = object.AddComponent<ParticleSystem>(ParticleSystem::Settings{.duration = 0.1f,
                                                                                .burst = 30,
                                                                                .maxParticles = 20,
                                                                                .lifetime = {1},
                                                                                .speed = {3},
                                                                                .alphaOverLife = {{0, 1}, {1, 0}}});
    // The burst comes out in this frame, so its age counts from here. Only 20 of the 30 particles
    // fit under the limit.
    RunFrames(1);
    RunSeconds(0.5);
    ASSERT_EQ(system.Particles().size(), 20u);
    for (const Particle& particle : system.Particles()) {
        // Speed 3 times scale 2 gives a distance of 3 after half a second, and half of the
        // lifetime leaves half of the alpha.
        EXPECT_NEAR(glm::distance(particle.position, object.Position()), 3, 0.01f);
        EXPECT_NEAR(system.SizeOf(particle), 2, 0.01f);
        EXPECT_NEAR(system.ColorOf(particle).a, 0.5f, 0.01f);
    }
    // This makes 1.1 seconds, past the lifetime of 1.
    RunSeconds(0.6);
    EXPECT_FALSE(system.IsPlaying());
}

TEST(ParticleSystem, PlayAndStopReachTheSystemsBelow) {
    const ParticleSystem::Settings stream{.duration = 0.5f, .loops = true, .playsOnEnable = false, .rate = 10};
    auto& main = SceneObject::Create("Main").AddComponent<ParticleSystem>(stream);
    auto& child = main.Object().AddChild("Child").AddComponent<ParticleSystem>(stream);
    RunSeconds(1);
    EXPECT_FALSE(child.IsPlaying());

    main.Play();
    RunSeconds(3.05);
    // Ten a second with a life of one second keeps ten alive, and half a second after the stop
    // five remain. The odd 0.05 keeps the count away from the moment when one appears or dies.
    EXPECT_EQ(child.Particles().size(), 10u);
    main.Stop();
    RunSeconds(0.5);
    EXPECT_EQ(child.Particles().size(), 5u);
}

}  // namespace
}  // namespace engine::render
