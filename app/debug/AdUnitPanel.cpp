/*
 * Builds the developer screen that lists ad units under two headings, interstitial and rewarded,
 * with a button to show each kind. The look comes from the console widgets, while
 * PanelAdMaxDebugger receives the containers, the buttons and a row template through its fields.
 * RegisterAdUnitPanel ties the builder to the panel's template name.
 */
#include "app/debug/AdUnitPanel.h"

#include "app/debug/ConsoleWidgets.h"
#include "app/scenes/SortOrder.h"
#include "engine/ui/Canvas.h"
#include "sdk/ads/debug/AdUnitVisualizer.h"
#include "sdk/ads/debug/PanelAdMaxDebugger.h"

namespace app {
namespace {

using namespace Kivra::Advertisement::Max;
using namespace console;

// Raises the list's end to 320 above the bottom, clear of the show buttons, whose tops are at 236
// + 58 = 294.
constexpr float kFooterHeight = 150;

// Builds one row of the template. The cells' ranges overlap slightly, but AddCell takes 24 off
// both ends of each.
void BuildUnitRow(SceneObject& row) {
    MakeRow(row, 116);
    auto& visualizer = row.AddComponent<AdUnitVisualizer>();
    visualizer.txtId = AddCell(row, "txtId", 0, 0.6f, ui::Anchor::kLeft);
    visualizer.txtState = AddCell(row, "txtState", 0.56f, 0.84f, ui::Anchor::kCenter);
    visualizer.txtRevenue = AddCell(row, "txtRevenue", 0.8f, 1, ui::Anchor::kRight);
}

// Returns the empty stack below the heading, not the heading's parent, so rows added to it stay in
// their own section.
SceneObject& AddUnitList(ui::Node list, std::string name, std::string_view heading) {
    AddHeading(list, "Heading", heading);
    return AddStack(list, std::move(name), 8);
}

// At x of -258 and 258, two buttons 490 wide leave a gap of 26 between them.
ButtonParts AddShowButton(SceneObject& screen, std::string name, std::string_view label, float x) {
    return AddButton(screen, std::move(name), {.tone = Tone::Orange, .label = label},
                     ui::At(ui::Anchor::kBottom, {x, 236}, {490, 116}));
}

void BuildPanel(SceneObject& screen) {
    ui::MakeCanvas(screen, SortOrder::kAdUnitPanel);
    const Sheet sheet = MakeSheet(screen, "Ad Units", "btnClose", kFooterHeight);
    auto& panel = screen.AddComponent<PanelAdMaxDebugger>();
    panel.btnClose = sheet.closeButton;
    // The panel gets a name and a builder here rather than a finished row, so this function adds
    // no rows itself.
    panel.adUnitVisualizerTemplate = {"AdUnitVisualizer", BuildUnitRow};
    panel.interstitialContainer = AddUnitList(sheet.list->content, "interstitialContainer", "Interstitial");
    panel.rewardedContainer = AddUnitList(sheet.list->content, "rewardedContainer", "Rewarded");
    panel.btnShowInterstitial = AddShowButton(screen, "btnShowInterstitial", "Show Interstitial", -258);
    panel.btnShowRewarded = AddShowButton(screen, "btnShowRewarded", "Show Rewarded", 258);
}

}  // namespace

void RegisterAdUnitPanel() {
    Template::Register(PanelAdMaxDebugger::kTemplateName, BuildPanel);
}

}  // namespace app
