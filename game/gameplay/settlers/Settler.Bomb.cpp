/*
 * Runs the countdown of a settler that carries a bomb. InitializeBombState takes the time from the
 * settler's data and subscribes to the clock's one-second tick; each tick then lowers and redraws
 * the number, until zero ends the subscription and reports the detonation to the level controller.
 */
#include "game/gameplay/settlers/Settler.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/data/TimeManager.h"
#include "game/gameplay/input/PuzzlePlayer.h"
#include "game/gameplay/session/IEditMode.h"

namespace Corvane::Quarrow::Scripts {
namespace {

constexpr int kPulseFromSeconds = 15;
constexpr float kPulseGrowth = 0.2f;
constexpr float kPulseSeconds = 0.25f;
constexpr float kPulseElasticity = 0.5f;

}  // namespace

void Settler::InitializeBombState() {
    _currentBombTimer = std::max(_data.bombTimer, 0);
    const bool hasBomb = _currentBombTimer > 0;
    if (bombVisual) bombVisual->SetActive(hasBomb);
    if (bombTimerText) bombTimerText->SetText(hasBomb ? std::to_string(_currentBombTimer) : "");

    // Ends any earlier subscription, so that initialising again does not count two seconds per
    // tick.
    _fuse.Renew();
    if (const Ref<TimeManager> clock = hasBomb ? TimeManager::Instance() : nullptr) {
        clock->OnASecondPassed.Add(_fuse, [this] { OnSecondPassed(); });
    }
}

void Settler::OnSecondPassed() {
    if (IsLevelEditMode() || (_puzzlePlayer && _puzzlePlayer->Moves() == 0)) return;

    --_currentBombTimer;
    if (bombTimerText) {
        bombTimerText->SetNumber(_currentBombTimer);
        // A pulse cut short leaves the text at an in-between scale, so the original is restored
        // before the next one starts.
        ResetBombTimerTextScale();
        if (_currentBombTimer > 0 && _currentBombTimer <= kPulseFromSeconds) PulseBombTimerText();
    }
    if (_currentBombTimer > 0) return;

    // Stops the ticks at zero, which keeps the detonation from being reported again a second
    // later.
    _fuse.Renew();
    if (bombVisual) bombVisual->SetActive(false);
    NotifyGameManagerDetonation();
}

void Settler::PulseBombTimerText() {
    _bombTextPulseTween = tween::PunchScale(bombTimerText->Object(), _bombTextOriginalScale * kPulseGrowth,
                                            kPulseSeconds, 1, kPulseElasticity);
}

void Settler::ResetBombTimerTextScale() {
    _bombTextPulseTween.Kill();
    bombTimerText->Object().SetLocalScale(_bombTextOriginalScale);
}

void Settler::NotifyGameManagerDetonation() {
    if (_puzzlePlayer) _puzzlePlayer->gameManager->OnSettlerBombDetonated();
}

}  // namespace Corvane::Quarrow::Scripts
