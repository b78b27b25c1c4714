#pragma once

#include <memory>
#include <optional>

namespace platform {

/// An answer that a service gives on a later frame. Copies share it, and either side may drop its copy at any time.
template <class T>
class Pending {
public:
    bool IsDone() const { return _answer->has_value(); }

    /// Throws until the answer is there.
    const T& Result() const { return _answer->value(); }

    void Complete(T result) const { *_answer = std::move(result); }

private:
    std::shared_ptr<std::optional<T>> _answer = std::make_shared<std::optional<T>>();
};

}  // namespace platform
