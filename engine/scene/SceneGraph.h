#pragma once

#include <array>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {

/// Owns every scene object and runs the components' steps. Internal to the engine: games use `SceneObject`, `Scenes`
/// and `Instantiate`.
///
/// Top-level objects hang under one of three hidden roots: the live one, or an inactive one for the next scene and for
/// template instances under construction, so that nothing wakes up before it is fully wired.
class SceneGraph {
public:
    static SceneGraph& Current();

    SceneGraph();

    SceneObject& LiveRoot() { return _liveRoot; }
    SceneObject& RootForNewObjects() { return _isStaging ? _stagingRoot : _liveRoot; }
    bool IsRoot(const SceneObject& object) const;

    /// Builds the next scene asleep, in place of any staged before. Throws when a required field is left unwired.
    void Stage(const std::function<void()>& build);
    /// Destroys what is not persistent, then wakes the staged scene.
    void ActivateStaged();

    /// Builds an object asleep. Throws when a required field is left unwired.
    SceneObject& BuildAsleep(std::string name, const std::function<void(SceneObject&)>& build);
    /// Gives an object from `BuildAsleep` its parent, lets `place` pose it, and wakes it.
    void Release(SceneObject& object, Ref<SceneObject> parent, const std::function<void()>& place);

    void Enlist(Component& component);
    void Unlist(Component& component, Component::Step step);

    void RunStarts();
    void RunUpdates() { RunStep(Component::kUpdate, "Update", &Component::Update); }
    void RunFixedUpdates() { RunStep(Component::kFixedUpdate, "FixedUpdate", &Component::FixedUpdate); }
    void RunLateUpdates() { RunStep(Component::kLateUpdate, "LateUpdate", &Component::LateUpdate); }
    void RunPauseSteps(bool isPaused);
    void RunQuitSteps();

    using Doomed = std::variant<Ref<SceneObject>, Ref<Component>>;
    void DestroyLater(Doomed doomed) { _doomed.push_back(doomed); }
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);
    /// Carries out the deferred destructions and frees the memory of everything destroyed.
    void EndFrame();
    void DestroyEverything();

private:
    void RunStep(Component::Step step, const char* name, void (Component::*call)());
    void DestroyChildren(SceneObject& root, bool sparePersistent);
    static void RequireWiring(const SceneObject& object);

    SceneObject _liveRoot{""};
    SceneObject _stagingRoot{""};
    SceneObject _workbenchRoot{""};
    bool _isStaging = false;
    std::vector<Ref<Component>> _awaitingStart;
    std::array<std::vector<Component*>, Component::kStepCount> _stepLists;  // null where one has left
    std::vector<Doomed> _doomed;
    std::vector<std::unique_ptr<Entity>> _destroyed;
};

}  // namespace engine
