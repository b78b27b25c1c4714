#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "engine/tasks/Task.h"

namespace engine {

using namespace std::chrono_literals;

enum class TimeBase { Game, Real };

class NextFrame final : public Wait {
public:
    bool IsOver() override { return true; }
};

/// Ends in the first later frame by which the time has passed, so a delay of 0 still takes a frame.
class Delay final : public Wait {
public:
    explicit Delay(double seconds, TimeBase timeBase = TimeBase::Game);
    explicit Delay(std::chrono::duration<double> time, TimeBase timeBase = TimeBase::Game)
        : Delay(time.count(), timeBase) {}

    bool IsOver() override;

private:
    TimeBase _timeBase;
    double _end;
};

/// Does not wait at all when the condition already holds.
template <class Condition>
class WaitUntil final : public Wait {
    // g++ 12.2 destroys the captures of a lambda written inside a `co_await` twice.
    static_assert(std::is_trivially_destructible_v<Condition>, "capture by reference; the task's locals stay alive");

public:
    explicit WaitUntil(Condition condition) : _condition(condition) {}

    bool IsOver() override { return static_cast<bool>(_condition()); }
    bool await_ready() { return IsOver(); }  // NOLINT(readability-identifier-naming)

private:
    Condition _condition;
};

/// A value that arrives later, such as the reply to a request. Copies share it, and `co_await` gives it.
template <class T>
class Future final : public Wait {
public:
    /// Only the first value counts.
    void Complete(T value) const {
        if (!*_value) *_value = std::move(value);
    }

    bool IsDone() const { return _value->has_value(); }
    /// Throws until the value is there.
    const T& Result() const { return _value->value(); }

    bool IsOver() override { return IsDone(); }
    bool await_ready() { return IsOver(); }  // NOLINT(readability-identifier-naming)
    T await_resume() { return **_value; }    // NOLINT(readability-identifier-naming)

private:
    std::shared_ptr<std::optional<T>> _value = std::make_shared<std::optional<T>>();
};

/// Runs `action` once after a delay, unless `owner` has gone by then.
Task After(Owner owner, double seconds, std::function<void()> action, TimeBase timeBase = TimeBase::Game);

}  // namespace engine
