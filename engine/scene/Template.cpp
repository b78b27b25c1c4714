/*
 * Turns templates into objects, using either a builder carried by the template or one registered
 * under its name. Instances are built asleep by the scene graph and released under their parent,
 * after any world pose has been set. In JSON a template is just its name.
 */
#include "engine/scene/Template.h"

#include <map>
#include <stdexcept>

#include "engine/core/PerRun.h"
#include "engine/scene/SceneGraph.h"

namespace engine {
namespace {

PerRun<std::map<std::string, Template::Builder>> registered;

SceneObject& BuildAsleep(const Template& source) {
    return SceneGraph::Current().BuildAsleep(source.Name(), [&](SceneObject& object) { source.Build(object); });
}

}  // namespace

void Template::Register(std::string name, Builder build) {
    (*registered)[std::move(name)] = std::move(build);
}

void Template::Build(SceneObject& object) const {
    const Builder* build = FindBuilder();
    if (!build) throw std::logic_error("There is no template '" + _name + "'.");
    (*build)(object);
}

// The template's own builder wins over a registered one. The registry is searched on each call, so
// a name may be registered after the template was made.
const Template::Builder* Template::FindBuilder() const {
    if (_build) return &_build;
    const auto found = registered->find(_name);
    return found == registered->end() ? nullptr : &found->second;
}

SceneObject& Instantiate(const Template& source, Ref<SceneObject> parent) {
    SceneObject& object = BuildAsleep(source);
    SceneGraph::Current().Release(object, parent, {});
    return object;
}

SceneObject& Instantiate(const Template& source, Vec3 position, Quat rotation, Ref<SceneObject> parent) {
    SceneObject& object = BuildAsleep(source);
    // The callback runs once the parent is set and before waking, so the world pose is converted
    // against the right parent.
    SceneGraph::Current().Release(object, parent, [&] {
        object.SetPosition(position);
        object.SetRotation(rotation);
    });
    return object;
}

void json::Codec<Template>::Write(Json& out, const Template& value) {
    json::Write(out, value.Name());
}

void json::Codec<Template>::Read(const Json& in, Template& value) {
    std::string name;
    json::Read(in, name);
    // An unchanged name keeps the value along with any builder it carries; a new name replaces it
    // with a template that relies on the registry.
    if (name != value.Name()) value = Template(std::move(name));
}

}  // namespace engine
