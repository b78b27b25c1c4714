#include "engine/ui/draw/CanvasPasses.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/PerRun.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/draw/Painter.h"

namespace engine::ui {
namespace {

constexpr int kAtlasWidth = 2048;
constexpr int kLargestAtlasSide = 4096;
/// An atlas is made smaller once the regions in use have taken less than a third of the smaller size for a while.
constexpr int kLooseShare = 3;
constexpr int kLooseFramesBeforeShrinking = 30;
/// While the game starts up, when a slower frame goes unnoticed.
constexpr double kPrepareGlyphsUntil = 5;

/// About what a session's pictures need: 1024 rows on a window 540 wide, and more with the square of the density.
Vec2i AtlasSizeForTheWindow() {
    const float density = CanvasSpace::PixelsPerUnit();
    if (density > 1.2f) return {kLargestAtlasSide, kLargestAtlasSide / 2};
    return {kAtlasWidth, density > 0.7f ? kAtlasWidth : kAtlasWidth / 2};
}

/// The least that a screen needs: a quarter of that holds the loading screen or a level, and the home screen takes
/// three quarters. A player who is still in the first levels never pays for the home screen.
Vec2i SmallestAtlasSize() {
    Vec2i size = AtlasSizeForTheWindow();
    for (int halving = 0; halving < 2; ++halving) (size.x > size.y ? size.x : size.y) /= 2;
    return size;
}

int Area(Vec2i size) {
    return size.x * size.y;
}

/// The next size up: the short side, or the width of a square, grows by the short side of the smallest size.
Vec2i Grown(Vec2i size) {
    const Vec2i smallest = SmallestAtlasSize();
    (size.y < size.x ? size.y : size.x) += std::min(smallest.x, smallest.y);
    return size;
}

/// The next size down, or the smallest size.
Vec2i Shrunk(Vec2i size) {
    Vec2i smaller = SmallestAtlasSize();
    for (Vec2i next = Grown(smaller); Area(next) < Area(size); next = Grown(next)) smaller = next;
    return smaller;
}

class CanvasPasses {
public:
    CanvasPasses() {
        using render::PassEvent;
        render::Renderer::AddPass(PassEvent::AfterTransparents, [this](const render::View& view) { DrawWorld(view); });
        render::Renderer::AddPass(PassEvent::Overlay, [this](const render::View& view) { DrawScreen(view); });
    }

private:
    void DrawWorld(const render::View& view) {
        Draw({view.viewProjection, view.size, true}, [&] {
            for (const Ref<Canvas>& canvas : Canvas::All(Canvas::Space::World)) {
                if (Layers::Contains(view.layerMask, canvas->Object().Layer())) Walk(*canvas, _paintObject);
            }
        });
    }

    void DrawScreen(const render::View& view) {
        const float scale = CanvasSpace::PixelsPerUnit();
        const Mat4 centred = glm::translate(view.viewProjection, Vec3(Screen::View().Center(), 0));
        Draw({glm::scale(centred, Vec3(scale, -scale, 0)), view.size}, [&] { WalkScreen(_paintObject); });
        if (Time::RealNow() < kPrepareGlyphsUntil) text::Font::Instance().PrepareNextCommonGlyph();
        ShrinkIfLoose();
    }

    /// A full atlas is first emptied of what earlier screens left in it, and grows only if that is not enough.
    void Draw(const Painter::Target& target, const auto& paint) {
        const auto fits = [&] {
            _painter.Begin(target);
            paint();
            return !_atlas.IsFull();
        };
        _atlas.SetRoomForPictures(AtlasSizeForTheWindow());
        if (fits()) return _painter.Draw();

        // A screen that overflows an atlas just made smaller for it keeps the larger one for as long as it is shown.
        _mayShrink = Time::FrameCount() > _shrunkAt + 1;
        for (Vec2i size = _atlas.Texture().Size(); size.x <= kLargestAtlasSide; size = Grown(size)) {
            _atlas.Reset(size);
            if (fits()) break;
        }
        _painter.Draw();
    }

    /// After a screen that needed a large atlas has gone, the atlas is made smaller again, a step at a time.
    void ShrinkIfLoose() {
        const Vec2i size = _atlas.Texture().Size();
        const Vec2i smaller = Shrunk(size);
        const bool isLoose =
            _mayShrink && Area(smaller) < Area(size) && kLooseShare * _atlas.PixelsInUse() < Area(smaller);
        _looseFrames = isLoose ? _looseFrames + 1 : 0;
        if (_looseFrames < kLooseFramesBeforeShrinking) return;
        _atlas.Reset(smaller);
        _shrunkAt = Time::FrameCount();
        _looseFrames = 0;
    }

    void PaintObject(const SceneObject& object, const Inherited& state) {
        if (state.tint.a <= 0) return;
        for (Component& component : object.Components()) {
            auto* graphic = dynamic_cast<Graphic*>(&component);
            if (!graphic || !graphic->IsEnabled() || graphic->color.a <= 0) continue;
            if (state.clip && !state.Shows(graphic->Rect().WorldBounds())) continue;
            _painter.BeginGraphic(object.LocalToWorld(), state.tint, state.clip);
            graphic->Paint(_painter);
        }
    }

    Atlas _atlas{SmallestAtlasSize(), AtlasSizeForTheWindow()};
    Painter _painter{_atlas};
    bool _mayShrink = true;
    std::int64_t _shrunkAt = -2;
    int _looseFrames = 0;
    Visitor _paintObject = [this](SceneObject& object, const Inherited& state) { PaintObject(object, state); };
};

}  // namespace

void InstallCanvasPasses() {
    static PerRun<CanvasPasses> passes;
    *passes;
}

}  // namespace engine::ui
