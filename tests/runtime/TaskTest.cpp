/*
 * Checks when coroutine tasks start, resume, end and unwind. Tasks are spawned on a Lifetime, run
 * at once up to their first wait, and go on as the fixture steps the runtime in frames of 1/16 s.
 * They append marks to a shared trace, whose text proves both what ran and in which order. Ending
 * or renewing a Lifetime stops its tasks, but their locals are destroyed only at the end of a
 * frame.
 */
#include "engine/runtime/Runtime.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace Torv {
namespace {

class TaskTest : public testing::Test {
protected:
    void Step(int frames = 1) {
        while (frames-- > 0)
            runtime.Step(0.0625f);
    }

    template <class Awaitable>
    Task<> After(Awaitable wait, std::string mark) {
        co_await wait;
        trace += mark;
    }

    Task<> Guarded(std::string mark) {
        // No test steps through 100 s, so the mark appears only when the task is ended and its
        // frame destroyed.
        const ScopeGuard guard([this, mark] { trace += mark; });
        co_await Delay(100);
    }

    Task<> Nested() {
        const ScopeGuard guard([this] { trace += "outer"; });
        co_await Guarded("inner ");
    }

    Task<> Throw() {
        co_await NextFrame();
        throw std::runtime_error("broken");
    }

    Task<> EndOwnOwner(std::unique_ptr<Lifetime>* owner) {
        co_await NextFrame();
        // Lives in the coroutine's frame and is read after the owner is gone, which proves that
        // the frame outlasts the reset until the next wait.
        const std::string local(100, 'x');
        owner->reset();
        trace += local.front();
        co_await NextFrame();
        trace += "resumed";
    }

    Task<> Spin() {
        for (;;) {
            trace += '.';
            // Even a zero delay has to yield, or this loop would never return to the test.
            co_await Delay(0);
        }
    }

    template <class T>
    Task<> Report(Task<T> task) {
        trace += std::to_string(co_await task);
    }

    // Members are destroyed in reverse order: life ends its tasks first, while the runtime and the
    // trace that their guards write to still exist.
    std::string trace;
    Runtime runtime{1};
    Lifetime life;
};

TEST_F(TaskTest, WaitersResumeInTheOrderInWhichTheyBegan) {
    life.Spawn(After(Delay(0.125f), "a"));
    Step();
    life.Spawn(After(NextFrame(), "b"));
    life.Spawn(After(DelayUnscaled(0), "c"));
    EXPECT_EQ(trace, "");
    Step();
    // All three fall due in the second frame; "a" comes first because its wait began a frame
    // earlier.
    EXPECT_EQ(trace, "abc");
}

TEST_F(TaskTest, APauseHoldsOnlyScaledWaitsAndAZeroWaitYieldsAFrame) {
    Time::SetScale(0);
    life.Spawn(Spin());
    life.Spawn(After(NextFrame(), "f"));
    life.Spawn(After(DelayUnscaled(0.125f), "u"));
    Step(5);
    Time::SetScale(2);
    Step(2);
    // The first dot is written at the spawn. Five paused frames let only "f" and "u" through, and
    // the two frames after the pause add a dot each.
    EXPECT_EQ(trace, ".fu..");
    // One frame of 60 s: the step is capped first and scaled by 2 afterwards.
    runtime.Step(60);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 2 * Runtime::k_maxDeltaTime);
}

TEST_F(TaskTest, AnOwnerDestroyedByItsOwnTaskStopsItAtTheNextWait) {
    auto owner = std::make_unique<Lifetime>();
    owner->Spawn(After(EndOwnOwner(&owner), "parent"));
    owner->Spawn(After(NextFrame(), "sibling"));
    Step(3);
    // The sibling was due in the same frame, but its owner was gone before its turn.
    EXPECT_EQ(trace, "x");
}

TEST_F(TaskTest, EndedTasksUnwindAtTheFrameEndInnermostFirst) {
    life.Spawn(Nested());
    const auto old = life.Token();
    life.Renew();
    // A token taken before the renewal belongs to the ended life, so "late" must not appear.
    old.Spawn(After(NextFrame(), "late"));
    EXPECT_EQ(trace, "");
    Step(2);
    EXPECT_EQ(trace, "inner outer");
}

// Tasks made as the arguments of one call would start in an order that the compiler picks.
template <class T>
concept JoinsArguments = requires(T a, T b) { WhenAll(std::move(a), std::move(b)); };
template <class T>
concept RacesArguments = requires(T a, T b) { WhenAny(std::move(a), std::move(b)); };
static_assert(!JoinsArguments<Task<>> && !RacesArguments<Task<>>);

TEST_F(TaskTest, AnExceptionEndsItsTaskOnlyAndIsLoggedOnce) {
    const LogCapture log;
    std::vector<Task<>> tasks;
    tasks.push_back(Throw());
    tasks.push_back(After(Delay(0.125f), "a"));
    life.Spawn(After(WhenAll(std::move(tasks)), "skipped"));
    life.Spawn(After(NextFrame(), "b"));
    Step(3);
    // The failed task leaves WhenAll unfinished, so "skipped" is missing, yet its sibling still
    // writes "a" in the second frame.
    EXPECT_EQ(trace, "ba");
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Unhandled exception: broken"});
}

TEST_F(TaskTest, RacesDropTheirLosers) {
    Lifetime request;
    std::vector<Task<>> racers;
    racers.push_back(After(Delay(0.125f), "loser"));
    racers.push_back(AsTask(NextFrame()));
    life.Spawn(Report(WhenAny(std::move(racers))));
    life.Spawn(Report(UntilCancelled(request.Token(), After(Delay(0.125f), "cancelled"))));
    Step();
    request.End();
    Step(3);
    // Two results, not ten: 1 is the index of the winning racer, 0 reports the cancelled wait.
    EXPECT_EQ(trace, "10");
}

TEST_F(TaskTest, AStreamResumesItsWaiterInsideThePublicationOrNever) {
    auto subject = std::make_unique<Subject<int>>();
    life.Spawn(Report(subject->First()));
    subject->OnNext(7);
    // No Step has run since OnNext: the waiter resumed inside the call.
    EXPECT_EQ(trace, "7");
    life.Spawn(Report(subject->First()));
    subject.reset();
    Step();
    EXPECT_EQ(trace, "7");
}

TEST_F(TaskTest, ARemovedEntityReadsNullAtOnceAndIsFreedAfterItsTasks) {
    struct Thing : Entity {
        ScopeGuard onFree;
    };
    auto thing = std::make_unique<Thing>();
    thing->onFree = ScopeGuard([this] { trace += "freed"; });
    thing->Life().Spawn(Guarded("unwound "));
    const Handle<Thing> handle(*thing);
    thing->MarkDestroyed();
    DestroyLater(std::move(thing));
    EXPECT_FALSE(handle);
    EXPECT_EQ(trace, "");
    Step();
    EXPECT_EQ(trace, "unwound freed");
    // A new entity may reuse the freed memory, so handles must tell entities apart by ID.
    EXPECT_NE(Thing().Id(), handle.Id());
}

} // namespace
} // namespace Torv
