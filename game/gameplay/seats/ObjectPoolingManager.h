#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "engine/core/ObjectPool.h"
#include "framework/data/Singleton.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts {

class Seat;
struct SeatDefinition;

/// Keeps a pool of seats for each shape, filled in the background when the game starts.
class ObjectPoolingManager final : public Norviks::Runtime::Data::Singleton<ObjectPoolingManager> {
public:
    /// An active top-level seat. A pool that the fill has not reached yet is made on the spot.
    Ref<Seat> GetSeat(const SeatDefinition& definition);

    /// Ignores a seat that has been given back already.
    void ReturnSeat(Ref<Seat> seat);

    std::size_t IdleCount(const SeatDefinition& definition) { return PoolOf(definition).IdleCount(); }

    /// A piece of the level keys, whatever the name; it has nothing to do with the pools.
    static std::vector<std::uint8_t> GetPoolID(std::string_view name);

private:
    using SeatPool = ObjectPool<Ref<Seat>>;

    void Start() override { InitSeatPoolAsync(); }

    Task InitSeatPoolAsync();
    SeatPool& PoolOf(const SeatDefinition& definition);
    Ref<Seat> CreateSeat(const SeatDefinition& definition);

    std::map<const SeatDefinition*, SeatPool> _seatPools;
    std::vector<Ref<Seat>> _returnedSeats;
};

}  // namespace Corvane::Quarrow::Scripts
