#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/PerRun.h"
#include "sdk/core/Prelude.h"

namespace Kivra {
namespace detail {
inline PerRun<int> lastHandlerId;
}

/// Handlers that are called as one: unlike those of an `Event`, a failure ends the call and reaches the caller.
/// An id names one handler of one list.
template <class... Args>
class HandlerList {
public:
    using Handler = std::function<void(Args...)>;

    ListenerId Add(Handler handler) {
        const ListenerId id{++*detail::lastHandlerId};
        if (handler) _handlers.emplace_back(id, std::move(handler));
        return id;
    }

    void Remove(ListenerId id) {
        std::erase_if(_handlers, [id](const auto& entry) { return entry.first == id; });
    }

    void operator()(Args... args) const {
        const auto snapshot = _handlers;
        for (const auto& [id, handler] : snapshot) handler(args...);
    }

private:
    std::vector<std::pair<ListenerId, Handler>> _handlers;
};

}  // namespace Kivra
