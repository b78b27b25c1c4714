/*
 * Keeps the scene's objects under three roots and drives their components through starting,
 * stepping and destruction. New objects can be built under an inactive root, checked for unwired
 * fields and then moved to where they may wake. A component first goes through `Enlist` into the
 * queue for `RunStarts`, and once started into the step lists that `RunStep` walks. What is
 * destroyed leaves the tree at once but is parked in `_destroyed`, so raw pointers held by a
 * running loop stay valid until `EndFrame` frees them.
 */
#include "engine/scene/SceneGraph.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Guard.h"
#include "engine/core/PerRun.h"

namespace engine {
namespace {

PerRun<SceneGraph> graph;

}  // namespace

SceneGraph& SceneGraph::Current() {
    return *graph;
}

SceneGraph::SceneGraph() {
    _liveRoot._isActiveInHierarchy = true;
}

bool SceneGraph::IsRoot(const SceneObject& object) const {
    return &object == &_liveRoot || &object == &_stagingRoot || &object == &_workbenchRoot;
}

void SceneGraph::Stage(const std::function<void()>& build) {
    DestroyChildren(_stagingRoot, false);
    // Sends objects made by `build` to the staging root through `RootForNewObjects`. Both ways out
    // must reset it, or later objects would be created asleep.
    _isStaging = true;
    try {
        build();
    } catch (...) {
        _isStaging = false;
        throw;
    }
    _isStaging = false;
    RequireWiring(_stagingRoot);
}

void SceneGraph::ActivateStaged() {
    DestroyChildren(_liveRoot, true);
    std::vector<Component*> woken;
    // Taking child 0 until none is left keeps the staged order. Components are reconciled after
    // the loop, so the first to wake already finds the whole scene under the live root.
    while (_stagingRoot.ChildCount() > 0) {
        SceneObject& object = _stagingRoot.Child(0);
        object.MoveUnder(_liveRoot);
        object.PropagateActivity(woken);
    }
    for (Component* component : woken) component->Reconcile();
}

SceneObject& SceneGraph::BuildAsleep(std::string name, const std::function<void(SceneObject&)>& build) {
    SceneObject& object = _workbenchRoot.AddChild(std::move(name));
    try {
        build(object);
        if (!_isStaging) RequireWiring(object);  // a scene may still wire it, and is checked as a whole
    } catch (...) {
        DestroyNow(object);
        throw;
    }
    return object;
}

void SceneGraph::Release(SceneObject& object, Ref<SceneObject> parent, const std::function<void()>& place) {
    // The parent comes first because a world pose set by `place` is converted into that parent's
    // space; activity comes last so that components wake in their final pose.
    object.MoveUnder(parent ? *parent : RootForNewObjects());
    if (place) place();
    object.RefreshActivity();
}

// Gathers the unwired fields of the whole subtree before throwing, so one error names them all.
void SceneGraph::RequireWiring(const SceneObject& object) {
    std::string missing;
    for (Component* component : object.CollectComponents(Inactive::Include)) {
        ForEachField(*component, [&](const Field& field) {
            if (!field.IsWired())
                missing += fmt::format(" '{}' of {} is not wired.", field.name, component->Describe());
        });
    }
    if (!missing.empty()) throw std::logic_error("A required field is empty:" + missing);
}

void SceneGraph::Enlist(Component& component) {
    if (!component._hasStarted) {
        _awaitingStart.emplace_back(component);
        return;
    }
    for (std::size_t step = 0; step < _stepLists.size(); ++step) {
        // A slot other than `kNotListed` means the component is already in that list; adding it
        // again would run the step twice.
        if (!component._usesStep[step] || component._stepSlots[step] != Component::kNotListed) continue;
        component._stepSlots[step] = static_cast<int>(_stepLists[step].size());
        _stepLists[step].push_back(&component);
    }
}

// Blanks the entry instead of erasing it, so that the other components' slots and the index of a
// running `RunStep` stay right.
void SceneGraph::Unlist(Component& component, Component::Step step) {
    const int slot = std::exchange(component._stepSlots[step], Component::kNotListed);
    if (slot != Component::kNotListed) _stepLists[step][slot] = nullptr;
}

void SceneGraph::RunStarts() {
    // By index, since a start may enable further components.
    for (std::size_t i = 0; i < _awaitingStart.size(); ++i) {  // NOLINT(modernize-loop-convert)
        Component* component = _awaitingStart[i].Get();
        // The flag is set before `Start` runs, so the `Enlist` below reaches the step lists
        // instead of queueing again. A component that is not live is dropped unmarked and can be
        // queued later.
        if (!component || !component->_isLive || std::exchange(component->_hasStarted, true)) continue;
        component->RunGuarded("Start", &Component::Start);
        if (component->_isLive) Enlist(*component);
    }
    _awaitingStart.clear();
}

void SceneGraph::RunStep(Component::Step step, const char* name, void (Component::*call)()) {
    std::vector<Component*>& list = _stepLists[step];
    const std::size_t count = list.size();  // those enabled on the way get their turn next time
    for (std::size_t i = 0; i < count; ++i) {
        if (list[i]) list[i]->RunGuarded(name, call);
    }
    if (std::erase(list, nullptr) == 0) return;
    // Closing the gaps shifts entries, so slots are renumbered: in [A, null, C], C moves from slot
    // 2 to 1. A stale slot would make `Unlist` blank another component.
    for (std::size_t i = 0; i < list.size(); ++i) list[i]->_stepSlots[step] = static_cast<int>(i);
}

void SceneGraph::RunPauseSteps(bool isPaused) {
    for (Component* component : _liveRoot.CollectComponents(Inactive::Skip)) {
        // The list was collected beforehand, so an earlier callback may have switched this
        // component off.
        if (component->_isLive) Guarded("OnApplicationPause", [&] { component->OnApplicationPause(isPaused); });
    }
}

void SceneGraph::RunQuitSteps() {
    for (Component* component : _liveRoot.CollectComponents(Inactive::Skip)) {
        if (component->_isLive) component->RunGuarded("OnApplicationQuit", &Component::OnApplicationQuit);
    }
}

// The flag stops a nested call for the same object and makes `RefreshActivity` treat it as
// inactive. The destroy steps then run while the object still has its parent and children;
// detaching comes last.
void SceneGraph::DestroyNow(SceneObject& object) {
    if (std::exchange(object._isBeingDestroyed, true)) return;
    object.RefreshActivity();
    for (Component* component : object.CollectComponents(Inactive::Include)) component->RunDestroySteps();
    object.ExpireSubtree();
    _destroyed.push_back(object.Detach());
}

void SceneGraph::DestroyNow(Component& component) {
    if (component._isBeingDestroyed) return;
    component.RunDestroySteps();
    component.Expire();
    auto& siblings = component._object->_components;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    _destroyed.push_back(std::move(*place));
    siblings.erase(place);
}

void SceneGraph::EndFrame() {
    // By index, since one destruction may ask for more.
    for (std::size_t i = 0; i < _doomed.size(); ++i) {  // NOLINT(modernize-loop-convert)
        // Works on a copy, since a destruction may append to `_doomed` and move its elements.
        std::visit([](auto target) { DestroyImmediately(target); }, Doomed(_doomed[i]));
    }
    _doomed.clear();
    // The member is emptied before the destructors run, so one that adds to `_destroyed` does not
    // alter the vector being cleared.
    if (!_destroyed.empty()) std::exchange(_destroyed, {}).clear();
}

void SceneGraph::DestroyChildren(SceneObject& root, bool sparePersistent) {
    // Destroying an object removes it from the root's child list, so the targets are gathered
    // first.
    std::vector<Ref<SceneObject>> objects;
    for (SceneObject& object : root.Children()) {
        if (!sparePersistent || !object._isPersistent) objects.emplace_back(object);
    }
    for (const Ref<SceneObject> object : objects) DestroyImmediately(object);
}

void SceneGraph::DestroyEverything() {
    // The scene goes before the persistent objects, which its last steps may still use.
    DestroyChildren(_stagingRoot, false);
    DestroyChildren(_liveRoot, true);
    while (_liveRoot.ChildCount() > 0) DestroyNow(_liveRoot.Child(_liveRoot.ChildCount() - 1));
    EndFrame();
}

}  // namespace engine
