#pragma once

#include "engine/core/Event.h"
#include "engine/json/FieldTable.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts {

/// The player's lives, the timer that brings them back one at a time, and a time of infinite lives.
struct LifeInfo {
    int life = 0;
    /// Seconds left; 0 is none.
    int infiniteLifeTime = 0;
    /// Seconds until the next life, while below the cap.
    int regenLifeTimer = 0;

    /// Raised on every change, and every real second.
    Event<const LifeInfo&> OnLifeChanged;

    int Life() const { return life; }
    bool IsInfiniteLife() const { return infiniteLifeTime > 0; }

    /// One real second.
    void UpdateLifeTimer();

    /// Makes up for seconds that passed unseen. A span longer than the timer always brings a life more than it holds
    /// whole intervals.
    void SkipTime(int seconds);

    void AddLife(int value);
    /// Does nothing while infinite lives run.
    void RemoveLife(int value);
    void SetLife(int value);
    void SetInfiniteLife(int time, bool isAdd);
    void InvokeOnLifeChanged() const { OnLifeChanged.Raise(*this); }

    /// Raises nothing.
    void Reset();

    void Fields(FieldTable& table);
};

}  // namespace Corvane::Quarrow::Scripts
