/*
 * Turns what is typed, pressed and clicked in the panel into calls on `levelEditorManager`, and
 * shows that manager's state back in the fields. A successful load of either kind ends in
 * `ShowLoadedLevel`, which sets `_loaded`, fills the fields and rebuilds the colour and brick
 * palettes; `Unload` clears the flag again. The three edit modes are kept here and handed to the
 * manager together after a change. Bombs, rotation and deletion go to the seat that was picked up
 * last, while the other mechanics go through the manager's `AddSeatMechanic`.
 */
#include "tools/editor/LevelEditorUI.h"

#include <algorithm>

#include "engine/core/EnumName.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "game/flow/MenuManager.h"
#include "game/gameplay/board/PuzzleBoardProcessor.h"
#include "game/gameplay/input/PuzzlePlayer.h"
#include "game/gameplay/mechanics/FreezingSeatMechanic.h"
#include "game/gameplay/mechanics/LockedSeatMechanic.h"
#include "game/gameplay/mechanics/PointerSeatMechanic.h"
#include "game/gameplay/mechanics/StoneSeatMechanic.h"
#include "game/gameplay/mechanics/TimeBombMechanic.h"
#include "game/gameplay/seats/Seat.h"
#include "game/gameplay/session/IEditMode.h"
#include "game/ui/hud/GameplayUI.h"
#include "tools/editor/BrickSpawnButton.h"
#include "tools/editor/ColorButton.h"

