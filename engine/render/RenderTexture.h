#pragma once

#include <memory>

#include "engine/render/Properties.h"
#include "engine/render/gpu/Surface.h"

namespace engine::render {

/// A picture that a camera or a pass draws and that others then sample. Its colours are premultiplied by alpha.
class RenderTexture {
public:
    explicit RenderTexture(Vec2i size, PixelFormat format = PixelFormat::Rgba) : _size(size), _format(format) {}

    Vec2i Size() const { return _size; }

    /// Releases the picture if the size changes.
    void Resize(Vec2i size);

    /// The picture is also created whenever it is needed.
    void Create();
    void Release();
    bool IsCreated() const { return _picture != nullptr; }

    /// A release makes this a different texture, so ask again for each frame.
    const TexturePtr& Picture();

    Device::Target AsTarget();

    /// Needs the context.
    Bitmap ReadPixels();

private:
    Vec2i _size;
    PixelFormat _format;
    TexturePtr _picture;
    std::unique_ptr<Surface> _surface;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

}  // namespace engine::render
