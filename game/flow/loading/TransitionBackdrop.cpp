/*
 * Paints a grid of blocks around the middle of the area, each sized by its distance from there and
 * by the transition, with a faint chequered pattern on top. SetTransition stores the value that
 * Paint reads later and scales the content by the same growth rule.
 */
#include "game/flow/loading/TransitionBackdrop.h"

#include "engine/ui/draw/Painter.h"
#include "engine/ui/draw/SpriteArt.h"

namespace Corvane::Quarrow::Scripts {
namespace {

constexpr float kCell = 180;
/// A whole block overlaps its neighbours by enough to fill their rounded corners.
constexpr float kWholeBlock = kCell * 1.16f;
/// The share of the transition that one block takes to grow.
constexpr float kGrowthShare = 0.4f;
constexpr float kContentReach = 0.2f;

constexpr float kPatternBlock = kCell * 0.9f;
constexpr float kPatternAlpha = 0.05f;

}  // namespace

void TransitionBackdrop::SetTransition(float transition) {
    _transition = transition;
    content->SetLocalScale(GrowthAt(kContentReach));
}

// Growth is spread over the transition by distance. The middle grows from 0 to 0.4, a corner from
// 0.6 to 1, and the content, at reach 0.2, from 0.12 to 0.52. So nothing shows at 0 and everything
// is whole at 1.
float TransitionBackdrop::GrowthAt(float reach) const {
    const float start = reach * (1 - kGrowthShare);
    return glm::smoothstep(start, start + kGrowthShare, _transition);
}

void TransitionBackdrop::Paint(ui::Painter& painter) {
    static const ui::Sprite kBlock("Art/Loading/Block");
    const ui::SpriteArt* art = ui::SpriteArt::Find(kBlock);
    if (!art) return;
    const Bounds2 area = painter.SpanWindow(Rect().LocalBounds());
    const Bounds2 block = painter.Picture(*art, kWholeBlock / art->size.x);

    // Rounded up so that the blocks reach past the edges: a width of 1000 gives 500 / 180 = 2.8,
    // hence columns -3 to 3.
    const Vec2i last(glm::ceil(area.Size() * 0.5f / kCell));
    const float cornerDistance = glm::length(area.Size()) * 0.5f;
    const auto paintBlocks = [&](float fullSize, const ui::Brush& brush, bool isChequered) {
        for (int y = -last.y; y <= last.y; ++y) {
            for (int x = -last.x; x <= last.x; ++x) {
                if (isChequered && (x + y) % 2 != 0) continue;
                const Vec2 offset = Vec2(x, y) * kCell;
                const Vec2 center = area.Center() + offset;
                // Blocks beyond the corner count as reach 1, or they would not be whole at
                // transition 1.
                const float half = fullSize * 0.5f * GrowthAt(std::min(glm::length(offset) / cornerDistance, 1.0f));
                if (half > 0) painter.Quad({{center - half, center + half}, block}, brush);
            }
        }
    };

    // The gradient spans the whole area and not one block, so the blocks read as one surface.
    const ui::Brush gradient{
        .color = color, .gradient = {{bottomColor, area.min.y, area.max.y}}, .isPlain = _transition >= 1};
    if (_transition >= 1) {
        painter.Quad({area}, gradient);
    } else {
        paintBlocks(kWholeBlock, gradient, false);
    }
    paintBlocks(kPatternBlock, {.color = kWhite.WithAlpha(kPatternAlpha)}, true);
}

void TransitionBackdrop::Fields(FieldTable& table) {
    Graphic::Fields(table);
    ENGINE_FIELDS(table, bottomColor, content);
    table.AddComputed("_Transition", _transition);
}

}  // namespace Corvane::Quarrow::Scripts
