#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/gpu/GlObject.h"

namespace engine::render {

/// Eight bits a channel.
enum class PixelFormat { Rgba, Red };

struct Sampling {
    bool smooth = true;
    bool repeat = false;
    bool mipmaps = false;
};

/// A picture for shaders to sample, with v = 0 at its first, top row. Pixels wait in memory until the texture is
/// first bound, so it can be made and changed without a context.
class Texture {
public:
    /// `pixels` are tightly packed rows; without any, every channel starts at 0.
    Texture(Vec2i size, PixelFormat format, std::span<const std::uint8_t> pixels = {}, Sampling sampling = {});

    Vec2i Size() const { return _size; }
    PixelFormat Format() const { return _format; }

    /// Replaces a rectangle. Throws when it is not inside the texture or `pixels` does not match it.
    void Update(Vec2i origin, Vec2i size, std::span<const std::uint8_t> pixels);

    void Bind(int unit);

private:
    friend class Surface;

    struct Patch {
        Vec2i origin;
        Vec2i size;
        std::vector<std::uint8_t> pixels;
    };

    std::size_t ByteCount(Vec2i size) const;
    void Allocate();
    void FillWithZeros();
    void Upload(Vec2i origin, Vec2i size, std::span<const std::uint8_t> pixels) const;
    void UploadPatches();

    Vec2i _size;
    PixelFormat _format;
    Sampling _sampling;
    std::vector<Patch> _patches;
    GlObject _object{GlObject::Kind::Texture};
};

}  // namespace engine::render
