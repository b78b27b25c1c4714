#pragma once

#include <functional>
#include <utility>

namespace Kivra {

/// Empties a stored callback and then runs it, so that it may store its successor. An empty one does nothing.
template <class Signature, class... Args>
void RunOnce(std::function<Signature>& stored, Args&&... args) {
    if (const std::function<Signature> callback = std::exchange(stored, nullptr)) callback(std::forward<Args>(args)...);
}

}  // namespace Kivra
