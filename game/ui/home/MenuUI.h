#pragma once

#include <utility>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextField.h"
#include "framework/ui/effects/UIEffect.h"
#include "game/flow/MenuManager.h"
#include "game/ui/home/HomeShortcutButton.h"
#include "game/ui/home/LevelTreeLevelBox.h"
#include "game/ui/tabs/TabGroup.h"

namespace Corvane::Quarrow::Scripts::UI {

class Curtain;
class MenuAnimZone;
class UniversalUI;

/// The home screen. In the first levels it stays hidden and starts the next one by itself. Its object stays active
/// under a level, so it has a canvas group with which it lets taps through while it is hidden.
class MenuUI final : public Component, public IHomeScreen {
public:
    Ref<UniversalUI> universalUI;
    Ref<ui::Button> playButton;
    Ref<SceneObject> normalPlayBtnVisual;
    Ref<ui::Image> normalPlayBtnImage;
    Ref<SceneObject> hardPlayBtnVisual;
    Ref<ui::Image> hardPlayBtnImage;
    Ref<SceneObject> superHardPlayBtnVisual;
    Ref<ui::Image> superHardPlayBtnImage;
    /// The pressed pictures are optional.
    ui::Sprite normalBtnSprite;
    ui::Sprite normalBtnSpritePressed;
    ui::Sprite hardBtnSprite;
    ui::Sprite hardBtnSpritePressed;
    ui::Sprite superHardBtnBtnSprite;
    ui::Sprite superHardBtnBtnSpritePressed;
    /// The play button's object, with an effect of its own.
    Ref<SceneObject> playBtn;
    /// Optional labels, which sink while the play button is pressed.
    Ref<ui::Rect> text1;
    Ref<ui::Rect> text2;
    Ref<ui::Rect> text3;
    Ref<LevelTreeLevelBox> currentLevelBox;
    Ref<LevelTreeLevelBox> nextLevelBox;
    Ref<LevelTreeLevelBox> nextNextLevelBox;
    Ref<LevelTreeLevelBox> nextNextNextLevelBox;
    Ref<SceneObject> levelTreeContainer;
    Ref<MenuAnimZone> menuAnim;
    Ref<ui::TextField> cheatLevelInputField;
    Ref<SceneObject> cheatLevelPanel;
    Ref<MenuManager> menuManager;
    Ref<TabGroup> tabGroup;
    std::vector<Ref<HomeShortcutButton>> homeShortcutButtons;
    Ref<ui::CanvasGroup> backgroundImage;
    Ref<Norviks::Runtime::UI::UIEffect> topBar;
    Ref<Norviks::Runtime::UI::UIEffect> bottomBar;
    Ref<Norviks::Runtime::UI::UIEffect> tabs;
    Ref<Curtain> curtain;
    bool canCallPlay = false;

    void Show() override;
    void Hide() override;

    /// Starts the next level, or offers lives to a player who has none.
    Task LoadLevel(std::string customLoadParameter);
    void CheckHomeShortCutButtonStatus();

    void ShowCurrencyBox(bool show, bool canDirectToShop);
    void OpenAddMoveLive();
    void OpenShop();
    void OpenSetting();
    /// No tab needs anything of the menu.
    void OnTabSelectedEvent(int /*tabIndex*/) {}

    void EnterLevelEditor() { menuManager->EnterLevelEditor(); }
    void ExitLevelEditor() { menuManager->ExitLevelEditor(); }
    void OpenLevelCheat() { cheatLevelPanel->SetActive(true); }
    /// Jumps to the level index in the input field.
    void CheatLevel() { CheatLevel(cheatLevelInputField->Content()); }
    void CheatLevel(std::string_view inputLevel);

    void Fields(FieldTable& table) override;

private:
    void Awake() override;
    void Start() override;
    void ShowFullMenu();
    void SetPartsActive(bool isActive);
    void EnablePlayButton();
    void SetPlayBtnVisual();
    void UpdateLevelTree();
    void ShowPlayButtonPressed(bool isPressed);

    Ref<ui::CanvasGroup> _canvasGroup;
    std::vector<std::pair<Ref<ui::Rect>, Vec2>> _labelRestPositions;
    Task _enablePlay;
    Task _shortcutCheck;
};

}  // namespace Corvane::Quarrow::Scripts::UI
