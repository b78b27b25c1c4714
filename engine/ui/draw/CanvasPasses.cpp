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
/// While the game starts up, when a slower frame goes unnoticed.
constexpr double kPrepareGlyphsUntil = 5;

/// About what a session's pictures need: 1024 rows on a window 540 wide, and more with the square of the density.
Vec2i AtlasSizeForTheWindow() {
    const float density = CanvasSpace::PixelsPerUnit();
    if (density > 1.2f) return {kLargestAtlasSide, kLargestAtlasSide / 2};
    return {kAtlasWidth, density > 0.7f ? kAtlasWidth : kAtlasWidth / 2};
}

/// The loading screen and a level with its popups need half of that, and the home screen all of it, so a player who
/// is still in the first levels never pays for the home screen's pictures.
Vec2i FirstAtlasSize() {
    Vec2i size = AtlasSizeForTheWindow();
    (size.x > size.y ? size.x : size.y) /= 2;
    return size;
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
    }

    /// A full atlas is first emptied of what earlier screens left in it, and grows only if that is not enough.
    void Draw(const Painter::Target& target, const auto& paint) {
        const auto fits = [&] {
            _painter.Begin(target);
            paint();
            return !_atlas.IsFull();
        };
        _atlas.SetRoomForPictures(AtlasSizeForTheWindow());
        for (Vec2i size = glm::max(_atlas.Texture().Size(), FirstAtlasSize()); !fits();) {
            if (size.x > kLargestAtlasSide) break;
            _atlas.Reset(size);
            (size.y < size.x ? size.y : size.x) *= 2;
        }
        _painter.Draw();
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

    Atlas _atlas{FirstAtlasSize(), AtlasSizeForTheWindow()};
    Painter _painter{_atlas};
    Visitor _paintObject = [this](SceneObject& object, const Inherited& state) { PaintObject(object, state); };
};

}  // namespace

void InstallCanvasPasses() {
    static PerRun<CanvasPasses> passes;
    *passes;
}

}  // namespace engine::ui
