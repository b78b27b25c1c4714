/*
 * Runs the player's lives and their two timers, either second by second in UpdateLifeTimer or in
 * one jump in SkipTime. Both hand new lives to AddLife, which applies the cap. The cap is asked
 * for at each use because it can change with the season pass.
 */
#include "game/data/player/LifeInfo.h"

#include "game/data/Configurations.h"
#include "game/data/Saturating.h"

namespace Corvane::Quarrow::Scripts {

using Configurations::MAX_LIFE;
using Configurations::REGAIN_LIFE_INTERVAL;

namespace {

int LowerToZero(int value, int amount) {
    return std::max(0, Saturate(std::int64_t{value} - amount));
}

}  // namespace

void LifeInfo::UpdateLifeTimer() {
    infiniteLifeTime = LowerToZero(infiniteLifeTime, 1);
    if (life >= MAX_LIFE()) {
        // Held at a full interval while at the cap, so the first life lost waits the whole time.
        regenLifeTimer = REGAIN_LIFE_INTERVAL;
    } else if (regenLifeTimer > 1) {
        --regenLifeTimer;
    } else {
        // Set before AddLife, whose event would otherwise show listeners a spent timer.
        regenLifeTimer = REGAIN_LIFE_INTERVAL;
        AddLife(1);
    }
    InvokeOnLifeChanged();
}

void LifeInfo::SkipTime(int seconds) {
    infiniteLifeTime = LowerToZero(infiniteLifeTime, seconds);
    InvokeOnLifeChanged();

    int gained = 0;
    if (regenLifeTimer < seconds) {
        gained = seconds / REGAIN_LIFE_INTERVAL + 1;
        regenLifeTimer = REGAIN_LIFE_INTERVAL - seconds % REGAIN_LIFE_INTERVAL;
    } else {
        // A span equal to the timer lands here and leaves 0; the next tick below the cap then
        // brings the life.
        regenLifeTimer = LowerToZero(regenLifeTimer, seconds);
    }
    AddLife(gained);
    InvokeOnLifeChanged();
}

void LifeInfo::AddLife(int value) {
    life = std::min(Saturate(std::int64_t{life} + value), MAX_LIFE());
    InvokeOnLifeChanged();
}

void LifeInfo::RemoveLife(int value) {
    if (IsInfiniteLife()) return;
    life = LowerToZero(life, value);
    InvokeOnLifeChanged();
}

void LifeInfo::SetLife(int value) {
    life = std::clamp(value, 0, MAX_LIFE());
    InvokeOnLifeChanged();
}

void LifeInfo::SetInfiniteLife(int time, bool isAdd) {
    // With 60 seconds left, a time of 30 gives 90 when adding and 30 when not.
    const std::int64_t kept = isAdd ? infiniteLifeTime : 0;
    infiniteLifeTime = std::max(0, Saturate(kept + time));
    InvokeOnLifeChanged();
}

void LifeInfo::Reset() {
    infiniteLifeTime = 0;
    regenLifeTimer = 0;
    life = MAX_LIFE();
}

void LifeInfo::Fields(FieldTable& table) {
    ENGINE_FIELDS(table, life, infiniteLifeTime, regenLifeTimer);
    table.AddComputed("Life", Life());
    table.AddComputed("IsInfiniteLife", IsInfiniteLife());
}

}  // namespace Corvane::Quarrow::Scripts
