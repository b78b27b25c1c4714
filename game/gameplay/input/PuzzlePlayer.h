#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <typeinfo>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"
#include "game/gameplay/boosters/Booster.h"
#include "game/gameplay/input/PlayStepRecord.h"
#include "game/gameplay/session/ILevelController.h"

namespace Corvane::Quarrow::Scripts {

class PuzzleBoardProcessor;
class SeatMechanic;

/// The board's input: it turns the finger into picking, carrying and dropping seats, counts the moves, and runs the
/// boosters and the choice of their targets.
class PuzzlePlayer final : public Component {
public:
    Ref<PuzzleBoardProcessor> puzzleBoardProcessor;
    Ref<ILevelController> gameManager;
    /// Free for tools: the game neither sets nor reads it.
    bool inputTouchIsValid = false;

    /// Raised for every pick until one has counted as a move.
    Event<> OnFirstSeatSelected;
    Event<> OnSeatMoved;
    Event<bool> OnBoosterModeChanged;
    /// Also raised when a seat sheds its layer.
    Event<Ref<Seat>> OnSeatPickUp;
    Event<Ref<Seat>> OnSeatDrop;

    /// Starts an attempt: forgets the moves, and ends booster mode and every running booster.
    void Refresh();

    /// The level controller's switch. Switching off drops a held seat.
    void SetPuzzleActive(bool isActive);
    /// Input is switched on, and no booster is holding it.
    bool IsPuzzleActive() const;
    /// The countdown must stand still: for a booster and the choice of its target, or while the last settler lands.
    bool IsHoldingTimer() const;

    /// From the HUD's touch area.
    void QuerryPointerPress(Vec2 screenPoint);
    void QuerryPointerRelease(Vec2 screenPoint);

    /// The point of the ground under a screen point; the origin when there is none.
    Vec3 SeclectGroundPosition(Vec2 screenPoint) const;
    Ref<Seat> SelectingSeat() const { return _selectingSeat; }
    void DoReleaseBrick() { Release(); }
    /// Lets go of the held seat, unless `seatToRelease` names another. Only with `callDeselect` does the seat snap to
    /// the grid and the drop count.
    void Release(bool callDeselect = true, Ref<Seat> seatToRelease = {});

    int Moves() const { return _moves; }
    void SetMoves(int moves) { _moves = moves; }
    /// Activations in this attempt by booster index, cancelled ones included.
    const std::map<int, int>& BoosterUsed() const { return _boosterUsed; }
    const std::vector<PlayStepRecord>& PlayStepRecords() const { return _playStepRecords; }

    /// Index 0 is the freeze, 1 the hammer and 2 the wand.
    void ActivateBooster(int index, Ref<IBoosterButton> button);
    void CancelBooster();
    /// For a booster whose hold has ended. Booster mode lasts while another still runs or waits for its target.
    void FinishBoosterAnimation();
    /// Ends the choice of a target and every running booster.
    void ResetBooster();

    /// The level editor's free-move mode: a carried seat passes through everything.
    bool NoCollision() const { return _noCollision; }
    void SetNoCollision(bool noCollision) { _noCollision = noCollision; }
    /// These two act on the held seat, if there is one.
    void AddMechanic(std::unique_ptr<SeatMechanic> mechanic);
    void RemoveMechanic(const std::type_info& mechanicClass);

    /// While set, the finger is ignored and the held seat follows `AutoPlay`.
    bool IsAutoPlay() const { return _isAutoPlay; }
    void SetAutoPlay(bool isAutoPlay) { _isAutoPlay = isAutoPlay; }
    /// Moves a seat by whole cells, around what is in its way where it can, and keeps holding it.
    Task AutoPlay(int uniqueID, Vec2i move);

    void Fields(FieldTable& table) override;

private:
    /// What the drag remembers about one world axis from step to step.
    struct DragAxis {
        Vec3 direction;
        /// The distance covered in an unbroken run of fast steps.
        float moveDistance = 0;
        bool isBrickCollided = false;
    };

    /// A booster that waits for the player to tap its target.
    struct TargetChoice {
        int boosterIndex;
        Ref<IBoosterButton> button;
    };

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

    ILevelHud& Hud() const { return gameManager->Hud(); }
    Ref<Seat> SeatAt(Vec2 screenPoint) const;
    void SelectSeat(Vec2 screenPoint);
    void Hold(Seat& seat);
    void CountMove();
    void LightTilesUnderSeat();

    bool IsSeatGliding() const;
    Vec3 LimitPull(DragAxis& axis, Vec3 pull);
    Vec3 TakeFreeStep(Vec2i& move) const;

    bool IsBoosterHolding() const;
    void ChooseTarget(Vec2 screenPoint);
    Ref<Settler> SettlerAt(Vec2 screenPoint) const;

    bool _isPuzzleActive = false;
    bool _isAutoPlay = false;
    bool _noCollision = false;
    int _moves = 0;
    std::vector<PlayStepRecord> _playStepRecords;
    float _recordTimer = 0;

    Ref<Seat> _selectingSeat;
    Vec2 _currentPointerPosition;
    /// From the held seat to the point of the ground by which it was picked up.
    Vec3 _offset;
    Vec3 _selectedBrickPickupPosition;
    Vec3 _previousPosition;
    /// The point of the ground that the last physics step pulled toward.
    Vec3 _lastPullTarget;
    Vec3 _simulatedSelectedGroundPosition;
    std::array<DragAxis, 2> _dragAxes;
    /// Runs while the finger is up but the seat is still gliding toward it.
    Task _bufferedRelease;
    std::vector<Vec3> _cellPositions;

    std::vector<std::unique_ptr<Booster>> _boosters;
    std::map<int, int> _boosterUsed;
    std::optional<TargetChoice> _targetChoice;
};

}  // namespace Corvane::Quarrow::Scripts
