/*
 * Paints a rectangle with a render texture, a plain colour or a sprite, in that order of
 * preference. Paint settles the area and the brush, then PaintWhole draws one patch or PaintSliced
 * draws nine, each cut back to the part that Filled leaves. A named sprite whose art is not found
 * draws nothing.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>

#include "engine/render/RenderTexture.h"
#include "engine/ui/draw/Painter.h"
#include "engine/ui/draw/SpriteArt.h"

namespace engine::ui {
namespace {

// Upside down on purpose: the bottom of the area pairs with v = 1 and the top with v = 0.
constexpr Bounds2 kWholeTexture{{0, 1}, {1, 0}};

Bounds2 Fitted(const Bounds2& area, Vec2 proportions) {
    const Vec2 scales = area.Size() / proportions;
    // An area of 200 by 100 with proportions 50 by 50 gives scales 4 and 2. The smaller yields a
    // centred box of 100 by 100.
    const Vec2 half = proportions * std::min(scales.x, scales.y) * 0.5f;
    return {area.Center() - half, area.Center() + half};
}

/// The outer and inner corners of a nine-slice grid.
std::array<Vec2, 4> Grid(const Bounds2& box, Vec2 nearBorder, Vec2 farBorder) {
    return {box.min, box.min + nearBorder, box.max - farBorder, box.max};
}

}  // namespace

void Image::Paint(Painter& painter) {
    Bounds2 area = Rect().LocalBounds();
    if (fillAmount <= 0 || area.Size().x <= 0 || area.Size().y <= 0) return;
    if (spansWindow) area = painter.SpanWindow(area);

    Brush brush{.color = color};
    // The gradient's ends are taken before a sprite is fitted, so it runs over the whole rectangle
    // even where the picture is smaller.
    if (bottomColor) brush.gradient = {bottomColor->WithAlpha(bottomColor->a * color.a), area.min.y, area.max.y};

    if (texture) {
        brush.texture = texture->Picture().get();
        PaintWhole(painter, area, kWholeTexture, brush);
    } else if (!sprite) {
        brush.isPlain = true;
        PaintWhole(painter, area, {}, brush);
    } else if (const SpriteArt* art = SpriteArt::Find(sprite); art && art->IsSliced()) {
        PaintSliced(painter, area, *art, brush);
    } else if (art) {
        if (keepsProportions) area = Fitted(area, art->size);
        const Vec2 scales = area.Size() / art->size;
        PaintWhole(painter, area, painter.Picture(*art, std::max(scales.x, scales.y)), brush);
    }
}

void Image::PaintWhole(Painter& painter, const Bounds2& area, const Bounds2& region, const Brush& brush) const {
    if (fillMethod == FillMethod::Clockwise && fillAmount < 1) {
        painter.Sector({area, region}, fillAmount, brush);
    } else {
        // A clockwise image at full amount also comes here, and Filled leaves its area whole.
        painter.Quad(Patch{area, region}.CutTo(Filled(area)), brush);
    }
}

void Image::PaintSliced(Painter& painter, Bounds2 area, const SpriteArt& art, const Brush& brush) const {
    const Vec2 borders = art.nearBorder + art.farBorder;
    // Without top and bottom borders the height sets the scale and borderScale is ignored: art 30
    // high in an area 60 high gets 2.
    const float scale = borders.y == 0 ? area.Size().y / art.size.y : borderScale;
    const Bounds2 region = painter.Picture(art, scale);

    const Bounds2 shown = Filled(area);
    // Shortening the area before the grid is laid moves the right border inward, so the cut below
    // takes nothing off it. The other methods keep the full grid and lose cells to the cut.
    if (fillMethod == FillMethod::FromLeft) area = shown;

    // Borders that have no room are squeezed.
    const Vec2 squeezed = glm::min(Vec2(scale), area.Size() / glm::max(borders, Vec2(1)));
    const Vec2 regionPerUnit = region.Size() / art.size;
    // Side borders of 20 each at scale 1 in a width of 30 are squeezed to 0.75, so each takes 15
    // and the middle vanishes. The uvs below are not squeezed, so the whole border is still
    // pictured.
    const auto points = Grid(area, art.nearBorder * squeezed, art.farBorder * squeezed);
    const auto uvs = Grid(region, art.nearBorder * regionPerUnit, art.farBorder * regionPerUnit);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& grid) {
                return Bounds2{{grid[column].x, grid[row].y}, {grid[column + 1].x, grid[row + 1].y}};
            };
            painter.Quad(Patch{cell(points), cell(uvs)}.CutTo(shown), brush);
        }
    }
}

Bounds2 Image::Filled(const Bounds2& area) const {
    // Amounts above 1 count as 1. At 0.25 a width of 200 misses 150, so filling from the left
    // keeps the first 50.
    const Vec2 missing = area.Size() * (1 - std::min(fillAmount, 1.0f));
    switch (fillMethod) {
        case FillMethod::FromLeft: return {area.min, {area.max.x - missing.x, area.max.y}};
        case FillMethod::FromBottom: return {area.min, {area.max.x, area.max.y - missing.y}};
        case FillMethod::FromTop: return {{area.min.x, area.min.y + missing.y}, area.max};
        default: return area;
    }
}

void Image::Fields(FieldTable& table) {
    Graphic::Fields(table);
    table.AddOptional("sprite", sprite);
    ENGINE_FIELDS(table, fillAmount);
}

}  // namespace engine::ui
