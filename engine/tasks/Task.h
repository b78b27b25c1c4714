#pragma once

#include <coroutine>
#include <memory>
#include <type_traits>

#include "engine/core/Owner.h"

namespace engine {

namespace detail {
struct TaskState;
}

class Wait;

/// A coroutine on the frame loop. It runs at once up to its first wait, and on by itself: dropping the handle does not
/// cancel it. A member coroutine of an entity ends with that entity, and a fault in it is logged and ends it.
///
/// Take parameters by value, and never make a capturing lambda a coroutine: both would dangle after the first wait.
class Task {
public:
    class promise_type;

    /// A task that is already over.
    Task() = default;

    bool IsRunning() const;

    /// Ends the task at its current wait, or at its next one when it cancels itself.
    void Cancel();

    /// Also ends the task when `owner` goes.
    Task BindTo(Owner owner) const;

    /// Waits for the task, and goes on in the frame in which it finishes. When it is cancelled or faults instead, the
    /// waiting task ends too. A task started in the `co_await` itself is cancelled with the one waiting for it.
    class Awaiter;
    Awaiter operator co_await() const&;
    Awaiter operator co_await() &&;

private:
    explicit Task(std::shared_ptr<detail::TaskState> state) : _state(std::move(state)) {}

    std::shared_ptr<detail::TaskState> _state;
};

// NOLINTBEGIN(readability-identifier-naming): the language fixes these names.

class Task::promise_type {
public:
    promise_type();

    template <class First, class... Rest>
    explicit promise_type(First& first, Rest&... /*rest*/) : promise_type() {
        if constexpr (std::is_convertible_v<std::remove_reference_t<First>*, const Entity*>) Task(_state).BindTo(first);
    }

    promise_type(const promise_type&) = delete;
    promise_type& operator=(const promise_type&) = delete;
    ~promise_type();

    Task get_return_object();
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void return_void();
    void unhandled_exception();

private:
    friend class Wait;
    friend class Task::Awaiter;

    std::shared_ptr<detail::TaskState> _state;
};

/// The base of everything a task can wait for. It is asked once a frame, from the frame after the wait began.
class Wait {
public:
    virtual bool IsOver() = 0;

    bool await_ready() { return false; }
    void await_suspend(std::coroutine_handle<Task::promise_type> task);
    void await_resume() {}

protected:
    ~Wait() = default;
};

class Task::Awaiter final : public Wait {
public:
    Awaiter(Task task, bool ownsTask) : _task(std::move(task)), _ownsTask(ownsTask) {}
    Awaiter(const Awaiter&) = delete;
    Awaiter& operator=(const Awaiter&) = delete;
    ~Awaiter();

    bool IsOver() override { return !_task.IsRunning(); }

    bool await_ready() { return IsOver(); }
    void await_suspend(std::coroutine_handle<promise_type> waiting);
    void await_resume() const;

private:
    Task _task;
    bool _ownsTask;
};

// NOLINTEND(readability-identifier-naming)

namespace Tasks {

/// For the frame loop: resumes the tasks whose wait is over, oldest first.
void Update();
void CancelAll();

}  // namespace Tasks
}  // namespace engine
