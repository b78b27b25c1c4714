#pragma once

#include <span>
#include <utility>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/gameplay/mechanics/SeatMechanic.h"

namespace Corvane::Quarrow::Scripts {

/// Joins two seats, each of which carries one of these, until either is full. The parent is the one that is dragged:
/// the child rides under its model, and copies of the child's colliders make the parent solid in its place.
class CombinedSeatMechanic final : public SeatMechanic {
public:
    using Nails = std::span<const Ref<SceneObject>>;
    using NailPair = std::pair<Ref<SceneObject>, Ref<SceneObject>>;

    explicit CombinedSeatMechanic(int connectedSeatID = 0, bool isChildSeat = false)
        : isChildSeat(isChildSeat), connectedSeatID(connectedSeatID) {}

    /// Empty until the pair is bound, which waits for the board to be ready.
    Ref<Seat> connectedSeat;
    bool isChildSeat;
    int connectedSeatID;

    /// The pairs that are as close as the closest two nails, each nail in at most one.
    static std::vector<NailPair> FindClosestNailPairs(Nails currentNails, Nails connectedNails);

    /// The parent's side of a split: sets the child down as a single seat, and removes the child's mechanic.
    void DetachCombinedChild();

    void Fields(FieldTable& table) override;
    Info GetInfo() const override { return {"Combined Seats", "Combined seats will move together."}; }

    void Initialize() override;
    void OnRemove() override;
    void OnSelected() override;
    void OnSeatFullFill() override { RemoveFromSeat(); }

private:
    void InitializeConnectedSeat();
    bool CanBindTo(Ref<Seat> partner) const;
    void AttachCombinedChild();
    /// Whichever half goes first takes the other with it.
    void Unbind();

    void CloneConnectedSeatStaticCollider();
    void CloneConnectedSeatDraggingCollider();
    Ref<SceneObject> CloneCollider(const SceneObject& source, SceneObject& parent, std::string_view prefix) const;
    void DeleteClonedStaticCollider();
    void DeleteClonedDraggingCollider();
    /// As triggers, the child's own colliders still collect its settlers.
    void ChangeConnectedSeatStaticColliderToTrigger() const;
    void ChangeConnectedSeatStaticColliderToCollider() const;
    void DisableConnectedSeatDraggingCollider() const;

    void CreateNailConnectors();
    void CreateNailConnector(const SceneObject& nail1, const SceneObject& nail2);
    void DeleteNailConnectors();

    /// Attached during a level's build, where the partner must bring its own half of the pair.
    bool _isFromLevel = false;
    Ref<SceneObject> _clonedStaticCollider;
    Ref<SceneObject> _clonedDraggingCollider;
    std::vector<Ref<SceneObject>> _nailConnectors;
};

}  // namespace Corvane::Quarrow::Scripts
