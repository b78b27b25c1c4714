/*
 * Tests when coroutine tasks and delayed calls resume, and what ends them: a lifetime, an owner's
 * deactivation or destruction, a fault or a cancel. Time moves only through RunFrames and
 * RunSeconds, with 60 frames to the second, so the frame counts are exact. Traces and counters are
 * passed by pointer or reference and must outlive the work that writes to them.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Waits.h"
#include "tests/support/Frames.h"
#include "tests/support/LogWatch.h"

namespace engine {
namespace {

using namespace testing;

class Ticker final : public Component {
public:
    Task Tick(int* ticks) {
        while (true) {
            co_await NextFrame();
            ++*ticks;
            // Makes each resumption write to the component itself, so a task running on after its
            // ticker would touch freed memory.
            ++_touched;
        }
    }

private:
    int _touched = 0;
};

Task Inner(std::string* trace, bool fails) {
    co_await Delay(100ms);
    if (fails) throw std::runtime_error("boom");
    *trace += "inner ";
}

Task Outer(std::string* trace, bool fails) {
    co_await Inner(trace, fails);
    *trace += "outer";
}

TEST(Tasks, DelaysFollowTheirTimeBaseAndNeverEndInsideTheCall) {
    std::string trace;
    After(Owner::None(), 0, [&] { trace += "zero "; });
    After(Owner::None(), 1, [&] { trace += "game "; });
    After(Owner::None(), 1, [&] { trace += "real "; }, TimeBase::Real);
    EXPECT_EQ(trace, "");

    // At half speed the game second takes 120 frames, while the real one still ends at frame 60.
    Time::SetScale(0.5f);
    RunFrames(59);
    EXPECT_EQ(trace, "zero ");
    RunFrames(1);
    EXPECT_EQ(trace, "zero real ");
    RunFrames(60);
    EXPECT_EQ(trace, "zero real game ");
}

TEST(Tasks, RoutinesStopOnDeactivationAndTasksOnDestruction) {
    auto& ticker = SceneObject::Create("ticker").AddComponent<Ticker>();
    int routineTicks = 0;
    int taskTicks = 0;
    // A routine ends when its object is deactivated, after 2 ticks, and does not resume with it.
    // The plain task below runs on to 4.
    ticker.StartRoutine(ticker.Tick(&routineTicks));
    ticker.Tick(&taskTicks);
    After(ticker, 1, [] { FAIL() << "the owner is gone"; });

    RunFrames(2);
    ticker.Object().SetActive(false);
    ticker.Object().SetActive(true);
    RunFrames(2);
    DestroyImmediately(ticker.Object());
    RunSeconds(2);

    EXPECT_EQ(routineTicks, 2);
    EXPECT_EQ(taskTicks, 4);
}

TEST(Tasks, RenewingALifetimeEndsOnlyEarlierWork) {
    Lifetime lifetime;
    std::string trace;
    After(lifetime, 0.1, [&] { trace += "old"; });
    lifetime.Renew();
    After(lifetime, 0.1, [&] { trace += "new"; });
    RunSeconds(1);
    EXPECT_EQ(trace, "new");
}

TEST(Tasks, AnAwaitedTaskSharesTheFateOfItsCaller) {
    std::string finished;
    std::string faulted;
    std::string cancelled;
    Outer(&finished, false);
    // The handle is kept only to ask about its state; the dropped handle above does not stop its
    // task.
    const Task faulting = Outer(&faulted, true);
    Outer(&cancelled, false).Cancel();

    // Six frames are exactly the 100 ms that Inner waits.
    RunFrames(6);

    EXPECT_EQ(finished, "inner outer");
    EXPECT_EQ(faulted + cancelled, "");
    EXPECT_FALSE(faulting.IsRunning());
    // The fault passes from Inner through Outer but is logged just once.
    EXPECT_EQ(LogWatch::Take("Unhandled exception in a task: boom"), 1);
}

Task CancelSelf(Task* self, Future<std::string> reply, std::string* trace) {
    // Holds the body back until the caller has assigned the running task to the object behind
    // self.
    co_await WaitUntil([&] { return self->IsRunning(); });
    *trace = co_await reply;
    self->Cancel();
    // A cancelled task must not get past this wait, so the reply stays in the trace.
    co_await NextFrame();
    *trace = "too far";
}

TEST(Tasks, ATaskGetsItsReplyAndMayCancelItself) {
    const Future<std::string> reply;
    std::string trace;
    Task task;
    task = CancelSelf(&task, reply, &trace);
    RunFrames(3);
    reply.Complete("a reply long enough to live on the heap");
    RunFrames(3);
    EXPECT_EQ(trace, "a reply long enough to live on the heap");
}

}  // namespace
}  // namespace engine
