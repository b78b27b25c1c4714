/*
 * Runs a settler from spawning to the moment its colliders are shut down. SetData dresses it and
 * hides the body, and SetVisualActive then pops the body in. While enabled it listens to the
 * player: picking up a seat decides whether the settler's collider blocks that seat, and dropping
 * it makes the settler solid again. _handledByElevator overrides both, since a passenger's
 * collider must stay off. _coveringSeat links the pick-up to FixedUpdate, which holds back the
 * blocking until the seat has moved off.
 */
#include "game/gameplay/settlers/Settler.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/data/Database.h"
#include "game/gameplay/board/BoardLayers.h"
#include "game/gameplay/board/PuzzleBoardProcessor.h"
#include "game/gameplay/input/PuzzlePlayer.h"
#include "game/gameplay/mechanics/BarrierSeatMechanic.h"
#include "game/gameplay/seats/Seat.h"
#include "game/gameplay/visuals/SeatOverlay.h"

namespace Corvane::Quarrow::Scripts {
namespace {

constexpr float kPopInSeconds = 0.3f;
constexpr float kMoodFadeSeconds = 0.25f;
constexpr float kHaltFadeSeconds = 0.15f;
constexpr Vec3 kElevatorLean{-10, 0, 0};
constexpr int kOutlineSlot = 1;

/// Settlers far from the camera lean back less than near ones to show it their faces.
Vec3 LeanOnRow(int gridY) {
    // Row 0 gives -45 about x and row 10 gives -25. Nothing clamps the result.
    return {2 * static_cast<float>(gridY) - 45, 0, 0};
}

}  // namespace

// Returns an empty reference when the prefab is missing, so callers must test the result. The
// board is looked up from the parent; ReloadSettlerData refuses to work without it.
Ref<Settler> Settler::Spawn(const SettlerData& data, Vec3 position, SceneObject& parent) {
    const Database& database = Database::Instance();
    if (!database.settlerPrefab) {
        Log::Error("Settler prefab is not assigned in Database.");
        return {};
    }
    const auto settler =
        Instantiate(database.settlerPrefab, position, parent.Rotation(), parent).GetComponent<Settler>();
    settler->SetData(data, database.GetPlumefallColor(data.colorIndex),
                     parent.GetComponentInParent<PuzzleBoardProcessor>());
    return settler;
}

void Settler::Awake() {
    // The authored scale has to be read before SetVisualActive first sets it to 0, because it is
    // the target of every pop-in.
    _visualScale = settlerVisual->LocalScale();
    if (bombTimerText) _bombTextOriginalScale = bombTimerText->Object().LocalScale();
    _trigger = Object().GetComponent<physics::Collider>();
    _trigger->OnTriggerEnter.Add(this, &Settler::OnTriggerEnter);
}

// Pairs with OnDisable, which removes both subscriptions. The player is looked up once and kept
// for later enables. A settler already in a seat stays deaf to seats when it is enabled again.
void Settler::OnEnable() {
    if (_isInHole) return;
    if (const auto board = Object().GetComponentInParent<PuzzleBoardProcessor>(); board && !_puzzlePlayer) {
        _puzzlePlayer = board->puzzlePlayer;
    }
    if (_puzzlePlayer) {
        _puzzlePlayer->OnSeatPickUp.Add(this, &Settler::OnSeatPickUp);
        _puzzlePlayer->OnSeatDrop.Add(this, &Settler::OnSeatDrop);
    }
    animator->Play(idleAnimation);
    // A random wait keeps settlers that are enabled together from fidgeting in step.
    _idleActTimer = Random::Range(4.0f, 10.0f);
}

void Settler::UnSubscribeFromEvents() {
    // Comes before the early return, so the bomb lets go of the clock even when there is no player
    // to unsubscribe from.
    _fuse.Renew();
    if (!_puzzlePlayer) return;
    _puzzlePlayer->OnSeatPickUp.RemoveAll(this);
    _puzzlePlayer->OnSeatDrop.RemoveAll(this);
}

void Settler::Update() {
    // The countdown stands still in an elevator or a seat, so the idle act cannot cut into the
    // animations played there.
    if (_handledByElevator || _isInHole) return;
    _idleActTimer -= Time::Delta();
    if (_idleActTimer > 0) return;
    _idleActTimer = Random::Range(8.0f, 14.0f);
    animator->CrossFade(idleActAnimation, kMoodFadeSeconds);
}

void Settler::SetData(const SettlerData& data, Color targetColor, Ref<PuzzleBoardProcessor> puzzleBoardProcessor) {
    SetData(data, targetColor);
    _puzzleBoardProcessor = puzzleBoardProcessor;
}

// ReloadSettlerData passes _data itself as `data`, so nothing here may clear or alter _data before
// `data` has been read for the last time.
void Settler::SetData(const SettlerData& data, Color targetColor) {
    const Database& database = Database::Instance();
    _data = data;
    _targetColor = targetColor;
    keyVisual->SetActive(data.hasKey);
    hammer->SetActive(data.hasHammer);
    bodyRenderer->SetMaterial(database.GetSettlerColorMaterial(data.colorIndex));
    PaintRenderers(*keyVisual, database.GetSeatColorMaterial(data.keyColorIndex));
    // A passenger keeps the lean that SetHandledByElevator gave it, even through a reload.
    if (spineBend && !_handledByElevator) spineBend->SetRotation(LeanOnRow(data.gridPos.y));

    settlerVisual->SetActive(false);
    // Starts off; OnSeatPickUp turns it on when a matching barrier seat is lifted.
    if (settlerBarrierCollider) settlerBarrierCollider->SetActive(false);
    InitializeBombState();
}

void Settler::ReloadSettlerData() {
    if (!_puzzleBoardProcessor) return Log::Error("PuzzleBoardProcessor is not assigned");
    SetData(_data, _targetColor);
    // SetData has just hidden the body, so it must be shown again before the board tells its
    // listeners to update.
    SetVisualActive();
    _puzzleBoardProcessor->InvokeUpdateSettlers.Raise();
}

void Settler::SetHandledByElevator(bool handled) {
    // With the flag set, OnSeatPickUp and OnSeatDrop leave the colliders alone, so the one
    // switched off below stays off.
    _handledByElevator = handled;
    if (spineBend) spineBend->SetRotation(kElevatorLean);
    settlerCollider->SetActive(!handled);
}

void Settler::SetVisualActive() {
    // Scaled to 0 before it is switched on, so the body never shows at full size ahead of the
    // pop-in.
    settlerVisual->SetLocalScale(0);
    settlerVisual->SetActive(true);
    tween::Scale(settlerVisual, _visualScale, kPopInSeconds).Ease(Ease::OutBack);
    animator->Play(AnyCheer());
}

void Settler::SetHighlight(bool highlight) {
    animator->CrossFade(highlight ? cheering04Animation : idleAnimation, kMoodFadeSeconds);
    bodyRenderer->OwnMaterial(kOutlineSlot).SetColor("_ColorOutline", highlight ? kWhite : kBlack);
}

void Settler::SetIdle() {
    animator->CrossFade(idleAnimation, kHaltFadeSeconds);
}

// Picks among pointers to the member strings, so the returned reference lives as long as the
// settler. `at` throws on index 4, so the upper end of the range has to be exclusive.
const std::string& Settler::AnyCheer() const {
    const std::array cheers{&cheering01Animation, &cheering02Animation, &cheering03Animation, &cheering04Animation};
    return *cheers.at(Random::Range(0, static_cast<int>(cheers.size())));
}

void Settler::OnSeatPickUp(Ref<Seat> seat) {
    const Ref<Seat> partner = seat->ConnectedSeat();
    const bool fitsSeat = _targetColor == seat->GetColor();
    const bool fitsPartner = partner && _targetColor == partner->GetColor();
    if (fitsSeat || fitsPartner) animator->CrossFade(AnyCheer(), kMoodFadeSeconds);
    // Not even its barrier collider: that could jut out of the elevator and catch a fence that slides past.
    if (_handledByElevator) return;

    // A settler of the right colour lets the seat itself pass, so this separate collider is what
    // still stops the fences.
    if ((fitsSeat || fitsPartner) && settlerBarrierCollider && seat->GetSeatMechanic<BarrierSeatMechanic>()) {
        settlerBarrierCollider->SetActive(true);
    }

    // A settler that only one half of a pair can take must go on blocking the other, so it joins that half's layer.
    const bool fitsOneHalf = partner && fitsSeat != fitsPartner;
    const std::string_view halfLayer = fitsSeat ? BoardLayers::kColorLayerA : BoardLayers::kColorLayerB;
    settlerCollider->SetLayerRecursively(Layers::Index(fitsOneHalf ? halfLayer : BoardLayers::kDefault));
    // For a red settler, a lone red seat gives false and passes, and a blue one gives true. A red
    // and blue pair gives true whichever half is held, and the layer chosen above sorts out the
    // halves.
    const bool blocks = fitsOneHalf || !fitsSeat;
    // If the seat already lies over the settler, blocking is put off: the collider stays off and
    // FixedUpdate turns it on later.
    _coveringSeat = blocks && seat->Covers(Object().Position()) ? seat : nullptr;
    settlerCollider->SetActive(blocks && !_coveringSeat);
}

// Checks at each physics step whether the covering seat has moved off, and makes the settler solid
// at the first step where it has.
void Settler::FixedUpdate() {
    if (!_coveringSeat || _coveringSeat->Covers(Object().Position())) return;
    _coveringSeat = {};
    settlerCollider->SetActive(true);
}

void Settler::OnSeatDrop(Ref<Seat> /*seat*/) {
    animator->CrossFade(idleAnimation, kMoodFadeSeconds);
    // The drop ends the wait as well: the settler blocks again at once, even if the seat still
    // covers it.
    _coveringSeat = {};
    if (!_handledByElevator) settlerCollider->SetActive(true);
}

void Settler::DisableAllCollider() {
    // Must be cleared, or FixedUpdate would switch the collider back on once the seat moved away.
    _coveringSeat = {};
    settlerCollider->SetActive(false);
    if (settlerBarrierCollider) settlerBarrierCollider->SetActive(false);
    _trigger->SetEnabled(false);
}

// The required fields are used without a null test. A settler may lack the optional ones, so test
// those before use.
void Settler::Fields(FieldTable& table) {
    ENGINE_FIELDS(table, animator, settlerVisual, settlerCollider, bodyRenderer, keyVisual, hammer);
    table.AddOptional("settlerBarrierCollider", settlerBarrierCollider);
    table.AddOptional("bombVisual", bombVisual);
    table.AddOptional("bombTimerText", bombTimerText);
    table.AddOptional("spineBend", spineBend);
    table.AddOptional("handBooster", handBooster);
    table.AddComputed("settlerData", _data);
}

}  // namespace Corvane::Quarrow::Scripts
