/*
 * Seats are created under this object, shelved inactive in one pool per definition, and woken as
 * top-level objects when taken. A background task fills the pools shape by shape. The list of
 * returned seats runs beside the pools and keeps a seat from being given back twice, so taking or
 * discarding a seat must also remove it from there.
 */
#include "game/gameplay/seats/ObjectPoolingManager.h"

#include <algorithm>

#include "engine/tasks/Waits.h"
#include "game/data/Database.h"
#include "game/data/keys/LevelKeySetting.h"
#include "game/gameplay/seats/Seat.h"

namespace Corvane::Quarrow::Scripts {
namespace {

constexpr std::size_t kPrewarmedSeats = 15;
constexpr std::size_t kMostIdleSeats = 100;

}  // namespace

std::vector<std::uint8_t> ObjectPoolingManager::GetPoolID(std::string_view /*name*/) {
    return LevelKeySetting::Instance().bytePiece;
}

Ref<Seat> ObjectPoolingManager::GetSeat(const SeatDefinition& definition) {
    const Ref<Seat> seat = PoolOf(definition).Take();
    std::erase(_returnedSeats, seat);
    return seat;
}

void ObjectPoolingManager::ReturnSeat(Ref<Seat> seat) {
    if (!seat || std::ranges::count(_returnedSeats, seat) > 0) return;
    // The seat is listed before the pool gets it, so that a discard during GiveBack finds the
    // entry and erases it.
    _returnedSeats.push_back(seat);
    PoolOf(*seat->seatDefinition).GiveBack(seat);
}

Task ObjectPoolingManager::InitSeatPoolAsync() {
    co_await Delay(100ms);
    // Returning a new seat shelves it and raises the idle count by one; with 4 idle already, 11
    // more are made.
    for (const SeatDefinition& definition : Database::Instance().seatDefinitions) {
        // One shape at a time, so that no frame stalls.
        while (IdleCount(definition) < kPrewarmedSeats) ReturnSeat(CreateSeat(definition));
        co_await Delay(50ms);
    }
}

ObjectPoolingManager::SeatPool& ObjectPoolingManager::PoolOf(const SeatDefinition& definition) {
    if (const auto found = _seatPools.find(&definition); found != _seatPools.end()) return found->second;

    const auto wake = [](Ref<Seat> seat) {
        seat->Object().SetParent({}, Keep::LocalPose);
        seat->Object().SetActive(true);
        seat->OnGetFromPool();
    };
    const auto shelve = [this](Ref<Seat> seat) {
        seat->OnReturnToPool();
        seat->Object().SetActive(false);
        seat->Object().SetParent(Object(), Keep::LocalPose);
    };
    const auto discard = [this](Ref<Seat> seat) {
        DestroyImmediately(seat->Object());
        std::erase(_returnedSeats, seat);
    };
    SeatPool pool({.create = [this, &definition] { return CreateSeat(definition); },
                   .onTake = wake,
                   .onGiveBack = shelve,
                   .onDiscard = discard,
                   .initialCapacity = kPrewarmedSeats,
                   .maxIdle = kMostIdleSeats});
    // The key is the definition's address, so definitions must stay where they are. A map keeps
    // references to its pools valid when others are added.
    return _seatPools.emplace(&definition, std::move(pool)).first->second;
}

Ref<Seat> ObjectPoolingManager::CreateSeat(const SeatDefinition& definition) {
    const Ref<Seat> seat = Instantiate(definition.seatPrefab, Object()).GetComponent<Seat>();
    // ReturnSeat finds the pool through this pointer.
    seat->seatDefinition = &definition;
    return seat;
}

}  // namespace Corvane::Quarrow::Scripts
