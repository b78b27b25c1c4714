#include "engine/core/Entity.h"

#include <vector>

#include "engine/core/TypeName.h"

namespace engine {
namespace {

struct Slot {
    Entity* entity = nullptr;
    std::uint32_t generation = 0;
};

/// Outlives every run, so a handle kept from an earlier one is simply dead.
struct HandleTable {
    std::vector<Slot> slots{1};  // slot 0 is never given out, so an empty handle is never alive
    std::vector<std::uint32_t> freeSlots;
};

HandleTable& Table() {
    static HandleTable table;
    return table;
}

Handle Acquire(Entity* entity) {
    HandleTable& table = Table();
    auto index = static_cast<std::uint32_t>(table.slots.size());
    if (table.freeSlots.empty()) {
        table.slots.emplace_back();
    } else {
        index = table.freeSlots.back();
        table.freeSlots.pop_back();
    }
    table.slots[index].entity = entity;
    return {index, table.slots[index].generation};
}

}  // namespace

Entity* Handle::Target() const {
    const Slot& slot = Table().slots[index];
    return slot.generation == generation ? slot.entity : nullptr;
}

Entity::Entity() : _handle(Acquire(this)) {}

Entity::~Entity() {
    Expire();
}

std::string Entity::Describe() const {
    return ShortTypeName(typeid(*this));
}

void Entity::Expire() {
    if (!_handle.IsAlive()) return;
    Table().slots[_handle.index] = {nullptr, _handle.generation + 1};
    Table().freeSlots.push_back(_handle.index);
}

void Entity::RenewIdentity() {
    Expire();
    _handle = Acquire(this);
}

}  // namespace engine
