#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// One sRGB pixel, laid out as the bytes R, G, B, A.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture in memory, top row first and with no gaps between rows. Alpha is straight until `Premultiply`.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(Vec2i size, Pixel fill = {});

    Vec2i Size() const { return _size; }
    int Width() const { return _size.x; }
    int Height() const { return _size.y; }

    Pixel& At(int x, int y) { return _pixels[Index(x, y)]; }
    Pixel At(int x, int y) const { return _pixels[Index(x, y)]; }
    std::span<Pixel> Pixels() { return _pixels; }
    std::span<const Pixel> Pixels() const { return _pixels; }

    void FlipVertically();
    void Premultiply();
    void Unpremultiply();

    /// A copy that is one pixel larger on every side, where it repeats its edge, so that filtering in an atlas does
    /// not pick up a neighbour.
    Bitmap WithRepeatedEdge() const;

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * _size.x + x; }

    Vec2i _size{0, 0};
    std::vector<Pixel> _pixels;
};

}  // namespace engine
