/*
 * Shifts a scroll view's content in one step so that an item lands in the middle of the frame.
 */
#include "framework/ui/widgets/ScrollToCenter.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace Norviks::Runtime::UI {

void ScrollToCenter::CenterOn(const ui::Rect& target) {
    // Layout comes first, because the sizes and centres read below depend on it.
    for (const Ref<ui::Canvas>& canvas : ui::Canvas::All(ui::Canvas::Space::Screen))
        ui::LayoutGroup::RebuildAll(canvas->Object());

    ui::Rect& content = *scrollRect->content;
    const ui::Rect& frame = scrollRect->Frame();
    const Vec2 offCenter =
        content.Object().ToLocal(target.WorldCenter()) - content.Object().ToLocal(frame.WorldCenter());
    const Vec2 travel = content.Size() - frame.Size();

    Vec2 position = content.AnchoredPosition();
    const auto scroll = [&](int axis) {
        position[axis] -= offCenter[axis];
        // Content 1000 wide in a frame of 400 stays between -600 and 0. Content no larger than the
        // frame is not clamped.
        if (travel[axis] > 0) position[axis] = std::clamp(position[axis], -travel[axis], 0.0f);
    };
    if (scrollRect->horizontal) scroll(0);
    if (scrollRect->vertical) scroll(1);
    content.SetAnchoredPosition(position);
}

}  // namespace Norviks::Runtime::UI
