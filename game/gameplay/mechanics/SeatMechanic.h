#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Owner.h"
#include "game/gameplay/level/SeatData.h"

namespace Corvane {
class SeatMechanicVisual;
}

namespace Corvane::Quarrow::Scripts {

class PuzzleBoardProcessor;
class Seat;

/// A rule that changes how one seat behaves, through hooks that the seat calls. Once the seat has removed a mechanic,
/// its subscriptions and timers are over and references to it are false.
class SeatMechanic : public Entity {
public:
    struct Info {
        std::string title;
        std::string text;
    };

    /// Set when the mechanic is attached; empty in authoring tools.
    Ref<PuzzleBoardProcessor> puzzleBoardProcessor;
    Ref<Seat> seat;

    /// Null for a record that names no mechanic. Throws `json::Error` for a malformed payload.
    static std::unique_ptr<SeatMechanic> FromRecord(const SeatMechanicData& record);
    SeatMechanicData ToRecord() const { return {RecordType(), Serialize()}; }
    /// The full class name, as level files hold it.
    std::string RecordType() const;
    std::string Serialize() const;
    void Deserialize(std::string_view json);
    /// The payload. A kind lists its own fields after these.
    virtual void Fields(FieldTable& table);

    virtual void Initialize() {}
    virtual void OnRemove() {}
    virtual int GetPriority() const { return 0; }
    virtual bool CanBeSelected() { return true; }
    /// False keeps the seat on the board.
    virtual bool BoosterDestroy(int /*affectValue*/) { return true; }
    virtual std::string GetDescription() const { return {}; }
    virtual Info GetInfo() const { return {}; }
    virtual int GetID() const { return -1; }
    virtual Vec3 ProcessVelocity(Vec3 velocity) const { return velocity; }
    virtual void OnSelected() {}
    virtual void OnDeselected(bool /*isInHole*/) {}
    virtual void OnDestroyed() {}
    virtual void OnSeatFullFill() {}

    virtual void ShowOverlay(SeatMechanicVisual& /*visual*/, int /*boardRotationY*/) const {}
    virtual void RefreshOverlay(SeatMechanicVisual& /*visual*/) const {}
    virtual void HideOverlay(SeatMechanicVisual& /*visual*/) const {}

    /// True for a mechanic that has nothing left to do, which a seat drops as soon as it is attached.
    virtual bool IsSpent() const { return false; }

protected:
    /// Lists a reference, which is written as an empty one and never read: whoever attaches the mechanic sets it.
    static void AddReference(FieldTable& table, std::string_view name);

    void RemoveFromSeat();

private:
    friend class Seat;
};

}  // namespace Corvane::Quarrow::Scripts
