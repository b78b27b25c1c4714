/*
 * Puts a framebuffer behind an off-screen surface and describes it as a target for drawing. The GL
 * objects are made on the first `AsTarget`, so constructing a surface makes no GL call here.
 * Colour goes into the texture if there is one and otherwise into a renderbuffer; depth uses a
 * renderbuffer in both cases.
 */
#include "engine/render/gpu/Surface.h"

#include <algorithm>
#include <stdexcept>

#include <GLES3/gl3.h>

namespace engine::render {

Surface::Surface(Vec2i size, int samples) : _size(size), _samples(samples) {
    if (samples <= 1) _texture = std::make_shared<Texture>(size, PixelFormat::Rgba);
}

Texture& Surface::Picture() const {
    if (!_texture) throw std::logic_error("A surface with several samples has no texture.");
    return *_texture;
}

Device::Target Surface::AsTarget() {
    if (!_framebuffer.Exists()) Create();
    return {.framebuffer = _framebuffer.Name(), .size = _size, .isTopRowFirst = true, .viewport = {{0, 0}, _size}};
}

void Surface::Create() {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    if (_texture) {
        // Binding gives a new texture its storage, without which the attachment would be
        // incomplete.
        _texture->Bind(0);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture->_object.Name(), 0);
    } else {
        AttachStorage(_color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    }
    if (_hasDepth) AttachStorage(_depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

void Surface::AttachStorage(GlObject& storage, std::uint32_t format, std::uint32_t attachment) const {
    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    glBindRenderbuffer(GL_RENDERBUFFER, storage.Name());
    // Zero means ordinary storage with one sample. Asking for 8 where the device allows 4 gives 4,
    // for colour and depth alike, since their counts must match.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples > 1 ? std::min(_samples, mostSamples) : 0, format,
                                     _size.x, _size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage.Name());
}

}  // namespace engine::render
