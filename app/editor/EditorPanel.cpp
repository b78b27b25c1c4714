/*
 * Builds the level editor: a manager object wired to the HUD's board and player, a file dialog,
 * and a panel of fields and buttons below the board. AddLevelEditor makes the manager first, since
 * the panel keeps a reference to it, and then fills the panel line by line. Input fields are
 * stored in LevelEditorUI, and the buttons call its methods, so no editing logic lives here.
 * Swatches and shape buttons are not made at once but given to the panel as templates. The HUD
 * must exist by then, with its board processor and that processor's camera set, because they are
 * read during the build.
 */
#include "app/editor/EditorPanel.h"

#include "app/scenes/SortOrder.h"
#include "app/widgets/Widgets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/EventTrigger.h"
#include "game/flow/GameManager.h"
#include "game/flow/MenuManager.h"
#include "game/gameplay/board/PuzzleBoardProcessor.h"
#include "game/ui/hud/GameplayUI.h"
#include "tools/editor/BrickSpawnButton.h"
#include "tools/editor/ColorButton.h"
#include "tools/editor/FileDialog.h"
#include "tools/editor/LevelEditorUI.h"
#include "tools/editor/ViewportOverride.h"

namespace app {
namespace {

using namespace LevelEditor;

// Has to hold what AddControls stacks up: seven lines of 76, the key help of 140 and seven gaps of
// 8 make 728, which leaves 42 to spare. Another line needs 84 more, and kBoardViewport would then
// have to start higher.
constexpr float kPanelHeight = 770;
constexpr float kRowHeight = 76;
// The three mode buttons are the tightest fit among the fixed widths: 3 * 346 and two gaps of 8
// make 1054.
constexpr float kRowWidth = 1056;
constexpr float kGap = 8;
constexpr float kCaptionSize = 28;
constexpr Color kPanelColor = Color::Rgb(0x2B3181);

/// The board is drawn smaller, between the top bar and the panel, with room beside it for a new seat.
constexpr Bounds2 kBoardViewport{{0, 0.33f}, {1, 0.95f}};

// This is only the help text. The keys are handled elsewhere, so a changed key has to be changed
// here by hand.
constexpr std::string_view kKeys =
    "<#FFE23A>Holding a seat:</color> R turn, Delete, C combine, F fuse, S swap layer, Home / End count,\n"
    "1 / 2 arrows, 4 ice, 5 lock, 6 stone\n"
    "<#FFE23A>Pointing:</color> R turn elevator or fence, B add fence, E load elevators\n"
    "<#FFE23A>Any time:</color> F7 / F8 mirror, F5 / F6 countdown, PageUp / PageDown zoom, U hide panel";

ui::Place Cell(float width) {
    return ui::Centered({width, kRowHeight});
}

ui::LayoutGroup& AddLine(ui::Node rows, std::string name) {
    return AddRow(rows, std::move(name), kGap, Cell(kRowWidth));
}

void AddCaption(ui::Node row, std::string_view caption) {
    AddLabel(row, "Caption", caption, kCaptionSize, Cell(0));
}

// The caption goes into the row before the field, so the layout puts it on the left. The starting
// text is set as real content, so the panel finds a value even if nobody has typed one.
ui::TextField& AddField(ui::Node row, std::string name, std::string_view caption, std::string_view text, float width) {
    AddCaption(row, caption);
    ui::TextField& field = AddTextField(row, std::move(name), "", Cell(width));
    field.SetText(text);
    return field;
}

// Returns the button's parts so that the caller can attach the handler in the same statement.
ButtonParts AddAction(ui::Node row, std::string name, Tone tone, std::string_view label, float width) {
    return AddButton(row, std::move(name), {.tone = tone, .label = label}, Cell(width));
}

// The three load buttons share one method and differ in the bound number, which is also the last
// character of the button's name. They stand in the order 1, 0, 2, so the number must not be taken
// from the position. Field, buttons and gaps use 948 of the 1056 units, which leaves 108 for the
// caption.
void AddLoadLine(LevelEditorUI& panel, ui::Node rows) {
    ui::LayoutGroup& row = AddLine(rows, "Loading");
    panel.levelInput = AddField(row, "levelInput", "Index", "0", 130);
    AddAction(row, "Load1", Tone::Green, "Level", 150).OnClick(panel, &LevelEditorUI::Load, 1);
    AddAction(row, "Load0", Tone::Blue, "Old", 130).OnClick(panel, &LevelEditorUI::Load, 0);
    AddAction(row, "Load2", Tone::Blue, "Stage", 150).OnClick(panel, &LevelEditorUI::Load, 2);
    AddAction(row, "LoadFromFile", Tone::Blue, "File...", 160).OnClick(panel, &LevelEditorUI::LoadFromFile);
    AddAction(row, "Unload", Tone::Red, "Unload", 180).OnClick(panel, &LevelEditorUI::Unload);
}

void AddSaveLine(LevelEditorUI& panel, ui::Node rows) {
    ui::LayoutGroup& row = AddLine(rows, "Saving");
    panel.durationInput = AddField(row, "durationInput", "Seconds", "120", 140);
    panel.hardnessInput = AddField(row, "hardnessInput", "Hardness", "0", 100);
    AddAction(row, "Save", Tone::Green, "Save", 140).OnClick(panel, &LevelEditorUI::Save);
    AddAction(row, "SaveToFile", Tone::Blue, "Save as...", 200).OnClick(panel, &LevelEditorUI::SaveToFile);
    AddAction(row, "ExitLevelEditor", Tone::Red, "Exit", 130).OnClick(panel, &LevelEditorUI::ExitLevelEditor);
}

void AddBoardLine(LevelEditorUI& panel, ui::Node rows) {
    ui::LayoutGroup& row = AddLine(rows, "Board");
    // The size is a single text holding both numbers, so one field serves for the two directions.
    panel.gridSizeInput = AddField(row, "gridSizeInput", "Grid", "12x12", 180);
    AddAction(row, "SetGridSize", Tone::Blue, "Resize", 160).OnClick(panel, &LevelEditorUI::SetGridSize);
    AddCaption(row, "Free move");
    panel.freeMoveToggle = AddToggle(row, "ToggleBrickFreeMove", ui::Centered({130, 62}));
    // Unlike the buttons, the toggle reports a change of value, so the method is attached to its
    // event and not to a click.
    panel.freeMoveToggle->OnValueChanged.Add(&panel, &LevelEditorUI::ToggleBrickFreeMove);
    panel.borderAdsGroupInput = AddField(row, "borderAdsGroupInput", "Ad group", "-1", 110);
}

// Fields, buttons and the six gaps take 868 of the row's 1056 units, so the two captions have 188
// between them.
void AddSeatLine(LevelEditorUI& panel, ui::Node rows) {
    ui::LayoutGroup& row = AddLine(rows, "Seat");
    panel.freezingStepInput = AddField(row, "freezingStepInput", "Ice", "2", 100);
    panel.bombConfigInput = AddField(row, "bombConfigInput", "Bomb", "60s", 140);
    AddAction(row, "AddBombMechanic", Tone::Orange, "Add bomb", 220).OnClick(panel, &LevelEditorUI::AddBombMechanic);
    AddAction(row, "Rotate", Tone::Blue, "Rotate", 180).OnClick(panel, &LevelEditorUI::Rotate);
    AddAction(row, "Delete", Tone::Red, "Delete", 180).OnClick(panel, &LevelEditorUI::Delete);
}

void AddModeLine(LevelEditorUI& panel, ui::Node rows) {
    ui::LayoutGroup& row = AddLine(rows, "Modes");
    // Takes a pointer to a member without arguments, so each mode differs only in name, label and
    // method. The button is returned and kept in the panel, as its label names the current mode
    // and starts out with None.
    const auto addMode = [&](std::string name, std::string_view label, void (LevelEditorUI::*toggle)()) {
        return AddAction(row, std::move(name), Tone::Purple, label, 346).OnClick(panel, toggle);
    };
    panel.settlerEditModeButton =
        addMode("settlerEditModeButton", "Settler Edit Mode: None", &LevelEditorUI::ToggleSettlerEditMode);
    panel.obstacleEditModeButton =
        addMode("obstacleEditModeButton", "Obstacle Edit Mode: None", &LevelEditorUI::ToggleObstacleEditMode);
    panel.elevatorEditModeButton =
        addMode("elevatorEditModeButton", "Elevator Edit Mode: None", &LevelEditorUI::ToggleElevatorEditMode);
}

/// A tintable tile that calls its cell's `OnClick`.
template <class PaletteCell>
PaletteCell& MakePaletteCell(SceneObject& object, float width) {
    // Expects an object that has just been made from a template. The cell component has to be
    // added before the button, whose click is bound to that very component; PaletteCell can be any
    // component with an OnClick method that takes no arguments.
    ui::SetPlace(object, Cell(width));
    auto& tile = object.AddComponent<ui::Image>();
    tile.sprite = theme::Chrome("Rounded");
    tile.borderScale = 0.5f;
    auto& cell = object.AddComponent<PaletteCell>();
    MakeButton(object).OnClick(cell, &PaletteCell::OnClick);
    return cell;
}

// At a width of 98, ten swatches fit into one line: 10 * 98 and nine gaps of 8 make 1052 of 1056.
void BuildSwatch(SceneObject& object) {
    auto& swatch = MakePaletteCell<ColorButton>(object, 98);
    swatch.shadowColor =
        AddImage(object, "shadowColor", theme::Chrome("Pill"), ui::At(ui::Anchor::kBottom, {0, 4}, {60, 14}));
    swatch.selectedIcon = AddIcon(object, "Tick", ui::Centered({56, 56})).Object();
}

// At a width of 73, thirteen shapes fit into one line: 13 * 73 and twelve gaps of 8 make 1045. The
// icon has no picture until the cell is given its shape.
void BuildShapeButton(SceneObject& object) {
    MakePaletteCell<BrickSpawnButton>(object, 73).iconImage = AddImage(object, "iconImage", {}, ui::Inset(6));
}

void AddEditArea(LevelEditorUI& panel) {
    auto& area = Hidden(ui::Add<ui::EventTrigger>(panel, "editArea"));
    // One press runs the three checks in this order, whatever the current modes are, so each check
    // has to decide for itself whether it applies. The position in the event is not used.
    area.onPointerDown.Add(panel, [&panel](const ui::PointerEvent& /*event*/) {
        panel.CheckSettlerEdit();
        panel.CheckObstacleEdit();
        panel.CheckElevatorEdit();
    });
    // The area starts hidden, so presses reach the checks only after the object kept here has been
    // shown.
    panel.editArea = area.Object();
}

void AddControls(LevelEditorUI& panel) {
    ui::Image& sheet = AddImage(panel, "Sheet", {}, ui::BottomBand(kPanelHeight), kPanelColor);
    sheet.bottomColor = theme::kNavy;
    sheet.spansWindow = true;
    // The sheet has a canvas of its own, so its sort order is set apart from that of the HUD
    // around it.
    sheet.Object().AddComponent<ui::Canvas>(SortOrder::kEditorSheet);
    sheet.Object().AddComponent<ui::Blocker>();

    ui::LayoutGroup& rows = AddColumn(sheet, "Rows", kGap);
    // The two boxes stay empty here. They are the places for the cells built by BuildSwatch and
    // BuildShapeButton.
    panel.colorBox = AddLine(rows, "colorBox").Object();
    panel.brickSlotBox = AddLine(rows, "brickSlotBox").Object();
    AddModeLine(panel, rows);
    AddSeatLine(panel, rows);
    AddBoardLine(panel, rows);
    AddLoadLine(panel, rows);
    AddSaveLine(panel, rows);
    AddLabel(rows, "Keys", kKeys, 24, ui::Centered({kRowWidth, 140})).outline = {};
}

}  // namespace

void AddLevelEditor(const GameSceneParts& parts) {
    // The manager knows the HUD by a more general type, while the fields read below belong to
    // GameplayUI.
    const Ref<UI::GameplayUI> hud = parts.gameManager.gameplayUI.As<UI::GameplayUI>();
    auto& editor = SceneObject::Create("LevelEditorManager").AddComponent<LevelEditorManager>();
    editor.puzzleBoardProcessor = hud->puzzleBoardProcessor;
    editor.puzzlePlayer = hud->puzzlePlayer;
    editor.gameplayUI = hud;
    editor.cameraManager = parts.gameManager.cameraManager;
    // The dialog gets a separate canvas and is no child of the panel, so hiding the panel does not
    // hide an open dialog.
    editor.fileDialog =
        Hidden(ui::Add<FileDialog>(ui::CreateCanvas("EditorDialogs", SortOrder::kDeveloperPanels), "FileDialog"));

    // The panel is a child of the HUD's own editor object, so it is seen only while that object is
    // active.
    auto& panel = ui::Add<LevelEditorUI>(hud->levelEditorPanel, "LevelEditorUI");
    panel.levelEditorManager = editor;
    panel.gameplayUI = hud;
    panel.menuManager = parts.menuManager;
    panel.colorButtonTemplate = {"ColorButton", BuildSwatch};
    panel.brickSpawnButtonTemplate = {"BrickSpawnButton", BuildShapeButton};
    AddEditArea(panel);
    AddControls(panel);

    // The override sits on the panel's object and not on the camera, so it is switched on and off
    // together with the panel.
    auto& view = panel.Object().AddComponent<ViewportOverride>();
    view.camera = hud->puzzleBoardProcessor->mainCamera;
    view.viewport = kBoardViewport;
}

}  // namespace app
