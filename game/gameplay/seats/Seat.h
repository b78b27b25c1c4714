#pragma once

#include <memory>
#include <optional>
#include <typeinfo>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "game/gameplay/level/SeatData.h"
#include "game/gameplay/mechanics/SeatMechanic.h"
#include "platform/Haptics.h"

namespace engine::ui {
class Text;
}

namespace Corvane {
class SeatMechanicVisual;
}

namespace Corvane::Quarrow::Scripts {

class PuzzleBoardProcessor;
struct SeatDefinition;

/// A brick that the player drags over the settlers of its colour. It counts the places that it has left, and closes
/// and leaves the board, once, when they are taken. Seats are pooled: nothing that one starts outlives its use.
class Seat final : public Component {
public:
    /// Which colour of a layered seat a place belongs to.
    enum class Place { Current, UnderLayer };

    /// What a probe found in the seat's way.
    struct Blocker {
        /// Of the last cell whose probe hit, which need not be the nearest.
        float distance = 0;
        std::vector<Ref<Seat>> seats;
    };

    /// Set by the pool that made the seat. The definitions last the whole run.
    const SeatDefinition* seatDefinition = nullptr;
    Ref<SceneObject> seatModel;
    Ref<SceneObject> outline;
    /// Each carries one collider: the first while the seat rests, the second while it is carried.
    Ref<SceneObject> staticCollider;
    Ref<SceneObject> draggingCollider;
    /// One marker in the middle of each cell, at ground height.
    std::vector<Ref<SceneObject>> seatSubBlocks;
    std::vector<Ref<SceneObject>> seatNails;
    Ref<SeatMechanicVisual> seatMechanicVisual;
    float sfxPitch = 1;
    Ref<SceneObject> center;
    Ref<ui::Text> settlerCountText;
    Ref<SceneObject> settlerCountPanel;
    std::vector<Ref<SceneObject>> capTransforms;
    int defaultSettlerCount = 2;

    /// The seat's own copy. Its position is in world x and z, and its mechanic records mirror the live mechanics.
    SeatData seatData;
    /// The seat has already met an obstacle, or been met, since it was last put down.
    bool isCollided = false;

    /// The seat that a collider belongs to, or stands in for as the copy that a pair's parent holds.
    static Ref<Seat> Behind(const physics::Collider& collider);

    /// Leaves the model hidden.
    void Init(Ref<PuzzleBoardProcessor> board, SeatData data, int boardRotationY);
    void OnGetFromPool();
    void OnReturnToPool();

    Ref<PuzzleBoardProcessor> Board() const { return _puzzleBoardProcessor; }
    physics::Rigidbody& Rb() const { return *_rb; }
    int UniqueID() const { return seatData.uniqueID; }
    Vec3 CenterPoint() const { return center->Position(); }
    /// The earlier one on a tie.
    Ref<SceneObject> GetClosestSubBlock(Vec3 position) const;

    /// Whether a point of the ground lies under this seat or the other half of its pair.
    bool Covers(Vec3 position) const;

    /// The colour that the seat takes now: its layer's while it has one.
    int ColorIndex() const;
    Color GetColor() const;
    /// The seat's own colour, under any layer.
    Color GetOutsideLayerdColor() const;

    void ShowSpawnVisualPop();
    void SpawnVisualInstant() { seatModel->SetActive(true); }
    /// Ends the model's pop-in or shake and puts it at rest.
    void SettleModel();
    void SetOutlineActive(bool isActive);
    void SetHoleVisible(bool visible) { seatModel->SetActive(!visible); }
    void ShakeAnimation();
    /// Shows the player that the seat will not be picked up.
    void ShakeInRefusal();

    /// The count shown. It falls when a settler has arrived; the room falls as soon as one sets off.
    int SettlerCount() const { return _settlerCount; }
    int Room(Place place = Place::Current) const;
    bool HasRoomForSettler() const { return Room() > 0; }
    bool IsClosing() const { return _isClosing; }
    /// Keeps a place for a settler on its way, which calls `TakeReservedPlace` on arrival.
    void ReservePlace(Place place = Place::Current);
    void TakeReservedPlace(Place place = Place::Current);
    void ReduceSettlerCount(bool isReducedFromOuterLayerByHammerBooster);
    void ResetSettlerCount();
    void UpdateSettlerCount();
    void BoosterDestroy(int affectValue, const Template& particle);

