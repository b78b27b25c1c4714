#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Rect.h"
#include "game/flow/IHomeScreen.h"
#include "game/flow/ISessionHud.h"

namespace Corvane::Quarrow::Scripts {

class CameraManager;
class GameManager;

/// Switches the game scene between the home screen, a level and the level editor.
class MenuManager final : public Component {
public:
    /// The part of the screen that the UI may use; it makes room for the banner.
    Ref<ui::Rect> uIRenderArea;
    Ref<GameManager> gameManager;
    Ref<IHomeScreen> menuUI;
    Ref<ISessionHud> gameplayUI;
    /// Covers the scene while it starts.
    Ref<ui::CanvasGroup> loadingPanel;
    Ref<CameraManager> cameraManager;

    /// Starts the player's next level. With a parameter it shows the board's screen and loads nothing.
    void LoadLevel(std::string_view customLoadParameter);
    void OnReturnToMenu();

    void EnterLevelEditor();
    void ExitLevelEditor();

    void AdjustUIRenderAreaWhenBannerVisible(bool visible);
    void OnNoAdsChanged();

    void Fields(FieldTable& table) override;

private:
    void Awake() override;

    Task ShowFirstScreen();
    SceneObject& HudObject() const;
};

}  // namespace Corvane::Quarrow::Scripts
