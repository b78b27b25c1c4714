#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"

/// A scene is a function that creates and wires objects. They stay asleep until it returns, so it must not use anything
/// that needs to have woken up. Loading one destroys every object that is not persistent.
namespace engine::Scenes {

using Builder = std::function<void()>;

void Register(std::string name, Builder build);

/// Builds and activates a scene at once. Throws when it is unknown or leaves a required field unwired.
void Load(std::string_view name);

/// Builds a scene in the next frame while the current one goes on, and keeps it asleep until `AllowActivation`.
void LoadInBackground(std::string_view name);

/// `kProgressWhenHeld` once a background load only waits to be activated, and 1 after that.
float LoadProgress();
inline constexpr float kProgressWhenHeld = 0.9f;

/// Lets the background load take over at the start of a frame.
void AllowActivation();

const std::string& ActiveName();

/// The hidden parent of all top-level objects, for walking or searching the whole scene.
const SceneObject& Root();

/// The first component of a type on an active object.
template <class T>
Ref<T> FindComponent() {
    return Root().GetComponentInChildren<T>();
}

/// The first active object of that name, at any depth.
Ref<SceneObject> FindObject(std::string_view name);

int ObjectCount();

/// For the frame loop: moves a background load on.
void Update();

}  // namespace engine::Scenes
