#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "engine/physics/Collider.h"
#include "game/gameplay/level/ElevatorData.h"

namespace engine::ui {
class Text;
}

namespace Corvane::Quarrow::Scripts {

class PuzzlePlayer;
class Seat;
class Settler;

/// Feeds a queue of settlers, one at a time, to the seats that touch the trigger on its object. It shows the first
/// two; whatever takes one of them, the others move up.
class Elevator final : public Component {
public:
    Ref<ui::Text> settlerCountText;
    Ref<SceneObject> currentSpawnPos;
    Ref<SceneObject> nextSpawnPos;

    void Init(const ElevatorData& data, Ref<PuzzlePlayer> puzzlePlayer);
    void ReloadFromDataRef();
    /// The record that it was built from, which play does not change.
    const ElevatorData& DataRef() const { return _dataRef.value(); }

    /// The number shown: the front, the next and the queue.
    int SettlersRemaining() const { return _settlersRemaining; }
    Ref<Settler> GetCurrentSettler() const { return _currentSettler; }
    Ref<Settler> GetNextSettler() const { return _nextSettler; }
    const std::deque<SettlerData>& GetQueuedSettlers() const { return _settlerDataQueue; }
    std::vector<SettlerData> GetCompleteSettlerDataList() const;
    /// Also counts the settlers that a booster has taken but that have not reached their seat yet.
    int CountSettlers(const std::function<bool(const SettlerData&)>& isCounted) const;
    bool HasWaitingSettler() const;

    void AddSettlerToQueue(const SettlerData& settlerData);
    void ForceSpawnNextSettler();

    /// After a booster has taken a shown settler: vacates its place, and moves the queue up a little later.
    void ContinueQueueAfterPick(Ref<Settler> taken);
    /// Stops counting a settler that a booster took, now that it has arrived.
    void Forget(Ref<Settler> settler) { std::erase(_takenSettlers, settler); }

    /// For a booster: takes the first record of that colour out of the queue and shows it at the next place.
    Ref<Settler> SpawnSettlerFromData(SettlerData settlerData);

    void Fields(FieldTable& table) override;

private:
    void Awake() override;

    Ref<Settler> SpawnOneAt(const SceneObject& spawn);
    Ref<Settler> Show(const SettlerData& data, const SceneObject& spawn);
    void RecalculateSettlerCount();
    void UpdateCountText();
    void MoveQueueUp();
    void StepForward(Settler& settler, float seconds);

    void OnTriggerStay(Ref<physics::Collider> other);
    void Release(Settler& settler, Seat& seat);

    std::optional<ElevatorData> _dataRef;
    std::deque<SettlerData> _settlerDataQueue;
    Ref<Settler> _currentSettler;
    Ref<Settler> _nextSettler;
    std::vector<Ref<Settler>> _takenSettlers;
    int _settlersRemaining = 0;
    Ref<PuzzlePlayer> _puzzlePlayer;
    /// Owns the timers that move the queue up.
    Lifetime _refills;
};

}  // namespace Corvane::Quarrow::Scripts