namespace Corvane::Quarrow::Scripts::LevelEditor {
namespace {

// Both ends are included, so the wheel steps through -1, 0, 1, 2 and 3 and stops at either end.
constexpr int kLowestAdsGroup = -1;
constexpr int kHighestAdsGroup = 3;

std::optional<int> NumberIn(Ref<ui::TextField> field) {
    return strings::ParseInt(field->Content());
}

void ShowNumber(Ref<ui::TextField> field, int number) {
    field->SetText(std::to_string(number));
}

void ShowMode(const ui::Button& button, std::string_view subject, EditMode mode) {
    button.Object().GetComponentInChildren<ui::Text>()->SetText(
        fmt::format("{} Edit Mode: {}", subject, EnumName(mode)));
}

/// Switched off at once, so that the layout does not wait for the frame's end.
template <class Cell>
void Empty(std::vector<Ref<Cell>>& palette) {
    // The exchange leaves the member vector empty before the first cell is destroyed, so the
    // caller can refill the palette right after this call.
    for (const Ref<Cell> cell : std::exchange(palette, {})) {
        cell->Object().SetActive(false);
        Destroy(cell->Object());
    }
}

}  // namespace

// Runs each time the panel is enabled, so the toggle is brought up to date even if collision was
// changed while the panel was hidden. With no level loaded it shows as on.
void LevelEditorUI::OnEnable() {
    freeMoveToggle->SetState(levelEditorManager->puzzlePlayer->NoCollision() || !_loaded, false);
}

void LevelEditorUI::Start() {
    ShowNumber(levelInput, PlayerData::Current().currentLevel);
    // There is nothing to edit until a level is loaded; `ShowLoadedLevel` brings the buttons back.
    ShowModeButtons(false);
    levelEditorManager->OnLevelLoadedFromFile.Add(this, &LevelEditorUI::OnLevelLoadedFromFile);
    levelEditorManager->ColorUpdated.Add(this, &LevelEditorUI::UpdateColor);
    // Remembers the seat beyond the moment it is let go, which is what lets the buttons act on it
    // later.
    levelEditorManager->puzzlePlayer->OnSeatPickUp.Add(this, [this](Ref<Seat> seat) { _lastSeat = seat; });
}

void LevelEditorUI::Update() {
    // Stands before the check of the keys, so the wheel changes the group even while the keys are
    // inactive.
    StepAdsGroup();
    if (!levelEditorManager->AreKeysActive()) return;
    if (Input::WasKeyPressed("1")) AddPointerMechanicX();
    if (Input::WasKeyPressed("2")) AddPointerMechanicZ();
    if (Input::WasKeyPressed("4")) AddFreezeMechanic();
    if (Input::WasKeyPressed("5")) AddLockMechanic();
    if (Input::WasKeyPressed("6")) AddStoneMechanic();
    // Forgotten as soon as it is off the board, before its pool can hand it out again.
    _lastSeat = LastSeat();
}

// Picks the manager's method by position in the table, so the order of `kLoads` has to match the
// numbers that callers pass. A missing number, an unknown type or a failed load returns before the
// panel changes, which leaves the present level's fields and modes as they were.
void LevelEditorUI::Load(int loadType) {
    constexpr std::array kLoads{&LevelEditorManager::LoadLevel, &LevelEditorManager::LoadLevelNew,
                                &LevelEditorManager::LoadStageData};
    const std::optional<int> index = NumberIn(levelInput);
    if (!index || loadType < 0 || loadType >= std::ssize(kLoads)) return;
    if (!std::invoke(kLoads[loadType], *levelEditorManager, *index)) return;
    // `_loaded` still describes the level before this one, because `ShowLoadedLevel` sets it only
    // afterwards.
    if (_loaded) Log::Warning("Unload forced!");
    ShowLoadedLevel();
    ResetModes();
}

void LevelEditorUI::OnLevelLoadedFromFile() {
    if (_loaded) Log::Warning("Force unloading current level before loading from file!");
    // A level from a file did not come from the number in the field, so the old number is replaced
    // by 0. Saving reads this field, and a number has to be entered to save under another one.
    ShowNumber(levelInput, 0);
    ShowLoadedLevel();
}

// Needs a current level in the manager: `value()` throws if there is none. Both ways of loading
// call this after the manager has taken the level.
void LevelEditorUI::ShowLoadedLevel() {
    const LevelData& level = levelEditorManager->CurrentLevelData().value();
    // Has to come before `UpdateColor`, which only empties its palette while nothing is loaded.
    _loaded = true;
    UpdateColor();
    UpdateBrickFormationSlot();
    ShowModeButtons(true);
    ShowNumber(durationInput, level.durationInSeconds);
    ShowNumber(hardnessInput, static_cast<int>(level.hardness));
    // The group is not read from the level; it starts again at the lowest value with each load.
    ShowNumber(borderAdsGroupInput, kLowestAdsGroup);
    // A grid of 8 by 10 shows as "8x10", and `SetGridSize` passes the field's text back to the
    // manager.
    gridSizeInput->SetText(fmt::format("{}x{}", level.groundData.gridSize.x, level.groundData.gridSize.y));
    gameplayUI->TogglePuzzlePlayerInputArea(true);
}

void LevelEditorUI::Unload() {
    _loaded = false;
    levelEditorManager->ClearLevel();
    ResetModes();
    ShowModeButtons(false);
    Empty(_brickSpawnButtons);
}

void LevelEditorUI::Save() {
    SaveWith(&LevelEditorManager::SaveLevel);
}

void LevelEditorUI::SaveToFile() {
    SaveWith(&LevelEditorManager::SaveToFile);
}

// Shared by both kinds of saving, which differ only in the manager's method. One field without a
// whole number is enough to stop the save, so no partial set of values reaches the manager.
void LevelEditorUI::SaveWith(SaveOperation save) {
    const std::optional<int> level = NumberIn(levelInput);
    const std::optional<int> duration = NumberIn(durationInput);
    const std::optional<int> hardness = NumberIn(hardnessInput);
    if (level && duration && hardness) std::invoke(save, *levelEditorManager, *level, *duration, Hardness{*hardness});
}

void LevelEditorUI::ExitLevelEditor() {
    // The panel can also be shown over a level that is being played.
    if (!IsLevelEditMode()) return gameplayUI->CloseLevelEditorPanel();
    // The level is cleared and the modes are reset before the menu takes over.
    Unload();
    menuManager->ExitLevelEditor();
}

void LevelEditorUI::ToggleSettlerEditMode() {
    StepMode(_settlerMode, *settlerEditModeButton, "Settler");
}

void LevelEditorUI::ToggleObstacleEditMode() {
    StepMode(_obstacleMode, *obstacleEditModeButton, "Obstacle");
}

void LevelEditorUI::ToggleElevatorEditMode() {
    StepMode(_elevatorMode, *elevatorEditModeButton, "Elevator");
}

// Steps from none to adding, to removing and back to none. `mode` refers to one of the three
// members, so `PassOnModes` already sends the new value.
void LevelEditorUI::StepMode(EditMode& mode, const ui::Button& button, std::string_view subject) {
    mode = mode == EditMode::None ? EditMode::Adding : mode == EditMode::Adding ? EditMode::Removing : EditMode::None;
    ShowMode(button, subject, mode);
    editArea->SetActive(mode != EditMode::None);
    PassOnModes();
}

void LevelEditorUI::ResetModes() {
    _settlerMode = _obstacleMode = _elevatorMode = EditMode::None;
    ShowMode(*settlerEditModeButton, "Hole", EditMode::None);
    ShowMode(*obstacleEditModeButton, "Obstacle", EditMode::None);
    ShowMode(*elevatorEditModeButton, "Elevator", EditMode::None);
    editArea->SetActive(false);
    PassOnModes();
}

// Sends all three modes even if one changed, so the manager's copies cannot drift from the members
// here.
void LevelEditorUI::PassOnModes() {
    levelEditorManager->SetSettlerEditMode(_settlerMode);
    levelEditorManager->SetObstacleEditMode(_obstacleMode);
    levelEditorManager->SetElevatorEditMode(_elevatorMode);
}

void LevelEditorUI::ShowModeButtons(bool areShown) {
    for (const Ref<ui::Button> button : {settlerEditModeButton, obstacleEditModeButton, elevatorEditModeButton}) {
        button->Object().SetActive(areShown);
    }
}

// Rebuilds the whole palette from the database, and also runs when the manager reports a change of
// colour. Without a loaded level the palette stays empty.
void LevelEditorUI::UpdateColor() {
    Empty(_colorButtons);
    if (!_loaded) return;
    for (const Color color : Database::Instance().plumefallColors) {
        SceneObject& object = Instantiate(colorButtonTemplate, colorBox);
        // The size is read before the new swatch is added, so the names count from `SelectColor0`.
        object.SetName(fmt::format("SelectColor{}", _colorButtons.size()));
        const Ref<ColorButton> swatch = _colorButtons.emplace_back(object.GetComponent<ColorButton>());
        swatch->SetColor(color, color);
        // The swatch and its colour are captured by value, because the loop's variables are gone
        // by the time of a click.
        swatch->onColorSelected.Add(this, [this, swatch, color] { SelectColor(swatch, color); });
        swatch->Select(color == levelEditorManager->selectedColor);
        if (color == levelEditorManager->selectedColor) _selectedColorButton = swatch;
    }
}

// Moves the mark from the old swatch to the new one without rebuilding the colours. The brick
// buttons are rebuilt, since each was given its colour when it was made.
void LevelEditorUI::SelectColor(Ref<ColorButton> swatch, Color color) {
    if (_selectedColorButton) _selectedColorButton->Select(false);
    _selectedColorButton = swatch;
    swatch->Select(true);
    levelEditorManager->selectedColor = color;
    UpdateBrickFormationSlot();
}

void LevelEditorUI::UpdateBrickFormationSlot() {
    Empty(_brickSpawnButtons);
    const Database& database = Database::Instance();
    const Color color = levelEditorManager->selectedColor;
    for (const SeatDefinition& definition : database.seatDefinitions) {
        // The name is lowered first, so "Sub" and "SUB" anywhere in it also keep a shape out of
        // the palette.
        if (strings::Contains(strings::ToLower(definition.name), "sub")) continue;
        SceneObject& object = Instantiate(brickSpawnButtonTemplate, brickSlotBox);
        object.SetName("SpawnBrick" + database.FindShapeId(definition.name).value());
        const Ref<BrickSpawnButton> button = _brickSpawnButtons.emplace_back(object.GetComponent<BrickSpawnButton>());
        button->Init(definition, database.IndexOfColor(color), color, 0);
        button->onClick.Add(this, &LevelEditorUI::SpawnBrick);
    }
}

void LevelEditorUI::SpawnBrick(const SeatDefinition& definition, int colorID, int /*slotID*/) {
    levelEditorManager->SpawnSeat(definition, colorID);
}

// A seat without a board counts as none, so callers get null for a seat that has left the board
// since it was picked up.
Ref<Seat> LevelEditorUI::LastSeat() const {
    return _lastSeat && _lastSeat->Board() ? _lastSeat : nullptr;
}

void LevelEditorUI::Rotate() {
    levelEditorManager->Rotate(LastSeat());
}

void LevelEditorUI::Delete() {
    levelEditorManager->Delete(LastSeat());
}

void LevelEditorUI::AddBombMechanic() {
    std::unique_ptr<SeatMechanic> bomb = ParseBombConfig(bombConfigInput->Content());
    // The seat takes ownership of the bomb. Without a usable seat the bomb is simply dropped at
    // the end of the method.
    if (bomb && LastSeat()) LastSeat()->AddMechanic(std::move(bomb));
}

// The last character must be "s" or "S", which also rules out an empty text before its size is
// reduced by one. "12s" gives 12 seconds, while "12", "0s" and "-3s" give null; a number that
// cannot be parsed counts as 0 and ends the same way.
std::unique_ptr<SeatMechanic> LevelEditorUI::ParseBombConfig(std::string_view config) {
    if (!config.ends_with('s') && !config.ends_with('S')) return nullptr;
    const float seconds = strings::ParseFloat(config.substr(0, config.size() - 1)).value_or(0);
    return seconds > 0 ? std::make_unique<TimeBombMechanic>(seconds) : nullptr;
}

void LevelEditorUI::AddPointerMechanicX() {
    levelEditorManager->AddSeatMechanic(std::make_unique<PointerSeatMechanic>(PointerSeatMechanic::LockedAxis::X));
}

void LevelEditorUI::AddPointerMechanicZ() {
    levelEditorManager->AddSeatMechanic(std::make_unique<PointerSeatMechanic>(PointerSeatMechanic::LockedAxis::Z));
}

void LevelEditorUI::AddFreezeMechanic() {
    const std::optional<int> step = NumberIn(freezingStepInput);
    if (step) levelEditorManager->AddSeatMechanic(std::make_unique<FreezingSeatMechanic>(*step));
}

// The lock takes the colour that is selected in the palette at this moment, as an index into the
// database.
void LevelEditorUI::AddLockMechanic() {
    const int colorID = Database::Instance().IndexOfColor(levelEditorManager->selectedColor);
    levelEditorManager->AddSeatMechanic(std::make_unique<LockedSeatMechanic>(colorID));
}

void LevelEditorUI::AddStoneMechanic() {
    levelEditorManager->AddSeatMechanic(std::make_unique<StoneSeatMechanic>());
}

// Counts a turn of the wheel once, on the first frame in which it moves. Wheel values of 0, 1, 1,
// 0, -1 over five frames change a group of 0 to 1 on the second frame and back to 0 on the fifth.
void LevelEditorUI::StepAdsGroup() {
    const float turn = Input::Wheel();
    // The exchange has to run on each call, including those that return here, or the next frame
    // would compare with an outdated value.
    if (std::exchange(_prevScrollDelta, turn) != 0 || turn == 0) return;
    const std::optional<int> group = NumberIn(borderAdsGroupInput);
    if (group && turn > 0 && *group < kHighestAdsGroup) ShowNumber(borderAdsGroupInput, *group + 1);
    if (group && turn < 0 && *group > kLowestAdsGroup) ShowNumber(borderAdsGroupInput, *group - 1);
}

void LevelEditorUI::Fields(FieldTable& table) {
    ENGINE_FIELDS(table, levelEditorManager, levelInput, gridSizeInput, freezingStepInput, bombConfigInput,
                  borderAdsGroupInput, colorButtonTemplate, brickSpawnButtonTemplate, settlerEditModeButton,
                  obstacleEditModeButton, elevatorEditModeButton, colorBox, brickSlotBox, durationInput, hardnessInput,
                  freeMoveToggle, editArea, gameplayUI, menuManager);
}

}  // namespace Corvane::Quarrow::Scripts::LevelEditor
