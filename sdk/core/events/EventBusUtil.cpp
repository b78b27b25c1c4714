/*
 * Pairs the game's event types with the functions that clear their buses. `Declare` fills the
 * catalogue and `declaredBuses`; `Initialize` then builds the two parallel lists that the
 * accessors and `ClearAllBuses` read.
 */
#include "sdk/core/events/EventBusUtil.h"

#include <map>

#include "sdk/core/discovery/PredefinedAssemblyUtil.h"

namespace Kivra::EventBusUtil {
namespace {

PerRun<std::map<std::type_index, Bus>> declaredBuses;
PerRun<std::vector<TypeEntry>> eventTypes;
PerRun<std::vector<Bus>> eventBuses;

}  // namespace

void AddBus(std::type_index eventType, Bus bus) {
    declaredBuses->emplace(eventType, std::move(bus));
}

void Initialize() {
    *eventTypes = PredefinedAssemblyUtil::GetTypes(typeid(IEvent));
    eventBuses->clear();
    for (const TypeEntry& entry : *eventTypes) {
        // `at` throws for a type that is in the catalogue but was not passed to `AddBus`;
        // `Declare` does both.
        eventBuses->push_back(declaredBuses->at(*entry.type));
        Log::Info("Initialized EventBus<{}>", eventBuses->back().eventName);
    }
}

std::span<const TypeEntry> EventTypes() {
    return *eventTypes;
}

std::span<const Bus> EventBusTypes() {
    return *eventBuses;
}

void ClearAllBuses() {
    Log::Info("Clearing all buses...");
    for (const Bus& bus : *eventBuses) bus.clear();
}

}  // namespace Kivra::EventBusUtil
