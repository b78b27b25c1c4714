#pragma once

#include <functional>

#include "engine/ui/Text.h"
#include "framework/ui/widgets/ToggleButton.h"
#include "game/ui/common/UniversalPopup.h"

namespace Corvane::Quarrow::Scripts::UI {

class GameplayUI;

/// The settings of the home screen, which is also the pause of a level.
class SettingsPanel final : public UniversalPopup {
public:
    using ToggleButton = Norviks::Runtime::UI::ToggleButton;

    /// One of these is shown: the first while there are seats on the board.
    Ref<SceneObject> inGamePanel;
    Ref<SceneObject> outMenuPanel;
    Ref<GameplayUI> gameplayUI;
    /// Each part has its own copy of the three switches.
    Ref<ToggleButton> sfxToggle1;
    Ref<ToggleButton> sfxToggle2;
    Ref<ToggleButton> musicToggle1;
    Ref<ToggleButton> musicToggle2;
    Ref<ToggleButton> hapticToggle1;
    Ref<ToggleButton> hapticToggle2;
    /// The way home from a level.
    Ref<SceneObject> expandedContent;
    Ref<ui::Text> titleText;
    Ref<ui::Text> versionText;

    /// `onClose`, which may be empty, runs when the panel has closed by any way but `ReturnHome`.
    void Open(bool expanded, std::function<void()> onClose, std::string_view title);
    void Close();
    void ExpandPanel() { expandedContent->SetActive(true); }
    void CollapsePanel() { expandedContent->SetActive(false); }

    void ToggleSFX(bool isOn);
    void ToggleMusic(bool isOn);
    void ToggleHaptic(bool isOn);

    void Community();
    void PrivacyPolicy();
    void ReturnHome();
    /// Deletes the player on the server and then on the device, and quits.
    void DeleteCloudData();

    void Fields(FieldTable& table) override;

private:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override { ReportClose(); }
    void OnCloudDataDeleted();

    std::function<void()> _onClose;
    bool _canCloseSetting = true;
};

}  // namespace Corvane::Quarrow::Scripts::UI
