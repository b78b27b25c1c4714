#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/OverrideRotation.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "game/gameplay/level/SettlerData.h"

namespace engine::ui {
class Text;
}

namespace Corvane::Quarrow::Scripts {

class PuzzleBoardProcessor;
class PuzzlePlayer;
class Seat;

/// A character that stands on a cell or waits in an elevator, blocks the seats of other colours and drops into one of
/// its own. Once `IsInHole`, it has a place in a seat and nothing else may take it.
class Settler final : public Component {
public:
    Ref<animation::Animator> animator;
    Ref<SceneObject> settlerVisual;
    /// Stops the seats that may not pass. The trigger that catches seats is on the settler's own object.
    Ref<SceneObject> settlerCollider;
    /// Stops the fences of a barrier seat.
    Ref<SceneObject> settlerBarrierCollider;
    Ref<SceneObject> bombVisual;
    Ref<ui::Text> bombTimerText;
    Ref<animation::OverrideRotation> spineBend;
    /// Its second material draws the outline.
    Ref<render::MeshRenderer> bodyRenderer;
    Ref<animation::Animator> handBooster;
    Ref<SceneObject> keyVisual;
    Ref<SceneObject> hammer;

    std::string idleAnimation = "Idle";
    std::string idleActAnimation = "Idle_Act";
    std::string fall01Animation = "Fall_01";
    std::string fall02Animation = "Fall_02";
    std::string fall03Animation = "Fall_03";
    std::string fall04Animation = "Fall_04";
    std::string cheering01Animation = "Cheering_01";
    std::string cheering02Animation = "Cheering_02";
    std::string cheering03Animation = "Cheering_03";
    std::string cheering04Animation = "Cheering_04";
    std::string jumpAnimation = "Jump";
    std::string walkAnimation = "Walk_01";

    /// Makes a settler from the shipped template, with its body still hidden. Logs an error when there is none.
    static Ref<Settler> Spawn(const SettlerData& data, Vec3 position, SceneObject& parent);

    /// Hides the body until `SetVisualActive`, and arms the bomb.
    void SetData(const SettlerData& data, Color targetColor);
    void SetData(const SettlerData& data, Color targetColor, Ref<PuzzleBoardProcessor> puzzleBoardProcessor);
    void ReloadSettlerData();
    const SettlerData& Data() const { return _data; }
    Color GetColor() const { return _targetColor; }

    bool IsInHole() const { return _isInHole; }
    bool IsHandledByElevator() const { return _handledByElevator; }
    void SetHandledByElevator(bool handled);

    void SetVisualActive();
    void SetHighlight(bool highlight);
    void SetIdle();
    void OnWalk() { animator->Play(walkAnimation); }
    void OnElevatorJump() { animator->Play(jumpAnimation); }
    void PlayPullingAnimation();
    static void PlayFallSound(Vec3 position);

    /// Takes the settler out of play: from now on it rides on that cell of a seat, and neither blocks nor listens.
    void EnterHole(SceneObject& subBlock);
    /// Sinks out of sight, calls `onArrival`, and is then removed from the board and destroyed.
    void Sink(float delay, std::function<void()> onArrival = {});

    /// The hammer's jump. False, with nothing changed, when no seat has room for this settler.
    bool PickThisSettlerToClosestSeat();

    void DisableAllCollider();
    void UnSubscribeFromEvents();

    void Fields(FieldTable& table) override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { UnSubscribeFromEvents(); }
    void Update() override;
    void FixedUpdate() override;

    const std::string& AnyCheer() const;

    void OnSeatPickUp(Ref<Seat> seat);
    void OnSeatDrop(Ref<Seat> seat);
    void OnTriggerEnter(Ref<physics::Collider> other);
    void DropInto(Seat& seat);
    const std::string& FallToward(Vec3 point) const;
    void LetGoOfHand();

    void InitializeBombState();
    void OnSecondPassed();
    void PulseBombTimerText();
    void ResetBombTimerTextScale();
    void NotifyGameManagerDetonation();

    Ref<PuzzleBoardProcessor> _puzzleBoardProcessor;
    Ref<PuzzlePlayer> _puzzlePlayer;
    Ref<physics::Collider> _trigger;
    /// A full seat can glide over a settler and then change its colour. The settler lets that seat move off before it
    /// blocks again: pushed out of so deep an overlap, the seat could go through a wall.
    Ref<Seat> _coveringSeat;
    SettlerData _data;
    Color _targetColor;
    bool _isInHole = false;
    bool _handledByElevator = false;
    float _idleActTimer = 5;
    Vec3 _visualScale{1};

    int _currentBombTimer = 0;
    /// Owns the bomb's subscription to the clock.
    Lifetime _fuse;
    tween::Tween _bombTextPulseTween;
    Vec3 _bombTextOriginalScale{1};
};

}  // namespace Corvane::Quarrow::Scripts
