#pragma once

#include <string_view>
#include <utility>

namespace engine {

/// Logs the exception being handled as an "Unhandled exception" error. Call it only inside a catch block.
void ReportCurrentException(std::string_view where);

/// Runs `action`, keeping a fault local: it is logged and false is returned.
template <class Action>
bool Guarded(std::string_view where, Action&& action) {
    try {
        std::forward<Action>(action)();
        return true;
    } catch (...) {
        ReportCurrentException(where);
        return false;
    }
}

}  // namespace engine
