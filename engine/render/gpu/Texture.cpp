#include "engine/render/gpu/Texture.h"

#include <stdexcept>

#include <GLES3/gl3.h>

namespace engine::render {
namespace {

GLenum Channels(PixelFormat format) {
    return format == PixelFormat::Rgba ? GL_RGBA : GL_RED;
}

}  // namespace

Texture::Texture(Vec2i size, PixelFormat format, std::span<const std::uint8_t> pixels, Sampling sampling)
    : _size(size), _format(format), _sampling(sampling) {
    if (size.x <= 0 || size.y <= 0) throw std::invalid_argument("A texture needs at least one pixel");
    if (!pixels.empty()) Update({0, 0}, size, pixels);
}

void Texture::Update(Vec2i origin, Vec2i size, std::span<const std::uint8_t> pixels) {
    const bool fits = glm::all(glm::greaterThanEqual(glm::min(origin, size), Vec2i(0))) &&
                      glm::all(glm::lessThanEqual(origin + size, _size));
    if (!fits || pixels.size() != ByteCount(size)) throw std::invalid_argument("The pixels do not fit the texture");
    if (size == _size) _patches.clear();
    _patches.push_back({origin, size, {pixels.begin(), pixels.end()}});
}

void Texture::Bind(int unit) {
    const bool isNew = !_object.Exists();
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, _object.Name());
    if (isNew) Allocate();
    if (!_patches.empty()) UploadPatches();
}

std::size_t Texture::ByteCount(Vec2i size) const {
    return static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * (_format == PixelFormat::Rgba ? 4 : 1);
}

void Texture::Allocate() {
    // New storage holds anything, and the gaps of an atlas are sampled at the edges of its pictures.
    const bool isCovered = !_patches.empty() && _patches.front().size == _size;
    const std::vector<std::uint8_t> zeros(isCovered ? 0 : ByteCount(_size));
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, _format == PixelFormat::Rgba ? GL_RGBA8 : GL_R8, _size.x, _size.y, 0,
                 Channels(_format), GL_UNSIGNED_BYTE, isCovered ? nullptr : zeros.data());

    const GLint filter = _sampling.smooth ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = _sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, _sampling.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void Texture::UploadPatches() {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (const auto& [origin, size, pixels] : _patches) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, origin.x, origin.y, size.x, size.y, Channels(_format), GL_UNSIGNED_BYTE,
                        pixels.data());
    }
    _patches.clear();
    if (_sampling.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace engine::render
