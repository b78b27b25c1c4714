/*
 * Turns SVG text and picture files into `Bitmap`s, and a `Bitmap` into a PNG file, with SDL
 * surfaces in between. Both ways in end in `ToBitmap`, which brings the surface to RGBA bytes and
 * copies them out, so the result does not depend on SDL memory. A `Surface` frees what it holds,
 * also when a later step throws.
 */
#include "engine/image/ImageFiles.h"

#include <memory>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/format.h>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

[[noreturn]] void Fail(std::string_view job) {
    throw std::runtime_error(fmt::format("Cannot {}: {}", job, SDL_GetError()));
}

Surface Own(SDL_Surface* surface, std::string_view job) {
    if (!surface) Fail(job);
    return {surface, &SDL_FreeSurface};
}

int Pitch(const Bitmap& bitmap) {
    return bitmap.Width() * static_cast<int>(sizeof(Pixel));
}

Surface ToRgba(Surface surface) {
    // RGBA32 names the byte order R, G, B, A on any machine, which is the layout of `Pixel`.
    if (surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
    return Own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0), "convert a picture");
}

Bitmap ToBitmap(Surface surface) {
    const Surface rgba = ToRgba(std::move(surface));
    Bitmap bitmap({rgba->w, rgba->h});
    // The formats are equal, so this only copies, but row by row: a surface may pad its rows,
    // while a `Bitmap` of width 3 has exactly 12 bytes in each.
    SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch, SDL_PIXELFORMAT_RGBA32,
                      bitmap.Pixels().data(), Pitch(bitmap));
    return bitmap;
}

}  // namespace

Bitmap RasterizeSvg(std::string_view document, Vec2i size) {
    // The stream reads the text in place, so `document` must stay alive until the drawing is done.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(document.data(), static_cast<int>(document.size())), &SDL_RWclose);
    if (!source) Fail("read an SVG picture");
    // The loader refuses such a text too, but leaks what it has parsed.
    if (!IMG_isSVG(source.get())) throw std::runtime_error("Cannot draw an SVG picture: it has no <svg> element");
    return ToBitmap(Own(IMG_LoadSizedSVG_RW(source.get(), size.x, size.y), "draw an SVG picture"));
}

Bitmap LoadPng(const std::filesystem::path& file) {
    return ToBitmap(Own(IMG_Load(file.c_str()), "read " + file.string()));
}

void SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    const std::string job = "write " + file.string();
    auto* pixels = const_cast<Pixel*>(bitmap.Pixels().data());  // only read, though the surface's type cannot say so
    // The surface borrows the bitmap's pixels, and freeing it leaves them alone.
    const Surface surface = Own(SDL_CreateRGBSurfaceWithFormatFrom(pixels, bitmap.Width(), bitmap.Height(), 32,
                                                                   Pitch(bitmap), SDL_PIXELFORMAT_RGBA32),
                                job);
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) Fail(job);
}

}  // namespace engine
