#pragma once

#include "game/ui/home/MenuUI.h"
#include "game/ui/season/Lunet.h"

namespace Corvane::Quarrow::Scripts::UI {

/// Invites the player to the running season.
class LunetStartPopup final : public UniversalPopup {
public:
    Ref<Lunet> lunet;
    Ref<MenuUI> menuUI;

    void Open();
    /// Starts from nothing: the stars, claims and premium track of an earlier season are gone.
    void StartTheLunet();

    void Fields(FieldTable& table) override;

private:
    void OnDisable() override { ReportClose(); }
};

}  // namespace Corvane::Quarrow::Scripts::UI