    bool CanBeSelected();
    void OnSelect(bool isFreemove);
    void OnDeselect();
    /// Despite its name, makes the body kinematic again: the physical half of putting the seat down.
    void TurnOffKinematic();
    void SetVelocity(Vec3 velocity);
    /// Probes `distance` beyond the edge of each cell. Settlers that the seat could take do not count.
    std::optional<Blocker> CheckBlockingCollider(Vec3 direction, float distance) const;
    /// Records the nearest cell as the seat's position.
    void UpdateDataPosition();
    /// Slides onto the nearest cell.
    void SnapToGrid();
    Task HapticDelayedAsync(platform::HapticType type, float delay);

    const std::vector<std::unique_ptr<SeatMechanic>>& SeatMechanics() const { return _seatMechanics; }
    /// The mechanic of exactly this class.
    Ref<SeatMechanic> GetSeatMechanic(const std::type_info& mechanicClass) const;
    template <class T>
    Ref<T> GetSeatMechanic() const {
        return static_cast<T*>(GetSeatMechanic(typeid(T)).Get());
    }
    /// The other half of the pair that this seat is bound into.
    Ref<Seat> ConnectedSeat() const;

    /// Adds its record too, and gives it this seat and board.
    void AddMechanic(std::unique_ptr<SeatMechanic> mechanic);
    /// A mechanic may remove itself from inside any of its hooks.
    void RemoveMechanic(const std::type_info& mechanicClass);
    void RemoveAllMechanics();
    void AddMechanicVisual(const SeatMechanic& mechanic, int boardRotationY);
    void UpdateMechanicVisual(const SeatMechanic& mechanic);
    void RemoveMechanicVisual(const SeatMechanic& mechanic);

    /// For the level editor: the nearest other seat of the same shape in another colour.
    Ref<Seat> CheckNearestFusibleSeat() const;
    /// For the level editor: the nearest other seat that is in no pair.
    Ref<Seat> CheckNearestCombinableSeat() const;
    /// A quarter turn clockwise, with the other half of a pair. The recorded rotation is never wrapped.
    void Turn();
    /// Stands on the nearest cell at once, also in the player's hand.
    void JumpToGrid();
    /// Hooks for a line from the held seat to the one it would fuse with. No line is drawn, so none is ever dropped.
    void DrawLineRenderer(Ref<Seat> /*targetSeat*/) const {}
    void ClearLineRenderer() const {}

    /// For building templates: a marker under "SubBlocks" for each shape of the dragging collider.
    void GatherSubBlocks();
    /// For building templates: the nails are the objects that carry a `GizmoSphereDrawer`.
    void GatherNails();

    void Fields(FieldTable& table) override;

private:
    friend class SeatMechanic;

    void Awake() override;

    /// So that the number reads the same whatever the seat's yaw.
    void LayCountFlat();
    int Capacity() const;
    void BeginClosing();
    void OnFull();
    void PopLayer();
    void Close();
    void LeaveBoard();
    void OpenCaps();

    bool IsIgnoredByProbe(const physics::Collider& collider) const;

    void Attach(std::unique_ptr<SeatMechanic> mechanic, int boardRotationY);
    void Detach(SeatMechanic& mechanic);
    /// For walks in which mechanics may remove themselves or one another.
    std::vector<Ref<SeatMechanic>> MechanicsNow() const;

    Ref<physics::Rigidbody> _rb;
    Ref<PuzzleBoardProcessor> _puzzleBoardProcessor;
    /// Owns the timers and tweens of this use of the seat.
    Lifetime _use;
    tween::Tween _snapTween;
    tween::Tween _shakeTween;
    bool _isDragging = false;
    bool _isClosing = false;

    int _settlerCount = 0;
    int _reservedPlaces = 0;
    int _reservedUnderLayer = 0;
    int _setterReducedFromOuterLayerByHammerBooster = 0;

    std::vector<std::unique_ptr<SeatMechanic>> _seatMechanics;
    /// Removed mechanics, kept until the seat's next use because one of their hooks may still be running.
    std::vector<std::unique_ptr<SeatMechanic>> _retiredMechanics;
};

}  // namespace Corvane::Quarrow::Scripts
