#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Properties.h"
#include "engine/render/gpu/DrawState.h"
#include "engine/render/gpu/Shader.h"

namespace engine::render {

class Material;
using MaterialPtr = std::shared_ptr<Material>;

/// A shader, how its pixels are combined, and its named values.
///
/// A value that the shader takes as a vertex input rather than as a uniform travels with each instance, so materials
/// that differ only in such values still share one draw. See "Shaders/Instance.glsl".
class Material : public Properties {
public:
    static constexpr int kOpaqueQueue = 2000;
    static constexpr int kOpaqueQueueEnd = 2500;
    static constexpr int kTransparentQueue = 3000;

    static MaterialPtr Opaque(std::string_view shader);
    static MaterialPtr Transparent(std::string_view shader, Blend blend = Blend::Alpha);

    /// The values that every shader sees unless its material has its own.
    static Properties& Globals();

    explicit Material(std::string_view shader) : _shader(&Shader::Find(shader)) {}

    MaterialPtr Clone() const { return std::make_shared<Material>(*this); }

    Shader& ShaderPass(int pass) const { return pass == 0 ? *_shader : Shader::Find(_shader->Name(), pass); }

    /// The main colour is the value "_Color".
    Color MainColor() const { return GetColor("_Color"); }
    void SetMainColor(Color color) { SetColor("_Color", color); }

    DrawState state{.depth = Depth::TestAndWrite, .cullBackFaces = true};

    /// Lower queues are drawn first.
    int queue = kOpaqueQueue;

    /// Draws from far to near within the queue. Surfaces that never cover one another make fewer draws without it.
    bool sortsByDistance = false;

private:
    Shader* _shader;  // shaders last the whole run
};

}  // namespace engine::render
