#pragma once

#include <array>
#include <optional>

#include "engine/core/Owner.h"
#include "engine/json/FieldTable.h"
#include "engine/tasks/Task.h"

namespace engine {

class SceneObject;
enum class Keep;

/// A piece of behaviour or data on a scene object, which owns it. Each life-cycle step is guarded.
/// `Object()` is not available in the constructor: set up in `Awake`.
class Component : public Entity {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& Object() const { return *_object; }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);

    /// True from `OnEnable` to `OnDisable`.
    bool IsActiveAndEnabled() const { return _isLive; }

    /// Lists what the inspector shows and what a scene or template must wire.
    virtual void Fields(FieldTable& /*table*/) {}

    std::string Describe() const override;

    /// Makes a task a routine of this component, which also stops when the object is deactivated.
    Task StartRoutine(Task task);
    void StopAllRoutines();

protected:
    /// Once, when the object is first active, whether or not the component is enabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first frame in which the component is enabled.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only for a component that has woken up.
    virtual void OnDestroy() {}
    /// When the object has got a new parent, whether or not the component has woken up.
    virtual void OnParentChanged(Keep /*kept*/) {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class SceneObject;
    friend class SceneGraph;

    enum Step { kUpdate, kFixedUpdate, kLateUpdate, kStepCount };
    static constexpr int kNotListed = -1;

    // A component that does not override a step is taken off that step's list the first time it is called.
    virtual void Update() { LeaveStep(kUpdate); }
    /// Before each physics step.
    virtual void FixedUpdate() { LeaveStep(kFixedUpdate); }
    /// After updates, tasks and tweens, just before the frame is drawn.
    virtual void LateUpdate() { LeaveStep(kLateUpdate); }

    void LeaveStep(Step step);
    /// Runs whichever of `Awake`, `OnEnable` and `OnDisable` are due.
    void Reconcile();
    void RunDestroySteps();
    void RunGuarded(const char* stepName, void (Component::*step)());

    SceneObject* _object = nullptr;
    std::optional<Lifetime> _routines;
    std::array<int, kStepCount> _stepSlots{kNotListed, kNotListed, kNotListed};
    std::array<bool, kStepCount> _usesStep{true, true, true};
    bool _isEnabled = true;
    bool _hasWoken = false;
    bool _isWaking = false;
    bool _isLive = false;
    bool _hasStarted = false;
    bool _isBeingDestroyed = false;
};

}  // namespace engine
