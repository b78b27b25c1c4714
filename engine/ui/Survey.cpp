#include "engine/ui/Survey.h"

#include <optional>

#include "engine/ui/CanvasSpace.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/controls/InputRouter.h"

namespace engine::ui::Survey {
namespace {

/// Where to try a control along each side, as fractions of it: its centre may be covered while an edge is free.
constexpr float kProbes[] = {0.5f, 0.25f, 0.75f, 0.05f, 0.95f};

bool IsSeen(const Text& text, Inherited state) {
    const Vec2 scale = text.Object().WorldScale();
    if (!text.IsEnabled() || text.Content().empty() || text.color.a <= 0 || scale.x * scale.y == 0) return false;
    const Bounds2 bounds = text.Rect().WorldBounds();
    const Inherited inView{.clip = Bounds2{CanvasSpace::Size() / -2.0f, CanvasSpace::Size() / 2.0f}};
    return state.Shows(bounds) && inView.Shows(bounds);
}

std::optional<Vec2i> FindReachablePoint(const Control& control) {
    const Bounds2 bounds = control.Rect().WorldBounds();
    for (const float y : kProbes) {
        for (const float x : kProbes) {
            const Vec2 point = glm::round(CanvasSpace::ToScreen(bounds.min + bounds.Size() * Vec2(x, y)));
            if (HitTest(point).Get() == &control.Object()) return point;
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<VisibleText> Texts() {
    std::vector<VisibleText> texts;
    WalkScreen([&](const SceneObject& object, const Inherited& state) {
        const Ref<Text> text = object.GetComponent<Text>();
        if (text && IsSeen(*text, state)) texts.push_back({object.Path(), text->Content()});
    });
    return texts;
}

std::vector<ReachableControl> Controls() {
    std::vector<ReachableControl> controls;
    WalkScreen([&](const SceneObject& object, const Inherited& /*state*/) {
        for (const Component& component : object.Components()) {
            const auto* control = dynamic_cast<const Control*>(&component);
            if (!control || !control->TakesTaps() || !control->Responds()) continue;
            if (const auto point = FindReachablePoint(*control)) controls.push_back({object.Path(), *point});
        }
    });
    return controls;
}

}  // namespace engine::ui::Survey
