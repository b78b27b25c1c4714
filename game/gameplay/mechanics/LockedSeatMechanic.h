#pragma once

#include "engine/tasks/Task.h"
#include "game/gameplay/level/SettlerData.h"
#include "game/gameplay/mechanics/SeatMechanic.h"

namespace Corvane::Quarrow::Scripts {

class Settler;

/// A lock that keeps its seat from being picked up while any settler still carries a key of its colour.
class LockedSeatMechanic final : public SeatMechanic {
public:
    explicit LockedSeatMechanic(int colorID = 0) : colorID(colorID) {}

    /// The colour of the keys that open it.
    int colorID;

    int GetKeyHoldersCount() const { return _keyHoldersCount; }

    void Fields(FieldTable& table) override;
    int GetID() const override { return 5; }
    int GetPriority() const override { return 5; }
    std::string GetDescription() const override { return "Locked"; }
    Info GetInfo() const override { return {"Lock & Key", "Collect all keys to unlock the locked block"}; }

    void Initialize() override;
    bool CanBeSelected() override;

    void ShowOverlay(SeatMechanicVisual& visual, int boardRotationY) const override;
    void RefreshOverlay(SeatMechanicVisual& visual) const override;
    void HideOverlay(SeatMechanicVisual& visual) const override;

private:
    bool HoldsKey(const SettlerData& settler) const { return settler.hasKey && settler.keyColorIndex == colorID; }
    void UpdateKeyHolders();
    void Unlock(Ref<Settler> settler);

    int _keyHoldersCount = 0;
};

}  // namespace Corvane::Quarrow::Scripts
