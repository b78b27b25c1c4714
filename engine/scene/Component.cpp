/*
 * Moves a component through waking, enabling, disabling and destruction. `Reconcile` compares the
 * state that the flags and the object ask for with `_isLive` and runs only the steps that are due,
 * so calling it again without a change does nothing.
 */
#include "engine/scene/Component.h"

#include <fmt/format.h>

#include "engine/core/Guard.h"
#include "engine/core/TypeName.h"
#include "engine/scene/SceneGraph.h"

namespace engine {

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    // Before waking, the flag is only stored; `Reconcile` reads it later.
    if (_hasWoken) Reconcile();
}

std::string Component::Describe() const {
    return fmt::format("{} ({})", _object->Path(), ShortTypeName(typeid(*this)));
}

Task Component::StartRoutine(Task task) {
    if (!_object->IsActiveInHierarchy()) task.Cancel();
    if (!_routines) _routines.emplace();
    return task.BindTo(this).BindTo(*_routines);
}

void Component::StopAllRoutines() {
    _routines.reset();
}

void Component::LeaveStep(Step step) {
    _usesStep[step] = false;
    SceneGraph::Current().Unlist(*this, step);
}

void Component::Reconcile() {
    if (!_hasWoken && !_isBeingDestroyed && _object->IsActiveInHierarchy()) {
        // Both flags are set before `Awake`, so a `SetEnabled` inside it neither wakes the
        // component twice nor runs `OnEnable` early.
        _hasWoken = _isWaking = true;
        RunGuarded("Awake", &Component::Awake);
        _isWaking = false;
    }
    if (!_object->IsActiveInHierarchy()) StopAllRoutines();

    const bool shouldBeLive =
        _hasWoken && !_isWaking && !_isBeingDestroyed && _isEnabled && _object->IsActiveInHierarchy();
    if (shouldBeLive == _isLive) return;
    _isLive = shouldBeLive;
    if (_isLive) {
        SceneGraph::Current().Enlist(*this);
        RunGuarded("OnEnable", &Component::OnEnable);
    } else {
        for (const Step step : {kUpdate, kFixedUpdate, kLateUpdate}) SceneGraph::Current().Unlist(*this, step);
        RunGuarded("OnDisable", &Component::OnDisable);
    }
}

void Component::RunDestroySteps() {
    // The flag makes `Reconcile` run `OnDisable` before `OnDestroy`, and keeps a component that
    // never woke from waking now.
    if (std::exchange(_isBeingDestroyed, true)) return;
    Reconcile();
    if (_hasWoken) RunGuarded("OnDestroy", &Component::OnDestroy);
}

void Component::RunGuarded(const char* stepName, void (Component::*step)()) {
    try {
        (this->*step)();
    } catch (...) {
        ReportCurrentException(fmt::format("{} of {}", stepName, Describe()));
    }
}

}  // namespace engine
