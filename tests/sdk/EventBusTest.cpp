/*
 * Checks how an event bus treats its bindings during a raise and when buses are cleared. Handlers
 * live in a binding, bindings are registered with the static bus of their event type, and a raise
 * calls both the handlers that take the event and those that take nothing. Calls are recorded in a
 * string, so order and repetition both show.
 */
#include <gmock/gmock.h>

#include "sdk/core/events/EventBusUtil.h"
#include "tests/support/LogWatch.h"

namespace Kivra {
namespace {

using namespace testing;
using Binding = EventBinding<PlayerEvent>;
using Bus = EventBus<PlayerEvent>;

TEST(EventBus, AFailingHandlerStopsNeitherItsOtherKindNorTheNextBinding) {
    std::string calls;
    Binding failing([](const PlayerEvent&) { throw std::runtime_error("boom"); });
    failing.Add([&] { calls += "no-args "; });
    Binding next([&](const PlayerEvent& event) { calls += std::to_string(event.health); });
    next.Remove(next.Add([&] { calls += "removed"; }));
    // The second binding is registered twice but must run once, otherwise the result would end in
    // "77".
    for (Binding* binding : {&failing, &next, &next}) Bus::Register(binding);

    Bus::Raise({.health = 7});
    EXPECT_EQ(calls, "no-args 7");
    EXPECT_EQ(LogWatch::Take("Error in event handler for PlayerEvent: boom\n"), 1);
}

TEST(EventBus, ARaiseSkipsBindingsThatComeOrGoWhileItRuns) {
    std::string calls;
    Binding added([&] { calls += "added "; });
    Binding removed([&] { calls += "removed "; });
    std::optional<Binding> destroyed(std::in_place, [&] { calls += "destroyed "; });
    // Has to be registered first: the other two would otherwise be called before it could take
    // them out. On the second raise its three steps change nothing more, so only "added" runs,
    // once.
    Binding first([&] {
        Bus::Register(added);
        Bus::Deregister(removed);
        destroyed.reset();
    });
    for (Binding* binding : {&first, &removed, &*destroyed}) Bus::Register(binding);

    Bus::Raise({});
    EXPECT_EQ(calls, "");
    Bus::Raise({});
    EXPECT_EQ(calls, "added ");
}

TEST(EventBus, ClearingAllBusesLeavesThoseOfTheSdk) {
    // The module given here decides whether ClearAllBuses empties the bus.
    EventBusUtil::Declare<PlayerEvent>(Module::Game);
    EventBusUtil::Declare<TestEvent>(Module::Sdk);
    EventBusUtil::Initialize();
    std::string calls;
    Binding game([&] { calls += "game"; });
    EventBinding<TestEvent> sdk([&] { calls += "sdk"; });
    IEventExtension::Listen(game);
    IEventExtension::Listen(sdk);

    EventBusUtil::ClearAllBuses();
    IEventExtension::Raise(PlayerEvent());
    IEventExtension::Raise(TestEvent());
    EXPECT_EQ(calls, "sdk");
}

}  // namespace
}  // namespace Kivra
