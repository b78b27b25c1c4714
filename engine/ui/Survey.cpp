/*
 * Lists what is readable and tappable by querying the scene rather than a drawn picture. Texts
 * walks the screen canvases and tests each text against its inherited state and the view. Controls
 * builds one hit map and probes it for a point that really leads to each control. Both also gather
 * what a Source on an object reports for itself.
 */
#include "engine/ui/Survey.h"

#include <algorithm>
#include <optional>

#include "engine/ui/CanvasSpace.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/HitMap.h"

namespace engine::ui::Survey {
namespace {

/// Where to try a control along each side, as fractions of it: its centre may be covered while an edge is free.
constexpr float kProbes[] = {0.5f, 0.25f, 0.75f, 0.05f, 0.95f};

bool IsSeen(const Text& text, const Inherited& state) {
    const Vec2 scale = text.Object().WorldScale();
    if (!text.IsEnabled() || text.Content().empty() || text.color.a <= 0 || scale.x * scale.y == 0) return false;
    const Bounds2 bounds = text.Rect().WorldBounds();
    // A state with nothing but the view as its clip lets Shows do the second test as well. A text
    // partly in view counts as seen.
    const Inherited inView{.clip = Bounds2{CanvasSpace::Size() / -2.0f, CanvasSpace::Size() / 2.0f}};
    return state.Shows(bounds) && inView.Shows(bounds);
}

std::optional<Vec2i> FindReachablePoint(const HitMap& map, const HitMap::Entry& entry) {
    const auto& [control, bounds] = entry;
    // Goes row by row from the middle: on a 200 by 100 control the first tries lie at 100, 50,
    // 150, 10 and 190 across, at height 50.
    for (const float y : kProbes) {
        for (const float x : kProbes) {
            // Rounded before the test, so the point returned is the very one that was tried.
            const Vec2 point = glm::round(CanvasSpace::ToScreen(bounds.min + bounds.Size() * Vec2(x, y)));
            if (map.At(point).Get() == &control->Object()) return point;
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
        if (const Ref<Source> source = object.GetComponent<Source>()) {
            std::ranges::move(source->InnerTexts(), std::back_inserter(texts));
        }
    });
    return texts;
}

std::vector<ReachableControl> Controls() {
    std::vector<ReachableControl> controls;
    const HitMap map;
    for (const HitMap::Entry& entry : map.Entries()) {
        // Asked before the filter below, so a source is heard even when its own control takes no
        // taps.
        if (const Ref<Source> source = entry.control->Object().GetComponent<Source>()) {
            std::ranges::move(source->InnerControls(), std::back_inserter(controls));
        }
        if (!entry.control->TakesTaps() || !entry.control->Responds()) continue;
        if (const auto point = FindReachablePoint(map, entry))
            controls.push_back({entry.control->Object().Path(), *point});
    }
    return controls;
}

}  // namespace engine::ui::Survey
