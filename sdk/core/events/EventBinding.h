#pragma once

#include "sdk/core/events/HandlerList.h"

namespace Kivra {

/// One subscriber of an `EventBus`, with handlers that take the event and handlers that take nothing. The bus does not
/// own it, and forgets it when it is destroyed.
template <class T>
class IEventBinding : public Entity {
public:
    virtual HandlerList<const T&>& OnEvent() = 0;
    virtual HandlerList<>& OnEventNoArgs() = 0;
};

template <class T>
class EventBinding final : public IEventBinding<T> {
public:
    explicit EventBinding(std::function<void(const T&)> handler) { Add(std::move(handler)); }
    explicit EventBinding(std::function<void()> handler) { Add(std::move(handler)); }

    HandlerList<const T&>& OnEvent() override { return _onEvent; }
    HandlerList<>& OnEventNoArgs() override { return _onEventNoArgs; }

    ListenerId Add(std::function<void(const T&)> handler) { return _onEvent.Add(std::move(handler)); }
    ListenerId Add(std::function<void()> handler) { return _onEventNoArgs.Add(std::move(handler)); }

    void Remove(ListenerId handler) {
        _onEvent.Remove(handler);
        _onEventNoArgs.Remove(handler);
    }

private:
    HandlerList<const T&> _onEvent;
    HandlerList<> _onEventNoArgs;
};

}  // namespace Kivra
