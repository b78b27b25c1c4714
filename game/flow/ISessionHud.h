#pragma once

#include <memory>
#include <string_view>

#include "game/flow/LevelRuntimeData.h"
#include "game/gameplay/session/ILevelHud.h"

namespace Corvane::Quarrow::Scripts {

/// What `GameManager` and `MenuManager` ask of the level's HUD, beyond what the board does. The HUD is a component,
/// and its object carries a show-and-hide effect.
class ISessionHud : public ILevelHud {
public:
    virtual void InitLevel(std::shared_ptr<LevelRuntimeData> levelRuntimeData) = 0;
    virtual void UpdateLevelText(std::string_view text) = 0;
    virtual void SetFreezeTimer(bool isFreeze) = 0;
    virtual void ShowLevelResultPanel(std::string_view failReason) = 0;
    virtual void TogglePuzzlePlayerInputArea(bool isActive) = 0;
    virtual void OpenLevelEditorPanel() = 0;
    virtual void CloseLevelEditorPanel() = 0;
};

}  // namespace Corvane::Quarrow::Scripts
