#pragma once

#include <functional>
#include <string>

#include "engine/scene/SceneObject.h"

namespace engine {

/// A recipe for an object: a function that fills in a new one, which wakes up only when the function has returned.
/// A settings asset names a registered template by its text.
class Template {
public:
    using Builder = std::function<void(SceneObject&)>;

    Template() = default;
    /// The template registered under `name`, now or later.
    explicit Template(std::string name) : _name(std::move(name)) {}
    Template(std::string name, Builder build) : _name(std::move(name)), _build(std::move(build)) {}

    static void Register(std::string name, Builder build);

    /// False when it is empty or names nothing registered.
    explicit operator bool() const { return FindBuilder() != nullptr; }

    /// Also the name that instances get.
    const std::string& Name() const { return _name; }

    /// Fills in `object`, for a builder that extends this template. Throws when there is no such template.
    void Build(SceneObject& object) const;

private:
    const Builder* FindBuilder() const;

    std::string _name;
    Builder _build;
};

/// Makes an instance, with the local pose that the template gave it. Throws when a required field is left unwired.
SceneObject& Instantiate(const Template& source, Ref<SceneObject> parent = {});

/// The same, at a world pose that is in place before the instance wakes up.
SceneObject& Instantiate(const Template& source, Vec3 position, Quat rotation, Ref<SceneObject> parent = {});

template <>
struct json::Codec<Template> {
    static void Write(Json& out, const Template& value);
    static void Read(const Json& in, Template& value);
    static bool IsWired(const Template& value) { return static_cast<bool>(value); }
};

}  // namespace engine
