#pragma once

#include "framework/data/Singleton.h"
#include "game/flow/IDebugPanel.h"
#include "game/ui/home/MenuUI.h"
#include "tools/debug/DebugOptionsPanel.h"

namespace Corvane::Quarrow::Scripts {

/// The developer options inside a normal build. Only a developer key opens them at first; from then on this install
/// keeps a small button for them on the screen.
class Debugger final : public Norviks::Runtime::Data::Singleton<Debugger>, public IDebugPanel {
public:
    Ref<DebugOptionsPanel> optionsPanel;
    Ref<SceneObject> runtimeHierarchyAndInspector;
    Ref<SceneObject> quickOpenButton;
    Ref<UI::MenuUI> menuUI;
    Ref<SceneObject> fpsCounter;

    void OpenDebugPanel() override;
    void OpenQuickOpenButton() { quickOpenButton->SetActive(true); }
    void OpenRuntimeHierarchyAndInspector();
    static void OpenAdVisualizer();

    static void WinLevel();
    static void LoseLevel();

    void Fields(FieldTable& table) override;

private:
    void Start() override;
    void RestoreSwitches();
    std::vector<OptionDefinition> OptionDefinitions();
    void OpenLevelTools();
    void ToggleFpsCounter();
};

}  // namespace Corvane::Quarrow::Scripts
