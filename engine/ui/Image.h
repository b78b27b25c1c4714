#pragma once

#include <memory>
#include <optional>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine::render {
class RenderTexture;
}

namespace engine::ui {

struct Brush;
struct SpriteArt;

/// Shows a sprite or a render texture times `color`, or with neither a plain colour.
class Image final : public Graphic {
public:
    /// How the image is cut back when `fillAmount` is below 1. A sliced sprite that fills from the left gets shorter
    /// instead, so it keeps its rounded end.
    enum class FillMethod { FromLeft, FromBottom, FromTop, Clockwise };

    Sprite sprite;
    /// Shown in place of the sprite, stretched over the rectangle.
    std::shared_ptr<render::RenderTexture> texture;

    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::FromLeft;

    /// Fades from `color` at the top to this at the bottom; `color`'s alpha still fades the whole.
    std::optional<Color> bottomColor;
    /// Scales the borders of a sprite that is sliced both ways.
    float borderScale = 1;
    /// For a sprite without slices: fit it into the rectangle, rather than stretch it.
    bool keepsProportions = true;
    /// For backdrops and bars: where the window is wider than the portrait view, reach out to its sides.
    bool spansWindow = false;

    void Paint(Painter& painter) override;
    void Fields(FieldTable& table) override;

private:
    void PaintWhole(Painter& painter, const Bounds2& area, const Bounds2& region, const Brush& brush) const;
    void PaintSliced(Painter& painter, Bounds2 area, const SpriteArt& art, const Brush& brush) const;
    Bounds2 Filled(const Bounds2& area) const;
};

}  // namespace engine::ui
