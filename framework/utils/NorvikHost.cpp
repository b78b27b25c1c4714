/*
 * Creates the host on the first request and hands out the stored component after that.
 */
#include "framework/utils/NorvikHost.h"

#include "engine/core/PerRun.h"
#include "engine/scene/SceneObject.h"

namespace Norviks::Runtime::Utils {
namespace {

PerRun<Ref<NorvikHost>> instance;

}  // namespace

NorvikHost& NorvikHost::Instance() {
    if (!*instance) {
        SceneObject& object = SceneObject::Create("NorvikHost");
        // Keeps a scene load from destroying the host.
        object.MakePersistent();
        *instance = object.AddComponent<NorvikHost>();
    }
    return **instance;
}

}  // namespace Norviks::Runtime::Utils
