#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/gpu/GlObject.h"
#include "engine/render/gpu/PropertyId.h"

namespace engine::render {

class Texture;

/// One pass of the resource "Shaders/<name>.glsl", compiled when it is first used.
///
/// The file has no version line and holds both stages, under `#ifdef VERTEX` and `#ifdef FRAGMENT`. `PASS` is
/// defined as the pass's number, and a line `#include "Other.glsl"` inserts another file of the folder.
class Shader {
public:
    /// Vertex inputs at these locations receive the material's values of the same names, once for each instance.
    static constexpr int kFirstInstanceSlot = 9;
    static constexpr int kInstanceSlots = 4;

    /// The run's one shader of that name and pass.
    static Shader& Find(std::string_view name, int pass = 0);

    /// For the start of each frame: compiles one shader that has been found but not used yet, so that its first use
    /// does not stall. With none left, it lets the driver free its compiler.
    static void PrepareNext();

    Shader(std::string name, int pass) : _name(std::move(name)), _pass(pass) {}

    const std::string& Name() const { return _name; }
    int Pass() const { return _pass; }

    /// Compiles the shader if that has not been tried yet. One that does not compile is logged once and gives false.
    bool Prepare();

    /// Prepares the shader and makes it the one of the following draws.
    bool Use();

    /// These set a uniform of the shader in use, and ignore a name that it does not have.
    /// A vector gives as many components as the uniform takes.
    void Set(PropertyId id, Vec4 value);
    void Set(PropertyId id, float value) { Set(id, Vec4(value, 0, 0, 0)); }
    void Set(PropertyId id, Vec2 value) { Set(id, Vec4(value, 0, 0)); }
    void Set(PropertyId id, Vec3 value) { Set(id, Vec4(value, 0)); }
    void Set(PropertyId id, Color value) { Set(id, Vec4(value.r, value.g, value.b, value.a)); }
    void Set(PropertyId id, const Mat4& value);
    void Set(PropertyId id, Texture& texture);
    void SetArray(PropertyId id, std::span<const Vec4> values);

    struct Uniform {
        PropertyId id;
        int location;
        std::uint32_t type;
        int textureUnit;  ///< -1 unless it is a sampler
    };
    const std::vector<Uniform>& Uniforms() const { return _uniforms; }

    struct InstanceInput {
        PropertyId id;
        int slot;
    };
    const std::vector<InstanceInput>& InstanceInputs() const { return _instanceInputs; }

    /// -1 for a name that is not an instance's input.
    int InstanceSlot(PropertyId id) const;

private:
    void Link();
    void ListUniforms();
    void ListInstanceInputs();
    const Uniform* FindUniform(PropertyId id) const;

    std::string _name;
    int _pass;
    bool _isUsable = false;
    std::vector<Uniform> _uniforms;
    std::vector<InstanceInput> _instanceInputs;
    GlObject _program{GlObject::Kind::Program};
};

}  // namespace engine::render
