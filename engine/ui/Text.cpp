/*
 * Lays out text and paints its glyphs in three passes, from the drop to the face. Two layouts are
 * cached, one fitted to the rectangle for painting and one at full size for measuring, and Refresh
 * remakes either when the content or its inputs have changed. The letter pop scales glyphs only
 * while painting, so it never touches the layouts.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/draw/Painter.h"

namespace engine::ui {
namespace {

constexpr float kLetterPopSeconds = 0.3f;
constexpr float kLetterOvershoot = 2.6f;
constexpr Vec2 kMiddleOfALetter{0.3f, 0.35f};  // in ems from the pen

}  // namespace

void Text::SetText(std::string_view content) {
    // Comes before the early return, so setting the same text again replays the pop but keeps the
    // layouts.
    _shownAt = Time::Now();
    if (_content == content) return;
    _content = content;
    _fitted.isStale = _preferred.isStale = true;
}

void Text::OnEnable() {
    _shownAt = Time::Now();
}

const text::TextLayout& Text::Layout() {
    const Vec2 box = glm::max(Rect().Size() - 2.0f * Margin(), 0.0f);
    return Refresh(_fitted, {.box = box, .align = align, .wrap = wraps, .shrinkToFit = shrinksToFit});
}

Vec2 Text::PreferredSize() {
    const Vec2 box(wraps ? Rect().Width() - 2 * Margin().x : 0, 0);
    return Refresh(_preferred, {.box = box, .wrap = wraps, .shrinkToFit = false}).size + 2.0f * Margin();
}

const text::TextLayout& Text::Refresh(Cached& cached, const text::LayoutOptions& options) const {
    // The style fields are public and change without notice, so they are compared here; only the
    // content marks a layout stale.
    if (cached.isStale || cached.options != options || cached.fontSize != fontSize || cached.isRich != isRich) {
        const auto runs = isRich ? text::ParseRichText(_content, fontSize) : std::vector{text::Run{_content, fontSize}};
        cached = {text::LayOut(runs, options), options, fontSize, isRich, false};
    }
    return cached.layout;
}

void Text::Paint(Painter& painter) {
    // All outlines go first, so that none covers a neighbouring letter.
    for (const Layer layer : {Layer::Drop, Layer::Outline, Layer::Face}) PaintLayer(painter, layer);
}

void Text::PaintLayer(Painter& painter, Layer layer) {
    const Vec2 origin = Rect().LocalBounds().min + Margin();
    int index = 0;
    // The index starts again in each pass, so a letter has the same delay in all three.
    for (const text::PlacedGlyph& glyph : Layout().glyphs) {
        const Outline& line = glyph.color && accentOutline ? *accentOutline : outline;
        const float size = glyph.size * LetterScale(index++);
        // Shifts the pen so that the letter grows about its middle: a glyph of 40 shown at 20
        // moves by 6 across and 7 up.
        const Vec2 pen = origin + glyph.pen + kMiddleOfALetter * (glyph.size - size);
        const Color fade = kWhite.WithAlpha(color.a);

        if (layer == Layer::Face) {
            // A tag's colour takes only the alpha of the text's own colour, which already holds it
            // for untagged letters.
            painter.Glyph(glyph.id, pen, size, 0, glyph.color ? *glyph.color * fade : color);
        } else if (layer == Layer::Outline && line.width > 0) {
            painter.Glyph(glyph.id, pen, size, line.width, line.color * fade);
        } else if (layer == Layer::Drop && line.drop > 0) {
            painter.Glyph(glyph.id, pen - Vec2(0, line.drop * size), size, line.width, line.color * fade);
        }
    }
}

float Text::LetterScale(int index) const {
    if (letterDelay <= 0) return 1;
    // Subtracts the times as doubles before narrowing, so a long run costs no precision. With a
    // delay of 0.1, letter 3 starts after 0.3 seconds.
    const float age = static_cast<float>(Time::Now() - _shownAt) - static_cast<float>(index) * letterDelay;
    const float left = 1 - std::clamp(age / kLetterPopSeconds, 0.0f, 1.0f);
    // Before its start a letter has 1 left and scale 0. Halfway, 0.5 left gives 1 + 0.25 * (2.6 -
    // 1.8) = 1.2, an overshoot that settles at 1.
    return 1 + left * left * (kLetterOvershoot - (kLetterOvershoot + 1) * left);
}

void Text::Fields(FieldTable& table) {
    Graphic::Fields(table);
    table.AddComputed("text", _content);
    ENGINE_FIELDS(table, fontSize);
}

}  // namespace engine::ui
