/*
 * Fixes the order of work in a frame and the handling of pause, quit and shutdown. Time advances
 * first, since the physics steps are counted from it; then come input, scene loads, updates,
 * physics, tasks, tweens and late updates.
 */
#include "engine/FrameLoop.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Guard.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/Scenes.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/InputRouter.h"

namespace engine::FrameLoop {
namespace {

/// Game time that no physics step has covered yet.
PerRun<float> physicsBacklog;
PerRun<int> openPauses;

void RunPhysicsSteps(SceneGraph& scene) {
    float& backlog = *physicsBacklog;
    backlog += Time::Delta();
    while (backlog >= Time::kPhysicsStep) {
        backlog -= Time::kPhysicsStep;
        physics::BeginStep();
        scene.RunFixedUpdates();
        physics::FinishStep();
    }
    // Less than one step is left. A frame of 2.5 steps on an empty backlog runs two and passes 0.5
    // here.
    physics::Interpolate(backlog / Time::kPhysicsStep);
}

}  // namespace

void RunFrame(float realSeconds) {
    SceneGraph& scene = SceneGraph::Current();
    Time::Advance(realSeconds);
    Input::BeginFrame();
    ui::Canvas::FitAllToScreen();
    Guarded("a scene load", Scenes::Update);
    scene.RunStarts();

    ui::RouteInput();

    // Updates come before physics, so that a step already acts on this frame's pointer.
    scene.RunUpdates();
    RunPhysicsSteps(scene);
    Tasks::Update();
    tween::Update();

    scene.RunStarts();
    scene.RunLateUpdates();
    scene.EndFrame();
}

void RaisePause(bool isPaused) {
    const bool wasPaused = *openPauses > 0;
    *openPauses = std::max(*openPauses + (isPaused ? 1 : -1), 0);
    // Pause, pause, resume, resume counts 1, 2, 1, 0: only the first and the last get past this
    // line.
    if (wasPaused && *openPauses > 0) return;
    audio::Mixer::SetHeld(isPaused);
    SceneGraph::Current().RunPauseSteps(isPaused);
}

void RaiseQuit() {
    SceneGraph::Current().RunQuitSteps();
}

void Shutdown() {
    Tasks::CancelAll();
    SceneGraph::Current().DestroyEverything();
    // Destroying the objects may have started new tasks, which must not outlive the run.
    Tasks::CancelAll();
    ResetPerRunState();
}

}  // namespace engine::FrameLoop
