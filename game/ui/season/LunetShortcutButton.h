#pragma once

#include "game/data/player/PlayerData.h"
#include "game/ui/home/HomeShortcutButton.h"
#include "game/ui/season/LunetEndPopup.h"
#include "game/ui/season/LunetStartPopup.h"

namespace Corvane::Quarrow::Scripts::UI {

/// The home screen's way to the season pass while that runs. It also opens a season's start and its end.
class LunetShortcutButton final : public HomeShortcutButton {
public:
    /// These three are optional.
    Ref<ui::Text> timeLeftText;
    Ref<ui::Image> currentProgressImage;
    Ref<ui::Text> unclaimedCountText;
    Ref<Lunet> lunetPanel;
    Ref<LunetStartPopup> lunetStartPanel;
    Ref<LunetEndPopup> lunetEndPanel;

    void CheckButtonStatus() override;
    void CheckForAutoOpen() override;

    void RefreshUI();
    void UpdateTimeLeft();
    void UpdateProgress(const LunetConfig& config, const PlayerData& player);
    /// The text's parent is its badge, which is there only while something waits.
    void UpdateUnclaimed(const LunetConfig& config, const PlayerData& player);

    void Fields(FieldTable& table) override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Corvane::Quarrow::Scripts::UI
