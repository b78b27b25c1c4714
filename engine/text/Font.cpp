/*
 * Turns text into glyph ids and positions with HarfBuzz, and glyph ids into distance fields with
 * FreeType. Both open the same file, so an id from Shape can go straight to Field. Lengths leave
 * in ems: font units are divided by the units per em, pixels by the fixed pixel size. Field keeps
 * what MakeField renders, and PrepareNextCommonGlyph fills the same map ahead of use. Shape reuses
 * one buffer and MakeField one glyph slot, so each copies its result out before the next call
 * overwrites it.
 */
#include "engine/text/Font.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftmodapi.h>
#include <hb-ot.h>
#include <hb.h>

#include "engine/core/PerRun.h"
#include "engine/text/FontFile.h"

namespace engine::text {
namespace {

constexpr int kFieldPixelsPerEm = 56;
// A quarter of 56 is exactly 14. The cast truncates, so values without a whole product would make
// the field reach less far than `kSpread` says.
constexpr int kSpreadPixels = static_cast<int>(Font::kSpread * kFieldPixelsPerEm);

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};

template <class T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

void Check(FT_Error error, std::string_view job) {
    if (error) throw std::runtime_error(fmt::format("Cannot {} of {} (error {})", job, kFontFile, error));
}

}  // namespace

Bitmap GlyphField::ToBitmap() const {
    Bitmap bitmap(size);
    std::ranges::transform(distances, bitmap.Pixels().begin(),
                           [](std::uint8_t distance) { return Pixel{distance, distance, distance, distance}; });
    return bitmap;
}

struct Font::Libraries {
    Handle<FT_LibraryRec_, FT_Done_FreeType> rasteriser;
    FT_Face face = nullptr;  // freed with the rasteriser
    Handle<hb_font_t, hb_font_destroy> shaper;
    Handle<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};

    // HarfBuzz scales a new font to its face's units per em, so with 1000 of them an advance of
    // 500 becomes 0.5.
    float ToEms(hb_position_t units) const { return static_cast<float>(units) / face->units_per_EM; }
};

Font& Font::Instance() {
    static PerRun<Font> font;
    return *font;
}

Font::Font() : _libraries(std::make_unique<Libraries>()) {
    FT_Library rasteriser = nullptr;
    Check(FT_Init_FreeType(&rasteriser), "start the rasteriser");
    _libraries->rasteriser.reset(rasteriser);
    // This module makes fields from bitmaps, as MakeField does; the outline renderer has a spread
    // setting of its own.
    Check(FT_Property_Set(rasteriser, "bsdf", "spread", &kSpreadPixels), "set the spread");
    Check(FT_New_Face(rasteriser, kFontFile, 0, &_libraries->face), "open the typeface");
    Check(FT_Set_Pixel_Sizes(_libraries->face, 0, kFieldPixelsPerEm), "set the size");

    const Handle<hb_blob_t, hb_blob_destroy> file(hb_blob_create_from_file(kFontFile));
    const Handle<hb_face_t, hb_face_destroy> face(hb_face_create(file.get(), 0));
    // The font keeps a reference to the face, and the face to the file, so both local handles may
    // go at the end of the constructor.
    _libraries->shaper.reset(hb_font_create(face.get()));

    hb_position_t capHeight = 0;
    hb_ot_metrics_get_position_with_fallback(_libraries->shaper.get(), HB_OT_METRICS_TAG_CAP_HEIGHT, &capHeight);
    _capHeight = _libraries->ToEms(capHeight);
}

Font::~Font() = default;

std::vector<ShapedGlyph> Font::Shape(std::string_view run) {
    // Counters and timers must not wobble as their digits change, and a caret needs one glyph per letter.
    static constexpr hb_feature_t kFeatures[] = {
        {HB_TAG('t', 'n', 'u', 'm'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
        {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END}};

    hb_buffer_t* buffer = _libraries->buffer.get();
    // Clearing also resets direction and script, so both are set again for each run.
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf8(buffer, run.data(), static_cast<int>(run.size()), 0, static_cast<int>(run.size()));
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
    hb_shape(_libraries->shaper.get(), buffer, kFeatures, std::size(kFeatures));

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    std::vector<ShapedGlyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, `codepoint` holds a glyph id, and `cluster` the byte offset of the UTF-8
        // input.
        glyphs[i] = {.id = infos[i].codepoint,
                     .byte = infos[i].cluster,
                     .offset = {_libraries->ToEms(positions[i].x_offset), _libraries->ToEms(positions[i].y_offset)},
                     .advance = _libraries->ToEms(positions[i].x_advance)};
    }
    return glyphs;
}

const GlyphField& Font::Field(GlyphId glyph) {
    auto found = _fields.find(glyph);
    // Rehashing leaves references to map elements valid. If MakeField throws, nothing is stored
    // and the next call tries again.
    if (found == _fields.end()) found = _fields.emplace(glyph, MakeField(glyph)).first;
    return found->second;
}

void Font::PrepareNextCommonGlyph() {
    if (_nextCommonCharacter > '~') return;
    Field(Shape({&_nextCommonCharacter, 1}).front().id);
    ++_nextCommonCharacter;
}

GlyphField Font::MakeField(GlyphId glyph) {
    // Going by way of a coverage bitmap is many times faster than measuring distances to the curves.
    Check(FT_Load_Glyph(_libraries->face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING), "draw a glyph");
    FT_GlyphSlot slot = _libraries->face->glyph;
    if (slot->bitmap.width == 0 || slot->bitmap.rows == 0) return {};
    Check(FT_Render_Glyph(slot, FT_RENDER_MODE_SDF), "make a distance field");

    const Vec2i size(slot->bitmap.width, slot->bitmap.rows);
    std::vector<std::uint8_t> distances(static_cast<std::size_t>(size.x) * size.y);
    // FreeType's rows lie `pitch` bytes apart, which may exceed the width, so they are packed one
    // by one.
    for (std::ptrdiff_t y = 0; y < size.y; ++y)
        std::copy_n(slot->bitmap.buffer + y * slot->bitmap.pitch, size.x, distances.begin() + y * size.x);

    // `bitmap_top` counts upward from the baseline to the top row. A 40 pixel letter standing on
    // it has 68 rows with its spread and a top of 54, so its bottom is at -14 pixels, or -0.25 em.
    const Vec2 bottomLeft(slot->bitmap_left, slot->bitmap_top - size.y);
    const Vec2 topRight = bottomLeft + Vec2(size);
    constexpr float kEmsPerPixel = 1.0f / kFieldPixelsPerEm;
    return {size, std::move(distances), {bottomLeft * kEmsPerPixel, topRight * kEmsPerPixel}};
}

}  // namespace engine::text
