/*
 * Builds the toast canvas, a hidden pill with a message and a zoom, and returns its manager.
 */
#include "app/scenes/Toast.h"

#include "app/scenes/SortOrder.h"
#include "app/widgets/Widgets.h"

namespace app {

UI::ToastManager& AddToastManager() {
    ui::Canvas& canvas = ui::CreateCanvas("ToastManager", SortOrder::kToast);
    ui::Image& toast = AddImage(canvas, "toast", theme::Chrome("Pill"), ui::At({0, 300}, {880, 140}));
    // Seven units of the outer pill stay visible as a rim.
    AddImage(toast, "Face", theme::Chrome("Pill"), ui::Inset(7), theme::kNavy);
    AddLabel(toast, "message", "", 58, ui::Fill({50, 10, 50, 10}));

    Norviks::Runtime::UI::UIZoom& zoom = PopIn(toast);
    zoom.duration = 0.3f;
    zoom.closeDuration = 0.2f;

    auto& manager = canvas.Object().AddComponent<UI::ToastManager>();
    // The manager sits on the canvas, so hiding the toast does not switch it off too.
    manager.toast = Hidden(toast).Object();
    return manager;
}

}  // namespace app
