/*
 * Creates the in-game debugger and the interface it drives, then fills in its references. Two
 * canvases hang from the debugger's object: an overlay for the quick button and the frame counter,
 * and one for the larger panels. The button, counter, inspector and options panel all start
 * hidden, and the debugger keeps references through which they can be shown. AddDebugTools sets
 * all of this up in one pass from the scene's parts.
 */
#include "app/debug/DebugTools.h"

#include "app/debug/SdkConsole.h"
#include "app/scenes/SortOrder.h"
#include "app/widgets/Widgets.h"
#include "engine/ui/Canvas.h"
#include "framework/utils/FPSCounter.h"
#include "tools/debug/Debugger.h"
#include "tools/debug/GizmoView.h"
#include "tools/debug/ScreenshotCapture.h"

namespace app {
namespace {

// The insets run left, top, right, bottom, so the wide one keeps the bottom 170 free, as the
// console sheets do.
constexpr ui::Insets kOptionsMargins{24, 24, 24, 170};
/// The inspector leaves the upper part of the screen free, so that an edit can be watched.
constexpr ui::Insets kInspectorMargins{24, 620, 24, 24};

// The canvas is a child of the debugger's object, so it lives and goes with it.
SceneObject& AddCanvas(Debugger& debugger, std::string name, int sortOrder) {
    return ui::MakeCanvas(debugger.Object().AddChild(std::move(name)), sortOrder).Object();
}

SceneObject& AddQuickOpenButton(ui::Node overlay, Debugger& debugger) {
    const ui::Place place = ui::At(ui::Anchor::kLeft, {86, -440}, {120, 84});
    const ButtonParts button = AddButton(overlay, "quickOpenButton", {.tone = Tone::Purple, .label = "DEV"}, place);
    // OnClick hands the button's parts back, so the handler is attached and the object hidden in
    // one expression.
    return Hidden(button.OnClick(debugger, &Debugger::OpenDebugPanel).button->Object());
}

SceneObject& AddFpsCounter(ui::Node overlay) {
    ui::Text& text = AddLabel(overlay, "fpsCounter", "FPS", 40, ui::At(ui::Anchor::kLeft, {150, -520}, {230, 60}));
    text.align = ui::Anchor::kLeft;
    // The counter sits on the same object as the text it writes to, so hiding that object hides
    // both.
    text.Object().AddComponent<Norviks::Runtime::Utils::FPSCounter>().fpsText = text;
    return Hidden(text.Object());
}

// Only the inspector is hidden and returned. The GizmoView stays active beside it and holds a
// reference to it.
SceneObject& AddInspector(ui::Node panels) {
    auto& gizmos = ui::Add<GizmoView>(panels, "GizmoView");
    gizmos.sphereSprite = theme::Chrome("WireSphere");
    gizmos.inspector = ui::Add<RuntimeInspector>(panels, "RuntimeInspector", ui::Fill(kInspectorMargins));
    return Hidden(gizmos.inspector->Object());
}

}  // namespace

void AddDebugTools(const GameSceneParts& parts) {
    // Registers the SDK console before the debugger exists, so its templates are in place by the
    // time a panel can be opened.
    RegisterSdkConsole();
    auto& debugger = SceneObject::Create("Debugger").AddComponent<Debugger>();
    debugger.Object().AddComponent<ScreenshotCapture>();
    // The debugger takes the scene's menu, so the menu manager must have its menuUI set before
    // this runs.
    debugger.menuUI = parts.menuManager.menuUI.As<UI::MenuUI>();

    SceneObject& overlay = AddCanvas(debugger, "Overlay", SortOrder::kDebugOverlay);
    debugger.quickOpenButton = AddQuickOpenButton(overlay, debugger);
    debugger.fpsCounter = AddFpsCounter(overlay);

    SceneObject& panels = AddCanvas(debugger, "Panels", SortOrder::kDeveloperPanels);
    debugger.runtimeHierarchyAndInspector = AddInspector(panels);
    debugger.optionsPanel = Hidden(ui::Add<DebugOptionsPanel>(panels, "DebugOptionsPanel", ui::Fill(kOptionsMargins)));
}

}  // namespace app
