#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/gpu/Device.h"
#include "engine/render/gpu/GlObject.h"
#include "engine/render/gpu/Texture.h"

namespace engine::render {

/// Something off screen to draw into: a texture, or samples that are averaged into another target afterwards.
class Surface {
public:
    /// Draws straight into `texture`.
    Surface(std::shared_ptr<Texture> texture, bool hasDepth)
        : _size(texture->Size()), _hasDepth(hasDepth), _texture(std::move(texture)) {}

    /// Keeps up to `samples` colours and depths for each pixel, as many as the device allows. With one, it draws into
    /// a texture of its own.
    Surface(Vec2i size, int samples);

    /// Throws for a surface with several samples.
    Texture& Picture() const;

    Vec2i Size() const { return _size; }
    int Samples() const { return _samples; }

    /// The whole surface as a target. This may change the framebuffer in use, so set a target afterwards.
    Device::Target AsTarget();

private:
    void Create();
    void AttachStorage(GlObject& storage, std::uint32_t format, std::uint32_t attachment) const;

    Vec2i _size;
    int _samples = 1;
    bool _hasDepth = true;
    std::shared_ptr<Texture> _texture;
    GlObject _framebuffer{GlObject::Kind::Framebuffer};
    GlObject _color{GlObject::Kind::Renderbuffer};
    GlObject _depth{GlObject::Kind::Renderbuffer};
};

}  // namespace engine::render
