#pragma once

#include "sdk/core/discovery/TypeCatalogue.h"
#include "sdk/core/events/EventBus.h"

/// Keeps the list of the game's own event types, so that their buses can be cleared together. A bus needs none of
/// this to work.
namespace Kivra::EventBusUtil {

struct Bus {
    std::string eventName;
    void (*clear)();
};

void AddBus(std::type_index eventType, Bus bus);

/// Makes an event type known, ahead of `Initialize`.
template <class T>
void Declare(Module module) {
    TypeCatalogue::Declare<IEvent, T>(module);
    AddBus(typeid(T), {ShortTypeName<T>(), &EventBus<T>::Clear});
}

/// Once, before the first scene loads.
void Initialize();

std::span<const TypeEntry> EventTypes();
std::span<const Bus> EventBusTypes();

void ClearAllBuses();

}  // namespace Kivra::EventBusUtil
