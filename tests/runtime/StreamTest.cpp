/*
 * Checks how streams behave when listeners interfere with them, and how conversions behave at the
 * limits of their types. Most tests let listeners write to a trace or a counter and compare it at
 * the end, so both the order and the number of calls matter. Subscriptions are kept in variables
 * because dropping one ends it. The clock test needs a Runtime, whose frames it steps by hand.
 */
#include "engine/runtime/Stream.h"
#include "engine/runtime/Numeric.h"
#include "engine/runtime/TimeStreams.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace Torv {
namespace {

TEST(StreamTest, ChangesDuringAPublicationSkipTheRemovedAndDelayTheAdded) {
    Subject<int> subject;
    std::string trace;
    Subscription first, second, late;
    first = subject.Subscribe([&] {
        first.Dispose();
        second.Dispose();
        late = subject.Subscribe([&](int value) { trace += fmt::format("late{} ", value); });
        // This nested publication reaches third and late with 2 before the outer one goes on. The
        // outer one then skips second, disposed meanwhile, and late, added after it began, so
        // third alone gets 1.
        subject.OnNext(2);
    });
    second = subject.Subscribe([&] { trace += "second "; });
    const auto third = subject.Subscribe([&](int value) { trace += fmt::format("third{} ", value); });
    subject.OnNext(1);
    EXPECT_EQ(trace, "third2 late2 third1 ");
}

TEST(StreamTest, ASubjectMayDieDuringItsOwnPublication) {
    auto subject = std::make_unique<Subject<>>();
    const auto stream = subject->AsStream();
    // Destroys the subject while its OnNext is still on the stack. The stream outlives it, and
    // subscribing to it afterwards must do no harm.
    const auto first = stream.Subscribe([&] { subject.reset(); });
    const auto second = stream.Subscribe([] { FAIL(); });
    subject->OnNext();
    const auto afterwards = stream.Subscribe([] { FAIL(); });
}

TEST(StreamTest, AFailingListenerStopsNoOther) {
    const LogCapture log;
    Subject<> subject;
    int calls = 0;
    const auto first = subject.Subscribe([] { throw std::runtime_error("broken"); });
    const auto second = subject.Subscribe([&] { ++calls; });
    subject.OnNext();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST(StreamTest, AReactiveValueReplaysAndPublishesOnlyChanges) {
    ReactiveProperty<int> value(3);
    std::vector<int> seen;
    const auto subscription = value.AsStream()
                                  .Where([](int number) { return number != 5; })
                                  .Select([](int number) { return number * 10; })
                                  .Subscribe([&](int number) { seen.push_back(number); });
    // The subscription has already replayed 3 as 30. Setting 3 again and the second 6 change
    // nothing, and 5 is filtered out, which leaves 40 and 60.
    for (const int number : {3, 4, 5, 6, 6})
        value.SetValue(number);
    EXPECT_EQ(seen, (std::vector{30, 40, 60}));
}

TEST(StreamTest, ClocksKeepTheirTimeScaleAndStopWhenDisposed) {
    const Runtime runtime{1};
    std::string trace;
    const auto mark = [&](const char* name) {
        return [&trace, name] { trace += fmt::format("{}{} ", name, Time::FrameCount()); };
    };
    auto timer = Streams::Timer(0.125f).Subscribe(mark("t"));
    const auto realTimer = Streams::Timer(0.125f, true).Subscribe(mark("r"));
    auto interval = Streams::Interval(0.125f, true).Subscribe(mark("i"));
    // Frames of 1/16 s, the second one paused.
    for (int frame = 1; frame <= 6; ++frame) {
        Time::SetScale(frame == 2 ? 0 : 1);
        Runtime::Current().Step(0.0625f);
        if (frame == 4)
            interval.Dispose();
    }
    // The unscaled clocks reach 0.125 s at frame 2, paused or not; the scaled timer loses that
    // frame and fires at 3. The interval is disposed after frame 4, before its third tick.
    EXPECT_EQ(trace, "r2 i2 t3 i4 ");

    trace.clear();
    auto disposed = Streams::Timer(0.1f).Subscribe(mark("x"));
    disposed.Dispose();
    // Every frame, throttled to one per 1/4 s of real time.
    const auto throttled = Streams::ThrottleFirst(Streams::EveryUpdate(), 0.25f).Subscribe(mark("f"));
    for (int frame = 0; frame < 6; ++frame)
        Runtime::Current().Step(0.0625f);
    // The frame count runs on from 6. A quarter of a second is four frames, so after 7 the next
    // one let through is 11.
    EXPECT_EQ(trace, "f7 f11 ");

    // A clock may be disposed by its own listener.
    int ticks = 0;
    Subscription once, repeating;
    once = Streams::Timer(0.0625f).Subscribe([&] {
        once.Dispose();
        ++ticks;
    });
    repeating = Streams::Interval(0.0625f).Subscribe([&] {
        // Destroys the subscription while its own listener runs. Were it to survive, three frames
        // would give 4 ticks in all instead of 2.
        repeating = {};
        ++ticks;
    });
    for (int frame = 0; frame < 3; ++frame)
        Runtime::Current().Step(0.0625f);
    EXPECT_EQ(ticks, 2);
}

TEST(NumericTest, ConversionsStopAtTheLimits) {
    // Each input lies outside the target type, where a plain cast or product would be undefined or
    // wrap: 3e9 exceeds 2147483647, and 2^30 times -4 is -2^32. NaN has no nearest limit and
    // becomes 0.
    EXPECT_EQ(CeilToInt(3e9f), INT32_MAX);
    EXPECT_EQ(FloorToInt(-INFINITY), INT32_MIN);
    EXPECT_EQ(Saturate(NAN), 0);
    EXPECT_EQ(SaturatingMultiply(1 << 30, -4), INT32_MIN);
    EXPECT_EQ(Saturate<std::int64_t>(BigInteger(1) << 80), INT64_MAX);
}

} // namespace
} // namespace Torv
