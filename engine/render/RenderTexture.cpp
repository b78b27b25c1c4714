/*
 * Makes the texture and the surface over it together on first use, and drops them together.
 */
#include "engine/render/RenderTexture.h"

namespace engine::render {

void RenderTexture::Resize(Vec2i size) {
    // After a size change, nothing new is made until the next call that needs the picture.
    if (size != _size) Release();
    _size = size;
}

void RenderTexture::Create() {
    if (IsCreated()) return;
    _picture = std::make_shared<Texture>(_size, _format);
    _surface = std::make_unique<Surface>(_picture, false);
}

void RenderTexture::Release() {
    _picture.reset();
    _surface.reset();
}

const TexturePtr& RenderTexture::Picture() {
    Create();
    return _picture;
}

Device::Target RenderTexture::AsTarget() {
    Create();
    return _surface->AsTarget();
}

Bitmap RenderTexture::ReadPixels() {
    return Device::ReadPixels(AsTarget());
}

}  // namespace engine::render
