/*
 * Loads registered scenes through a small state machine: a request is staged asleep, held, and
 * then activated. `Load` runs all stages in one call, while `LoadInBackground` records the request
 * and leaves the rest to `Update`. The searches at the end walk the live tree, so a staged scene
 * does not show up in them.
 */
#include "engine/scene/Scenes.h"

#include <map>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/PerRun.h"
#include "engine/scene/SceneGraph.h"

namespace engine::Scenes {
namespace {

enum class Phase { Idle, Requested, Failed, Held };

struct Catalogue {
    std::map<std::string, Builder, std::less<>> builders;
    std::string activeName;
    std::string loadingName;
    Phase phase = Phase::Idle;
    bool isActivationAllowed = false;
};

PerRun<Catalogue> scenes;

void Stage() {
    // Assumes failure until staging returns. If the builder throws, the phase stays `Failed` and
    // `Update` does not try again.
    scenes->phase = Phase::Failed;
    SceneGraph::Current().Stage(scenes->builders.at(scenes->loadingName));
    scenes->phase = Phase::Held;
}

void Activate() {
    // Set before activation, since waking components may ask for the active name or request
    // another scene, and a later reset to `Idle` would lose that request.
    scenes->phase = Phase::Idle;
    scenes->activeName = scenes->loadingName;
    SceneGraph::Current().ActivateStaged();
}

Ref<SceneObject> FindBelow(const SceneObject& parent, std::string_view name) {
    for (SceneObject& child : parent.Children()) {
        // Skips the whole subtree of a child that is switched off.
        if (!child.IsActiveSelf()) continue;
        if (child.Name() == name) return child;
        if (const Ref<SceneObject> found = FindBelow(child, name)) return found;
    }
    return {};
}

// Counts inactive objects too, but not `parent` itself.
int CountBelow(const SceneObject& parent) {
    int count = parent.ChildCount();
    for (const SceneObject& child : parent.Children()) count += CountBelow(child);
    return count;
}

}  // namespace

void Register(std::string name, Builder build) {
    scenes->builders[std::move(name)] = std::move(build);
}

void Load(std::string_view name) {
    LoadInBackground(name);
    Stage();
    Activate();
}

void LoadInBackground(std::string_view name) {
    // Throws before any state changes, so an unknown name leaves a load in progress untouched.
    if (!scenes->builders.contains(name)) throw std::logic_error(fmt::format("There is no scene '{}'.", name));
    scenes->loadingName = name;
    scenes->phase = Phase::Requested;
    // Permission given for an earlier load does not carry over to this one.
    scenes->isActivationAllowed = false;
}

float LoadProgress() {
    if (scenes->phase == Phase::Idle) return 1;
    // Gives 0 for a failed load as well as for one not yet staged.
    return scenes->phase == Phase::Held ? kProgressWhenHeld : 0;
}

void AllowActivation() {
    scenes->isActivationAllowed = true;
}

const std::string& ActiveName() {
    return scenes->activeName;
}

const SceneObject& Root() {
    return SceneGraph::Current().LiveRoot();
}

Ref<SceneObject> FindObject(std::string_view name) {
    return FindBelow(Root(), name);
}

int ObjectCount() {
    return CountBelow(Root());
}

void Update() {
    if (scenes->phase == Phase::Requested) {
        Stage();
    } else if (scenes->phase == Phase::Held && scenes->isActivationAllowed) {
        Activate();
    }
}

}  // namespace engine::Scenes
