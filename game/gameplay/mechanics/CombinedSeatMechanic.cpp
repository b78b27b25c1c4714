/*
 * Joins two seats into one that is dragged as a whole. Each half looks up its partner by id once
 * the board is ready, and the parent half then does the building: it clones the child's colliders
 * onto itself, switches off the child's own, links the nails and hangs the child under its model.
 * Removing either half leads to Unbind, which clears the link and has the partner drop its half
 * too. The clones and connectors belong to the parent half and go when it detaches the child.
 */
#include "game/gameplay/mechanics/CombinedSeatMechanic.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/data/Database.h"
#include "game/gameplay/board/BoardLayers.h"
#include "game/gameplay/board/PuzzleBoardProcessor.h"
#include "game/gameplay/effects/ClonedCollider.h"
#include "game/gameplay/mechanics/LayeredSeatMechanic.h"
#include "game/gameplay/seats/Seat.h"

namespace Corvane::Quarrow::Scripts {
namespace {

// Multiplied into a local position, it zeroes the height and keeps the rest: (2, 0.5, 4) becomes
// (2, 0, 4).
constexpr Vec3 kLevel{1, 0, 1};
constexpr float kSameNailDistance = 0.01f;

void SetTriggers(const SceneObject& object, bool isTrigger) {
    for (const auto collider : object.GetComponentsInChildren<physics::Collider>()) collider->SetTrigger(isTrigger);
}

// Both nails must exist; FindClosestNailPairs drops empty ones before it measures.
float DistanceOf(const CombinedSeatMechanic::NailPair& pair) {
    return glm::distance(pair.first->Position(), pair.second->Position());
}

std::string NameOf(Ref<SceneObject> object) {
    return object ? object->Name() : std::string();
}

}  // namespace

void CombinedSeatMechanic::Initialize() {
    connectedSeat = {};
    if (!puzzleBoardProcessor) return;
    // On a finished board the partner can be looked up now. While a level is still being built it
    // may not exist yet, so the lookup waits for OnBoardCreated.
    if (puzzleBoardProcessor->IsBoardReady()) {
        Log::Info("InitializeConnectedSeat: Board is ready, initializing connected seat immediately");
        return InitializeConnectedSeat();
    }
    Log::Info("InitializeConnectedSeat: Board is not ready, waiting for board to be ready, adding callback");
    // Makes CanBindTo stricter: in a loaded level the partner must already carry its own half.
    _isFromLevel = true;
    puzzleBoardProcessor->OnBoardCreated.Add(this, &CombinedSeatMechanic::InitializeConnectedSeat);
}

void CombinedSeatMechanic::InitializeConnectedSeat() {
    Log::Info("InitializeConnectedSeat: Initializing connected seat");
    // Unsubscribes first, so a later board does not run this again for the same half.
    puzzleBoardProcessor->OnBoardCreated.RemoveAll(this);
    // A second run would clone the colliders once more.
    if (connectedSeat) return Log::Info("InitializeConnectedSeat: Connected seat already exists, skipping");

    const Ref<Seat> partner = puzzleBoardProcessor->GetSeatByUniqueID(connectedSeatID);
    if (!CanBindTo(partner)) {
        return Log::Error("Seat {} stays single: seat {} is not its other half.", seat->UniqueID(), connectedSeatID);
    }
    connectedSeat = partner;
    Log::Info("InitializeConnectedSeat: Connected seat: {}", partner->UniqueID());
    // Both halves get here, but only the parent builds, so the pair is put together once.
    if (!isChildSeat) AttachCombinedChild();
}

bool CombinedSeatMechanic::CanBindTo(Ref<Seat> partner) const {
    if (!partner || partner == seat) return false;
    const Ref<CombinedSeatMechanic> other = partner->GetSeatMechanic<CombinedSeatMechanic>();
    // The level editor attaches the parent's half first.
    if (!other) return !_isFromLevel && !isChildSeat;
    // One must be parent and the other child, and the ids must point at each other. Parent seat 3
    // naming 7 binds only if seat 7 is a child that names 3.
    return other->isChildSeat != isChildSeat && puzzleBoardProcessor->GetSeatByUniqueID(other->connectedSeatID) == seat;
}

void CombinedSeatMechanic::AttachCombinedChild() {
    Log::Info("InitializeConnectedSeat: Cloning connected seat's static and dragging collider GameObjects");
    Seat& child = *connectedSeat;
    // The child would keep whatever is left of the model's pop-in for good.
    seat->SettleModel();

    // The clones give the parent the shape of the whole pair. The child's own colliders then step
    // back, so that they do not block the parent that carries them.
    CloneConnectedSeatStaticCollider();
    CloneConnectedSeatDraggingCollider();
    ChangeConnectedSeatStaticColliderToTrigger();
    DisableConnectedSeatDraggingCollider();
    CreateNailConnectors();

    // From here on the child follows every movement of the parent's model.
    child.Object().SetParent(seat->seatModel);
    child.Object().SetLocalPosition(child.Object().LocalPosition() * kLevel);
}

void CombinedSeatMechanic::OnSelected() {
    // Only the parent half ever has a clone, so a child half stops here. The parent's own collider
    // and the clone get separate layers.
    if (!_clonedDraggingCollider) return;
    seat->draggingCollider->SetLayerRecursively(Layers::Index(BoardLayers::kColorLayerA));
    _clonedDraggingCollider->SetLayerRecursively(Layers::Index(BoardLayers::kColorLayerB));
}

void CombinedSeatMechanic::OnRemove() {
    // The child half owns no clones or connectors, so it only cuts the link; taking the pair apart
    // is the parent's work.
    isChildSeat ? Unbind() : DetachCombinedChild();
}

void CombinedSeatMechanic::DetachCombinedChild() {
    if (!connectedSeat) return Log::Warning("DetachCombinedChild: No connected seat to detach");
    if (isChildSeat) {
        return Log::Warning(
            "DetachCombinedChild: Cannot detach from child seat, this method should only be called from parent seat");
    }
    Seat& child = *connectedSeat;
    Log::Info("DetachCombinedChild: Detaching connected seat {}", child.UniqueID());
    DeleteClonedStaticCollider();
    DeleteClonedDraggingCollider();
    DeleteNailConnectors();
    // Has to run before Unbind, which clears the connectedSeat that it reads.
    ChangeConnectedSeatStaticColliderToCollider();
    // Makes the child a sibling of the parent seat again, no longer carried by its model.
    child.Object().SetParent(seat->Object().Parent());
    child.SetOutlineActive(false);

    // A pair mostly splits between two cells, in the player's hand.
    const bool isLeaving = child.IsClosing() && !child.GetSeatMechanic<LayeredSeatMechanic>();
    // A closing child without a further layer is left where it is; any other has to stand on a
    // cell again.
    if (!isLeaving) child.SnapToGrid();
    Unbind();
    Log::Info("DetachCombinedChild: Successfully detached combined child seat");
}

void CombinedSeatMechanic::Unbind() {
    // The link is cleared before the partner is told. When the partner's half unbinds in turn,
    // this side no longer names it, and the calls do not go round in circles.
    const Ref<Seat> partner = std::exchange(connectedSeat, {});
    if (partner && partner->ConnectedSeat() == seat) partner->RemoveMechanic(typeid(CombinedSeatMechanic));
}

void CombinedSeatMechanic::CloneConnectedSeatStaticCollider() {
    _clonedStaticCollider =
        CloneCollider(*connectedSeat->staticCollider, *seat->staticCollider, "ClonedStaticCollider_");
}

void CombinedSeatMechanic::CloneConnectedSeatDraggingCollider() {
    _clonedDraggingCollider =
        CloneCollider(*connectedSeat->draggingCollider, *seat->draggingCollider, "ClonedDraggingCollider_");
}

Ref<SceneObject> CombinedSeatMechanic::CloneCollider(const SceneObject& source, SceneObject& parent,
                                                     std::string_view prefix) const {
    SceneObject& copy = parent.AddChild(std::string(prefix) + connectedSeat->Object().Name());
    copy.SetPosition(source.Position());
    copy.SetRotation(source.Rotation());
    copy.SetLocalPosition(copy.LocalPosition() * kLevel);
    // Records the child as the seat that this collider stands for, although it sits under the
    // parent.
    copy.AddComponent<ClonedCollider>().trueSeat = connectedSeat;
    // Read from the object itself, so the source must carry its collider directly and not on a
    // child object.
    const Ref<physics::Collider> original = source.GetComponent<physics::Collider>();
    copy.AddComponent<physics::Collider>(original->Shapes(), original->Height());
    return copy;
}

void CombinedSeatMechanic::DeleteClonedStaticCollider() {
    DestroyImmediately(_clonedStaticCollider);
}

void CombinedSeatMechanic::DeleteClonedDraggingCollider() {
    DestroyImmediately(_clonedDraggingCollider);
}

void CombinedSeatMechanic::ChangeConnectedSeatStaticColliderToTrigger() const {
    SetTriggers(*connectedSeat->staticCollider, true);
}

void CombinedSeatMechanic::ChangeConnectedSeatStaticColliderToCollider() const {
    SetTriggers(*connectedSeat->staticCollider, false);
}

void CombinedSeatMechanic::DisableConnectedSeatDraggingCollider() const {
    connectedSeat->draggingCollider->SetActive(false);
}

void CombinedSeatMechanic::CreateNailConnectors() {
    // Clears the old connectors, so a repeated call does not double them.
    DeleteNailConnectors();
    const Nails own = seat->seatNails;
    const Nails connected = connectedSeat->seatNails;
    // Without nails on both seats the pair stays joined but shows no connector.
    if (own.empty() || connected.empty()) return;
    Log::Info("Creating nail connectors: Current seat has {} nails, Connected seat has {} nails", own.size(),
              connected.size());
    const std::vector<NailPair> pairs = FindClosestNailPairs(own, connected);
    Log::Info("Found {} nail pairs", pairs.size());
    for (const auto& [nail1, nail2] : pairs) {
        if (nail1 && nail2 && nail1 != nail2) {
            CreateNailConnector(*nail1, *nail2);
        } else {
            Log::Warning("Invalid nail pair detected: nail1={}, nail2={}", NameOf(nail1), NameOf(nail2));
        }
    }
}

// Measures every nail of one seat against every nail of the other and keeps the pairs that are
// about as close as the closest, using each nail once. With distances 1, 1.005 and 1.4, the first
// two can be kept and 1.4 ends the search, as it is 0.4 above the shortest.
std::vector<CombinedSeatMechanic::NailPair> CombinedSeatMechanic::FindClosestNailPairs(Nails currentNails,
                                                                                       Nails connectedNails) {
    std::vector<NailPair> candidates;
    for (const Ref<SceneObject> current : currentNails) {
        for (const Ref<SceneObject> connected : connectedNails) {
            if (current && connected && current != connected) candidates.emplace_back(current, connected);
        }
    }
    // Stable, so equally distant pairs stay in nail order and the choice is the same each time.
    std::ranges::stable_sort(candidates, {}, DistanceOf);

    std::vector<NailPair> pairs;
    for (const NailPair& candidate : candidates) {
        if (DistanceOf(candidate) - DistanceOf(candidates.front()) >= kSameNailDistance) break;
        const auto sharesNail = [&](const NailPair& pair) {
            return pair.first == candidate.first || pair.second == candidate.second;
        };
        // Candidates come nearest first, so a nail that could serve two pairs goes to the closer
        // one.
        if (std::ranges::none_of(pairs, sharesNail)) pairs.push_back(candidate);
    }
    return pairs;
}

void CombinedSeatMechanic::CreateNailConnector(const SceneObject& nail1, const SceneObject& nail2) {
    const Template& source = Database::Instance().nailConnectorPrefab;
    if (!source) return;
    SceneObject& connector = Instantiate(source, {}, kNoRotation, seat->seatModel);
    connector.SetName(fmt::format("NailConnector_{}_{}", nail1.Name(), nail2.Name()));
    // Sits at the first nail, at height 0 of the model.
    connector.SetLocalPosition(seat->seatModel->ToLocal(nail1.Position()) * kLevel);

    // Aims at the partner's cell nearest to the second nail, and at the nail itself if there is no
    // such cell.
    const Ref<SceneObject> cell = connectedSeat->GetClosestSubBlock(nail2.Position());
    const Vec3 toPartner = Normalized((cell ? cell->Position() : nail2.Position()) - nail1.Position());
    // Yaw counts from +z toward +x, and the connector is turned a further 90 degrees: a partner
    // toward +z gives 90, one toward +x gives 180. Without a direction the rotation stays as
    // spawned.
    if (toPartner != Vec3()) connector.SetRotation(FromYaw(glm::degrees(std::atan2(toPartner.x, toPartner.z)) + 90));
    _nailConnectors.emplace_back(connector);
}

void CombinedSeatMechanic::DeleteNailConnectors() {
    // The list is emptied before the objects go, so it never holds destroyed connectors.
    for (const Ref<SceneObject> connector : std::exchange(_nailConnectors, {})) DestroyImmediately(connector);
}

void CombinedSeatMechanic::Fields(FieldTable& table) {
    SeatMechanic::Fields(table);
    AddReference(table, "connectedSeat");
    // The id is what binds the pair after loading; Initialize clears connectedSeat and looks it up
    // anew.
    ENGINE_FIELDS(table, isChildSeat, connectedSeatID);
}

}  // namespace Corvane::Quarrow::Scripts
