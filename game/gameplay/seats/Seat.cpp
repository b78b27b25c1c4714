/*
 * Prepares a pooled seat for a board and wipes it afterwards. Init takes the data, resets the
 * counts, paints the seat and attaches its mechanics, and leaves the model hidden until
 * ShowSpawnVisualPop; OnReturnToPool undoes this before the seat is used again. The rest answers
 * questions of colour and position, plays small animations on the model alone, and gathers the
 * blocks and nails that other code measures from.
 */
#include "game/gameplay/seats/Seat.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/data/Database.h"
#include "game/gameplay/board/PuzzleBoardProcessor.h"
#include "game/gameplay/effects/ClonedCollider.h"
#include "game/gameplay/mechanics/LayeredSeatMechanic.h"
#include "game/gameplay/seats/GizmoSphereDrawer.h"
#include "game/gameplay/settlers/Settler.h"
#include "game/gameplay/visuals/SeatMechanicVisual.h"

namespace Corvane::Quarrow::Scripts {
namespace {

constexpr Vec3 kLyingFlat{90, 0, 0};
constexpr float kPopInSeconds = 0.6f;
constexpr Vec3 kHop{0, 0.5f, 0};
constexpr float kHopSeconds = 0.2f;
constexpr int kHopVibrato = 3;
constexpr Vec3 kRefusalStrength{0.13f, 0, 0.13f};
constexpr float kRefusalSeconds = 0.15f;

void Paint(const Seat& seat, const render::MaterialPtr& material) {
    for (const Ref<render::MeshRenderer> renderer : seat.Object().GetComponentsInChildren<render::MeshRenderer>()) {
        const SceneObject& object = renderer->Object();
        // The outline and anything with "Chain" in its name keep their own material.
        const bool keepsItsOwn = seat.outline.Get() == &object || object.Name().find("Chain") != std::string::npos;
        if (!keepsItsOwn) renderer->SetMaterial(material);
    }
}

std::unique_ptr<SeatMechanic> ReadMechanic(const SeatMechanicData& record) {
    try {
        // A record that cannot be parsed costs the seat that one mechanic, not the whole set-up.
        return SeatMechanic::FromRecord(record);
    } catch (const json::Error& error) {
        Log::Error("The mechanic {} is left out: {}", record.type, error.what());
        return nullptr;
    }
}

}  // namespace

Ref<Seat> Seat::Behind(const physics::Collider& collider) {
    const Ref<ClonedCollider> copy = collider.Object().GetComponentInParent<ClonedCollider>();
    // A hit on a cloned collider leads to the seat it stands for, not to a seat above it in the
    // hierarchy.
    return copy ? copy->trueSeat : collider.Object().GetComponentInParent<Seat>();
}

void Seat::Awake() {
    _rb = Object().GetComponent<physics::Rigidbody>();
}

void Seat::Init(Ref<PuzzleBoardProcessor> board, SeatData data, int boardRotationY) {
    _puzzleBoardProcessor = board;
    seatData = std::move(data);
    _retiredMechanics.clear();
    // Capacity reads the override from seatData, so the data must be in place by now.
    _settlerCount = Capacity();
    _reservedPlaces = _reservedUnderLayer = _setterReducedFromOuterLayerByHammerBooster = 0;
    settlerCountPanel->SetActive(_settlerCount > 0);
    LayCountFlat();
    Paint(*this, Database::Instance().GetSeatColorMaterial(seatData.colorID));

    // The loop runs over a copy, because attaching a spent mechanic erases its record from the
    // list in seatData.
    for (const SeatMechanicData& record : std::vector(seatData.seatMechanicDatas)) {
        if (std::unique_ptr<SeatMechanic> mechanic = ReadMechanic(record)) Attach(std::move(mechanic), boardRotationY);
    }
    // The panel is painted after the mechanics are attached, since a layer changes the colour that
    // ColorIndex returns.
    UpdateSettlerCount();
    seatModel->SetActive(false);
}

void Seat::LayCountFlat() {
    settlerCountText->Object().Parent()->SetEulerAngles(kLyingFlat);
}

void Seat::OnGetFromPool() {
    Object().SetLocalScale(1);
    Object().SetRotation(kNoRotation);
    SettleModel();
}

void Seat::OnReturnToPool() {
    // The mechanics go first: the other half of a pair rides on this seat, and must be left as it stands.
    RemoveAllMechanics();
    for (const Ref<Settler> rider : Object().GetComponentsInChildren<Settler>(Inactive::Include)) {
        DestroyImmediately(rider->Object());
    }
    // The closing tweens and delays are bound to _use, so it is renewed before the pose is reset;
    // a shrink still running would spoil the scale.
    _use.Renew();
    seatMechanicVisual->CancelAnimations();

    TurnOffKinematic();
    OnGetFromPool();
    OpenCaps();
    seatModel->SetActive(true);
    SetOutlineActive(false);
    _isDragging = _isClosing = isCollided = false;
    _settlerCount = 0;
    // seatDefinition is left alone: it is set once at creation, and the pool is found by it.
    seatData = {};
    _puzzleBoardProcessor = {};
}

Ref<SceneObject> Seat::GetClosestSubBlock(Vec3 position) const {
    // The distance includes height, and a seat without blocks yields null.
    const auto closest = std::ranges::min_element(
        seatSubBlocks, {}, [position](Ref<SceneObject> block) { return glm::distance(block->Position(), position); });
    return closest == seatSubBlocks.end() ? Ref<SceneObject>() : *closest;
}

int Seat::ColorIndex() const {
    const Ref<LayeredSeatMechanic> layer = GetSeatMechanic<LayeredSeatMechanic>();
    // While the layer is on, the seat counts as the layer mechanic's colour; once it pops, the
    // colour in seatData takes over. GetOutsideLayerdColor returns the latter at any time.
    return layer ? layer->layerdSeatColorID : seatData.colorID;
}

Color Seat::GetColor() const {
    return Database::Instance().GetPlumefallColor(ColorIndex());
}

Color Seat::GetOutsideLayerdColor() const {
    return Database::Instance().GetPlumefallColor(seatData.colorID);
}

void Seat::ShowSpawnVisualPop() {
    // The scale drops to zero before the model is shown, or it would flash at full size.
    seatModel->SetLocalScale(0);
    seatModel->SetActive(true);
    tween::Scale(seatModel, 1, kPopInSeconds).Ease(Ease::OutBounce);
}

void Seat::SettleModel() {
    tween::Kill(seatModel);
    seatModel->SetLocalPosition({});
    seatModel->SetLocalScale(1);
}

void Seat::SetOutlineActive(bool isActive) {
    if (outline) outline->SetActive(isActive);
}

void Seat::ShakeAnimation() {
    // A second punch during the first is ignored, so that hops do not pile up and shift the model.
    if (!_shakeTween.IsPlaying()) _shakeTween = tween::PunchPosition(seatModel, kHop, kHopSeconds, kHopVibrato);
}

void Seat::ShakeInRefusal() {
    // Each refusal starts from the rest pose, whatever animation it interrupts.
    SettleModel();
    tween::ShakePosition(seatModel, kRefusalStrength, kRefusalSeconds).Ease(Ease::OutElastic);
}

void Seat::GatherSubBlocks() {
    Ref<SceneObject> parent = Object().Find("SubBlocks");
    if (!parent) parent = Object().AddChild("SubBlocks");
    seatSubBlocks.clear();
    for (const physics::Shape& cell : draggingCollider->GetComponent<physics::Collider>()->Shapes()) {
        SceneObject& marker = parent->AddChild("SubBlock");
        // The shape's centre is flat, with its y along the collider's local z: (1, -1) becomes (1,
        // 0, -1). The marker's world height is then set to zero.
        marker.SetPosition(draggingCollider->ToWorld({cell.center.x, 0, cell.center.y}) * Vec3(1, 0, 1));
        seatSubBlocks.emplace_back(marker);
    }
}

void Seat::GatherNails() {
    seatNails.clear();
    for (const Ref<GizmoSphereDrawer> marker : Object().GetComponentsInChildren<GizmoSphereDrawer>()) {
        seatNails.emplace_back(marker->Object());
    }
    Log::Info("GatherNails: Found {} nails", seatNails.size());
}

void Seat::Fields(FieldTable& table) {
    ENGINE_FIELDS(table, seatModel, staticCollider, draggingCollider, seatSubBlocks, seatNails, seatMechanicVisual,
                  sfxPitch, center, settlerCountText, settlerCountPanel, capTransforms, defaultSettlerCount, seatData);
    // A seat may have no outline, which SetOutlineActive allows for too.
    table.AddOptional("outline", outline);
    table.AddComputed("settlerCount", _settlerCount);
}

}  // namespace Corvane::Quarrow::Scripts
