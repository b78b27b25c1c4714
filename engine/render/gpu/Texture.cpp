#include "engine/render/gpu/Texture.h"

#include <bit>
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
    // A new screen adds megabytes to an atlas in one frame, which need not pile up once there is somewhere to put them.
    if (_object.Exists()) Bind(0);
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
    const auto longestSide = static_cast<unsigned>(std::max(_size.x, _size.y));
    const auto levels = static_cast<GLsizei>(_sampling.mipmaps ? std::bit_width(longestSide) : 1);
    glTexStorage2D(GL_TEXTURE_2D, levels, _format == PixelFormat::Rgba ? GL_RGBA8 : GL_R8, _size.x, _size.y);

    // New storage holds anything, and the gaps of an atlas are sampled at the edges of its pictures.
    if (_patches.empty() || _patches.front().size != _size) FillWithZeros();

    const GLint filter = _sampling.smooth ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = _sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, _sampling.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void Texture::FillWithZeros() {
    // A few rows at a time, since a second copy of a large atlas would be the peak of the game's memory.
    constexpr int kRows = 16;
    const std::vector<std::uint8_t> zeros(ByteCount({_size.x, kRows}));
    for (int row = 0; row < _size.y; row += kRows) Upload({0, row}, {_size.x, std::min(kRows, _size.y - row)}, zeros);
}

void Texture::Upload(Vec2i origin, Vec2i size, std::span<const std::uint8_t> pixels) const {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, origin.x, origin.y, size.x, size.y, Channels(_format), GL_UNSIGNED_BYTE,
                    pixels.data());
}

void Texture::UploadPatches() {
    for (const auto& [origin, size, pixels] : _patches) Upload(origin, size, pixels);
    _patches.clear();
    if (_sampling.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace engine::render
