/*
 * Keeps one sorted list of enabled canvases for each space, which a canvas joins when enabled and
 * leaves when disabled. A screen canvas with no canvas above it takes the size of `CanvasSpace`
 * when enabled and again at each `FitAllToScreen`; nested and world canvases keep their own size.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <vector>

#include "engine/core/PerRun.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/draw/CanvasPasses.h"

namespace engine::ui {
namespace {

std::vector<Ref<Canvas>>& Enabled(Canvas::Space space) {
    static PerRun<std::vector<Ref<Canvas>>> onScreen;
    static PerRun<std::vector<Ref<Canvas>>> inWorld;
    return space == Canvas::Space::Screen ? *onScreen : *inWorld;
}

}  // namespace

std::span<const Ref<Canvas>> Canvas::All(Space space) {
    return Enabled(space);
}

void Canvas::FitAllToScreen() {
    for (const Ref<Canvas>& canvas : All(Space::Screen)) canvas->FitToScreen();
}

void Canvas::OnEnable() {
    InstallCanvasPasses();
    std::vector<Ref<Canvas>>& all = Enabled(_space);
    // The upper bound puts a canvas after those of equal order, which keeps the list sorted back
    // to front without a separate sort.
    all.insert(std::ranges::upper_bound(all, _sortOrder, {}, &Canvas::_sortOrder), this);

    const Ref<SceneObject> parent = Object().Parent();
    // The search starts at the parent, so that this canvas does not find itself. The answer is
    // settled here and holds until the canvas is next enabled.
    _isOutermost = !parent || !parent->GetComponentInParent<Canvas>();
    if (_space == Space::Screen) FitToScreen();
}

void Canvas::OnDisable() {
    std::erase(Enabled(_space), Ref(this));
}

void Canvas::FitToScreen() {
    if (_isOutermost) Rect().SetSize(CanvasSpace::Size());
}

Canvas& MakeCanvas(SceneObject& object, int sortOrder) {
    SetPlace(object, Centered(CanvasSpace::Size()));
    return object.AddComponent<Canvas>(sortOrder);
}

Canvas& CreateCanvas(std::string name, int sortOrder) {
    return MakeCanvas(SceneObject::Create(std::move(name)), sortOrder);
}

Canvas& AddWorldCanvas(Node parent, std::string name, Vec2 size) {
    return AddRect(parent, std::move(name), Centered(size)).Object().AddComponent<Canvas>(0, Canvas::Space::World);
}

}  // namespace engine::ui
