/*
 * Changes pixels in place, by flipping rows or converting alpha, and makes a copy with a border
 * for which the source needs at least one pixel.
 */
#include "engine/image/Bitmap.h"

#include <algorithm>

namespace engine {

Bitmap::Bitmap(Vec2i size, Pixel fill) : _size(size), _pixels(static_cast<std::size_t>(size.x) * size.y, fill) {}

void Bitmap::FlipVertically() {
    // The rows swap in pairs from the outside in; with an odd height the middle one stays.
    for (int top = 0, bottom = _size.y - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(&At(0, top), &At(0, top) + _size.x, &At(0, bottom));
}

void Bitmap::Premultiply() {
    for (Pixel& pixel : _pixels) {
        // Adding 127 rounds to the nearest: 200 at alpha 127 gives 100, where plain division gives
        // 99.
        const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
}

void Bitmap::Unpremultiply() {
    for (Pixel& pixel : _pixels) {
        const auto restored = [&](int channel) {
            // The divisor of at least 1 covers alpha 0, and the cap covers channels above their
            // alpha: 100 at alpha 50 would give 510.
            return static_cast<std::uint8_t>(std::min(channel * 255 / std::max<int>(pixel.a, 1), 255));
        };
        pixel = {restored(pixel.r), restored(pixel.g), restored(pixel.b), pixel.a};
    }
}

Bitmap Bitmap::WithRepeatedEdge() const {
    Bitmap padded(_size + 2);
    for (int y = 0; y < padded.Height(); ++y)
        for (int x = 0; x < padded.Width(); ++x)
            padded.At(x, y) = At(std::clamp(x - 1, 0, _size.x - 1), std::clamp(y - 1, 0, _size.y - 1));
    return padded;
}

}  // namespace engine
