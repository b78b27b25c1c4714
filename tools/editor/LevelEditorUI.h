#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextField.h"
#include "framework/ui/widgets/ToggleButton.h"
#include "tools/editor/LevelEditorManager.h"

namespace Corvane::Quarrow::Scripts {
class MenuManager;
}

namespace Corvane::Quarrow::Scripts::LevelEditor {

class BrickSpawnButton;
class ColorButton;

/// The level editor's panel: its fields, buttons and palettes, and the keys that give the held seat a mechanic.
/// An action whose field does not hold a whole number does nothing.
class LevelEditorUI final : public Component {
public:
    Ref<LevelEditorManager> levelEditorManager;
    Ref<ui::TextField> levelInput;
    Ref<ui::TextField> gridSizeInput;
    Ref<ui::TextField> freezingStepInput;
    Ref<ui::TextField> bombConfigInput;
    Ref<ui::TextField> borderAdsGroupInput;
    Template colorButtonTemplate;
    Template brickSpawnButtonTemplate;
    Ref<ui::Button> settlerEditModeButton;
    Ref<ui::Button> obstacleEditModeButton;
    Ref<ui::Button> elevatorEditModeButton;
    Ref<SceneObject> colorBox;
    Ref<SceneObject> brickSlotBox;
    Ref<ui::TextField> durationInput;
    Ref<ui::TextField> hardnessInput;
    Ref<Norviks::Runtime::UI::ToggleButton> freeMoveToggle;
    /// Takes the taps on the board while an edit mode is on.
    Ref<SceneObject> editArea;
    Ref<UI::GameplayUI> gameplayUI;
    Ref<MenuManager> menuManager;

    /// Type 0 is an old config, 1 a file of the active level set and 2 an imported stage.
    void Load(int loadType);
    void LoadFromFile() { levelEditorManager->LoadFromFile(); }
    void OnLevelLoadedFromFile();
    void Unload();
    void Save();
    void SaveToFile();
    void ExitLevelEditor();

    void ToggleSettlerEditMode();
    void ToggleObstacleEditMode();
    void ToggleElevatorEditMode();
    void CheckSettlerEdit() { levelEditorManager->CheckSettlerEdit(); }
    void CheckObstacleEdit() { levelEditorManager->CheckObstacleEdit(); }
    void CheckElevatorEdit() { levelEditorManager->CheckElevatorEdit(); }
    void ToggleBrickFreeMove(bool value) { levelEditorManager->ToggleBrickFreeMove(value); }
    void SetGridSize() { levelEditorManager->SetGridSize(gridSizeInput->Content()); }

    void UpdateColor();
    void UpdateBrickFormationSlot();
    void SpawnBrick(const SeatDefinition& definition, int colorID, int slotID);

    /// One pointer cannot hold a seat and press a button, so these three act on the seat that was picked up last.
    void Rotate();
    void Delete();
    void AddBombMechanic();

    /// For the held seat.
    void AddPointerMechanicX();
    void AddPointerMechanicZ();
    void AddFreezeMechanic();
    void AddLockMechanic();
    void AddStoneMechanic();

    /// A time bomb for a text such as "12s"; otherwise null.
    static std::unique_ptr<SeatMechanic> ParseBombConfig(std::string_view config);

    void Fields(FieldTable& table) override;

private:
    using SaveOperation = void (LevelEditorManager::*)(int, int, Hardness);

    void OnEnable() override;
    void Start() override;
    void Update() override;

    void ShowLoadedLevel();
    void SaveWith(SaveOperation save);
    void ShowModeButtons(bool areShown);
    void ResetModes();
    void StepMode(EditMode& mode, const ui::Button& button, std::string_view subject);
    void PassOnModes();
    void SelectColor(Ref<ColorButton> swatch, Color color);
    void StepAdsGroup();
    Ref<Seat> LastSeat() const;

    std::vector<Ref<ColorButton>> _colorButtons;
    std::vector<Ref<BrickSpawnButton>> _brickSpawnButtons;
    Ref<ColorButton> _selectedColorButton;
    Ref<Seat> _lastSeat;
    EditMode _settlerMode = EditMode::None;
    EditMode _obstacleMode = EditMode::None;
    EditMode _elevatorMode = EditMode::None;
    bool _loaded = false;
    float _prevScrollDelta = 0;
};

}  // namespace Corvane::Quarrow::Scripts::LevelEditor
