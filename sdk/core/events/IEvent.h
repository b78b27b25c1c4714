#pragma once

namespace Kivra {

/// Marks a small value record as something that can be raised on an `EventBus`.
struct IEvent {};

/// Samples of an event without fields and of one with some.
struct TestEvent : IEvent {};

struct PlayerEvent : IEvent {
    int health = 0;
    int mana = 0;
};

}  // namespace Kivra
