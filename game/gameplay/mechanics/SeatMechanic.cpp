/*
 * Turns mechanics into level records and back. One table links each record name to a class and a
 * way to make it: FromRecord searches it by name, RecordType by the object's class. The payload
 * itself goes through Fields, which the base starts with two references and each kind extends.
 */
#include "game/gameplay/mechanics/SeatMechanic.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "game/gameplay/mechanics/BarrierSeatMechanic.h"
#include "game/gameplay/mechanics/CombinedSeatMechanic.h"
#include "game/gameplay/mechanics/FreezingSeatMechanic.h"
#include "game/gameplay/mechanics/LayeredSeatMechanic.h"
#include "game/gameplay/mechanics/LockedSeatMechanic.h"
#include "game/gameplay/mechanics/PointerSeatMechanic.h"
#include "game/gameplay/mechanics/StoneSeatMechanic.h"
#include "game/gameplay/mechanics/TimeBombMechanic.h"
#include "game/gameplay/seats/Seat.h"

namespace Corvane::Quarrow::Scripts {
namespace {

// One row of the table, read in both directions: from name to factory when loading, from class to
// name when saving.
struct Kind {
    std::string_view recordType;
    const std::type_info* mechanicClass;
    std::unique_ptr<SeatMechanic> (*make)();
};

// The lambda captures nothing, so it converts to the plain function pointer in Kind. T must be
// constructible without arguments.
template <class T>
constexpr Kind KindOf(std::string_view recordType) {
    return {recordType, &typeid(T), []() -> std::unique_ptr<SeatMechanic> { return std::make_unique<T>(); }};
}

// A kind missing here loads as null and makes RecordType throw. The names are matched exactly, so
// changing one orphans the records that already use it.
constexpr std::array kKinds{
    KindOf<PointerSeatMechanic>("Corvane.Quarrow.Scripts.PointerSeatMechanic"),
    KindOf<LayeredSeatMechanic>("Corvane.Quarrow.Scripts.LayeredSeatMechanic"),
    KindOf<FreezingSeatMechanic>("Corvane.Quarrow.Scripts.FreezingSeatMechanic"),
    KindOf<TimeBombMechanic>("Corvane.Quarrow.Scripts.TimeBombMechanic"),
    KindOf<LockedSeatMechanic>("Corvane.Quarrow.Scripts.LockedSeatMechanic"),
    KindOf<StoneSeatMechanic>("Corvane.Quarrow.Scripts.StoneSeatMechanic"),
    KindOf<CombinedSeatMechanic>("Corvane.Quarrow.Scripts.CombinedSeatMechanic"),
    KindOf<BarrierSeatMechanic>("Corvane.Quarrow.Scripts.BarrierSeatMechanic"),
};

/// How a payload holds a reference. The number means nothing outside the run that wrote it.
struct ReferenceRecord {
    int instanceID = 0;

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, instanceID); }
};

}  // namespace

std::unique_ptr<SeatMechanic> SeatMechanic::FromRecord(const SeatMechanicData& record) {
    const auto* kind = std::ranges::find(kKinds, record.type, &Kind::recordType);
    if (kind == kKinds.end()) return nullptr;
    std::unique_ptr<SeatMechanic> mechanic = kind->make();
    // Fills in the defaults that the factory left. An error thrown here frees the half-made
    // mechanic, as the unique_ptr owns it.
    mechanic->Deserialize(record.mechanicSerialized);
    return mechanic;
}

std::string SeatMechanic::RecordType() const {
    for (const Kind& kind : kKinds) {
        // Compares with the object's real class, not SeatMechanic, and needs an exact match: a
        // class derived from a listed kind would not be found under its parent's name.
        if (*kind.mechanicClass == typeid(*this)) return std::string(kind.recordType);
    }
    throw std::logic_error("Level files have no name for " + Describe());
}

std::string SeatMechanic::Serialize() const {
    return json::ToText(*this);
}

void SeatMechanic::Deserialize(std::string_view json) {
    // An empty payload is valid and leaves the fields as they are.
    if (!json.empty()) json::Overwrite(json, *this);
}

void SeatMechanic::Fields(FieldTable& table) {
    AddReference(table, "puzzleBoardProcessor");
    AddReference(table, "seat");
}

void SeatMechanic::AddReference(FieldTable& table, std::string_view name) {
    // The record is always a fresh one with the number 0, so the payload does not depend on which
    // board or seat the mechanic is attached to.
    table.AddComputed(name, ReferenceRecord{});
}

void SeatMechanic::RemoveFromSeat() {
    // Needs a seat. Callers do this last or touch nothing of the mechanic afterwards, since the
    // seat lets go of it here.
    seat->Detach(*this);
}

}  // namespace Corvane::Quarrow::Scripts
