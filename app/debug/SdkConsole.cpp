/*
 * Builds the SDK's debug console in code and registers it under the template name that
 * CanvasSdkDebugger gives. The builders fall into two layers: BuildConsole and AddDialog make the
 * lasting frame, while the row, button and box builders are handed over as named templates from
 * which the entries are made. Every builder stores the parts it makes in the fields of an SDK
 * component, so the SDK fills in the texts and this code decides only places and looks. The
 * entries come from the type catalogue, where RegisterSdkConsole declares them.
 */
#include "app/debug/SdkConsole.h"

#include "app/debug/AdUnitPanel.h"
#include "app/debug/ConsoleWidgets.h"
#include "app/scenes/SortOrder.h"
#include "engine/ui/Canvas.h"
#include "sdk/ads/debug/AdMaxDebugger.h"
#include "sdk/ads/debug/AdServiceDebugger.h"
#include "sdk/ads/debug/Validators.h"
#include "sdk/core/console/CanvasSdkDebugger.h"
#include "sdk/core/console/DebuggerCategoryGroup.h"
#include "sdk/core/console/DebuggerElementField.h"
#include "sdk/core/console/KivraSettingValidator.h"
#include "sdk/core/console/ValidatorElement.h"
#include "sdk/core/discovery/TypeCatalogue.h"
#include "sdk/gameserver/GameServerDebugger.h"
#include "telemetry/attribution/AdjustDebugger.h"
#include "telemetry/firebase/Validators.h"

namespace app {
namespace {

using namespace Kivra;
using namespace console;

constexpr float kRowSpacing = 8;
constexpr Color kValueColor = Color::Rgb(0x8FD8FF);

/// The categories' texts name their sizes in points of a small window, so the dialog sets them small and magnifies
/// them.
constexpr float kDialogFontSize = 14;
// Text that names no size of its own comes out at 14 * 2.2 = 30.8 units.
constexpr float kDialogMagnification = 2.2f;

template <class Interface, class... Implementers>
void DeclareInOrder() {
    (TypeCatalogue::Declare<Interface, Implementers>(), ...);
}

void BuildValidatorRow(SceneObject& row) {
    MakeRow(row, 64);
    auto& element = row.AddComponent<ValidatorElement>();
    // The two cells meet at 0.76 of the row's width, so a long name cannot run into the status.
    element.txtName = AddCell(row, "txtName", 0, 0.76f, ui::Anchor::kLeft);
    element.txtStatus = AddCell(row, "txtStatus", 0.76f, 1, ui::Anchor::kRight);
}

void BuildFieldRow(SceneObject& row) {
    MakeRow(row, 76);
    auto& field = row.AddComponent<DebuggerElementField>();
    // The cells overlap between 0.56 and 0.58 of the width. Title and value are aligned to
    // opposite edges, so they come together there only when both are long.
    field.title = AddCell(row, "title", 0, 0.58f, ui::Anchor::kLeft);
    field.value = AddCell(row, "value", 0.56f, 1, ui::Anchor::kRight);
    field.value->color = kValueColor;
}

void BuildCategoryButton(SceneObject& button) {
    ui::SetPlace(button, ui::Centered({0, 92}));
    AddImage(button, "Face", theme::Chrome("Button", Tone::Blue));
    AddLabel(button, "Label", "", 38, ui::Fill({.left = 30, .right = 30, .bottom = 10}));
    button.AddComponent<ui::Button>();
}

void BuildCategoryBox(SceneObject& box) {
    MakeStack(box, 14).padding.top = 16;
    auto& group = box.AddComponent<DebuggerCategoryGroup>();
    group.txtCategoryName = AddHeading(box, "txtCategoryName", "");
    group.grid = AddStack(box, "grid", kRowSpacing);
    // The group receives builders, not finished objects, as the number of buttons and fields
    // differs from one category to the next.
    group.btnPrefab = {"Button", BuildCategoryButton};
    group.debuggerElementField = {"Field", BuildFieldRow};
}

DialogStringInfo& AddDialog(SceneObject& console) {
    auto& dialog = ui::Add<DialogStringInfo>(console, "DialogStringInfo");
    const Sheet sheet = MakeSheet(dialog.Object(), "", "Hide");
    sheet.closeButton.OnClick(dialog, &DialogStringInfo::Hide);
    dialog.txtTitle = sheet.title;
    dialog.scrollView = sheet.list;

    ui::Rect& page = *sheet.list->content;
    // The page is made narrower by the factor by which it is then magnified: 1 / 2.2 is about
    // 0.455 of the list's width, and 0.455 * 2.2 fills it again. Change both together, or lines
    // will end short of the edge or run past it. The top left pivot keeps the corner in place
    // while the page grows to the right and down.
    page.SetPlacement(
        {.anchors = {ui::Anchor::kTopLeft, {1 / kDialogMagnification, 1}}, .pivot = ui::Anchor::kTopLeft});
    page.Object().SetLocalScale(kDialogMagnification);
    dialog.txtMessage = AddLabel(page, "txtMessage", "", kDialogFontSize, ui::Centered({}));
    dialog.txtMessage->align = ui::Anchor::kTopLeft;
    dialog.txtMessage->outline = {};
    dialog.txtMessage->wraps = true;
    // Shrinking would override the sizes that the texts name, so long messages wrap and make the
    // page taller instead.
    dialog.txtMessage->shrinksToFit = false;
    return dialog;
}

void BuildConsole(SceneObject& screen) {
    ui::MakeCanvas(screen, SortOrder::kSdkConsole);
    auto& canvas = screen.AddComponent<CanvasSdkDebugger>();
    const Sheet sheet = MakeSheet(screen, "SDK Console", "Close");
    sheet.closeButton.OnClick(canvas, &CanvasSdkDebugger::Close);

    AddHeading(sheet.list->content, "Heading", "Validators");
    canvas.validationGrid = AddStack(sheet.list->content, "validationGrid", kRowSpacing);
    canvas.categoryGrid = AddStack(sheet.list->content, "categoryGrid", 20);
    canvas.elementPrefab = {"ValidatorElement", BuildValidatorRow};
    canvas.debuggerElementPrefab = {"DebuggerCategoryGroup", BuildCategoryBox};
    // The dialog is added after the sheet, so it lies over the list from which it opens.
    canvas.dialogStringInfo = AddDialog(screen);
}

}  // namespace

void RegisterSdkConsole() {
    using namespace Advertisement::Max;
    DeclareInOrder<IValidator, AdConfigMaxValidator, AdInterstitialLoadPermissionValidator,
                   AdRewardedLoadPermissionValidator, AdServiceValidator, RemoveAdsStatusValidator,
                   AdmobBiddingIdsProviderValidator, AntiCheatValidator, FirebaseTrackingValidator,
                   RemoteConfigValidator, KivraSettingValidator>();
    DeclareInOrder<IDebuggerCategory, AdMaxDebugger, AdServiceDebugger, Kivra::GameServer::GameServerDebugger,
                   Adjust::AdjustDebugger>();
    Template::Register(CanvasSdkDebugger::kTemplateName, BuildConsole);
    RegisterAdUnitPanel();
}

}  // namespace app
