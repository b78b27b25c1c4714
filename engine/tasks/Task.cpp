#include "engine/tasks/Task.h"

#include <algorithm>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"

namespace engine {

struct detail::TaskState {
    std::coroutine_handle<> coroutine;  // empty once the task is over
    Wait* wait = nullptr;               // inside the coroutine's frame; null while the task is executing
    std::int64_t waitFrame = 0;
    std::vector<Owner> owners;
    std::weak_ptr<TaskState> waitingTask;
    bool isCancelled = false;
    bool hasFinished = false;

    bool MayGoOn() const { return coroutine && !isCancelled && std::ranges::all_of(owners, &Owner::IsAlive); }

    void Cancel() {
        isCancelled = true;
        if (std::exchange(wait, nullptr)) coroutine.destroy();
    }

    /// Resumes the task if its wait is over, and then whoever waited for it to finish.
    void Poll() {
        if (!wait) return;
        bool isOver = false;
        if (!MayGoOn() || !Guarded("a task", [&] { isOver = wait->IsOver(); })) return Cancel();
        if (!isOver || !std::exchange(wait, nullptr)) return;
        coroutine.resume();
        if (const auto next = waitingTask.lock(); next && !coroutine) next->Poll();
    }
};

namespace {

/// Unwinds a task whose awaited task did not finish. That one has logged its own fault, if it had any.
struct Abandoned {};

struct TaskList {
    std::vector<std::shared_ptr<detail::TaskState>> all;

    TaskList() = default;
    TaskList(const TaskList&) = delete;
    TaskList& operator=(const TaskList&) = delete;
    ~TaskList() { CancelAll(); }

    void CancelAll() {
        for (const auto& task : std::exchange(all, {})) task->Cancel();
    }
};

PerRun<TaskList> tasks;

}  // namespace

bool Task::IsRunning() const {
    return _state && _state->MayGoOn();
}

void Task::Cancel() {
    if (const auto state = _state) state->Cancel();  // the frame being destroyed may hold this very handle
}

Task Task::BindTo(Owner owner) const {
    if (_state) _state->owners.push_back(owner);
    return *this;
}

Task::Awaiter Task::operator co_await() const& {
    return {*this, false};
}

Task::Awaiter Task::operator co_await() && {
    return {*this, true};
}

Task::promise_type::promise_type() : _state(std::make_shared<detail::TaskState>()) {
    tasks->all.push_back(_state);
}

Task::promise_type::~promise_type() {
    _state->coroutine = {};
}

Task Task::promise_type::get_return_object() {
    _state->coroutine = std::coroutine_handle<promise_type>::from_promise(*this);
    return Task(_state);
}

void Task::promise_type::return_void() {
    _state->hasFinished = true;
}

void Task::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const Abandoned&) {
        _state->isCancelled = true;
    } catch (...) {
        ReportCurrentException("a task");
    }
}

void Wait::await_suspend(std::coroutine_handle<Task::promise_type> task) {
    detail::TaskState& state = *task.promise()._state;
    state.wait = this;
    state.waitFrame = Time::FrameCount();
}

Task::Awaiter::~Awaiter() {
    if (_ownsTask) _task.Cancel();
}

void Task::Awaiter::await_suspend(std::coroutine_handle<promise_type> waiting) {
    Wait::await_suspend(waiting);
    _task._state->waitingTask = waiting.promise()._state;
}

void Task::Awaiter::await_resume() const {
    if (_task._state && !_task._state->hasFinished) throw Abandoned{};
}

void Tasks::Update() {
    auto& all = tasks->all;
    // NOLINTNEXTLINE(modernize-loop-convert): by index, since a resumed task may start others
    for (std::size_t i = 0; i < all.size(); ++i) {
        const auto task = all[i];
        if (task->waitFrame != Time::FrameCount()) task->Poll();
    }
    std::erase_if(all, [](const auto& task) { return !task->coroutine; });
}

void Tasks::CancelAll() {
    tasks->CancelAll();
}

}  // namespace engine
