#pragma once

#include "engine/runtime/Entity.h"
#include "engine/runtime/Lifetime.h"
#include "engine/runtime/Stream.h"
#include "engine/runtime/Task.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <random>

namespace Torv {

/// A wait on the frame loop. It always yields at least one frame.
class [[nodiscard]] FrameWait : public Detail::Waiter {
public:
    enum class Kind { Frame, Scaled, Unscaled };

    FrameWait(Kind kind, float seconds) : m_kind(kind), m_seconds(seconds) {}

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) {
        Enqueue(handle.promise());
    }
    void await_resume() const {}

private:
    friend class Runtime;

    void Enqueue(Detail::TaskFrame& task);

    Kind m_kind;
    float m_seconds;
    float m_elapsed = 0;
    std::uint64_t m_startFrame = 0;
};

/// The clock, the waiting tasks, the deferred destructions and the unseeded random source. One exists at a time, and
/// it outlives everything that uses it.
class Runtime {
public:
    /// A longer frame counts as this long, so a stall never skips a stage.
    static constexpr float k_maxDeltaTime = 0.1f;

    /// Without a seed, the random source is seeded by the system.
    explicit Runtime(std::optional<std::uint32_t> seed = std::nullopt);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    static Runtime& Current();

    /// One whole frame: BeginFrame, RunTasks, EndFrame. Never called from a task.
    void Step(float seconds = 1.0f / 60);

    /// Advances the clock. The frame's scaled step is fixed here.
    void BeginFrame(float seconds);

    /// Publishes OnUpdate, then resumes the waits that are due, in the order in which they began.
    void RunTasks();

    /// The safe point: destroys the frames of ended tasks, then what was given to DestroyLater.
    void EndFrame();

    Stream<> OnUpdate() const { return m_update; }
    std::mt19937& RandomSource() { return m_random; }

private:
    friend class FrameWait;
    friend struct Time;
    friend void DestroyLater(std::shared_ptr<const void> object);

    bool Advance(FrameWait& wait) const;

    std::uint64_t m_frame = 0;
    float m_scale = 1;
    float m_deltaTime = 0;
    float m_unscaledDeltaTime = 0;
    float m_fixedDeltaTime = 0.02f;
    double m_time = 0;
    double m_unscaledTime = 0;
    Detail::LinkedList<FrameWait> m_waits;
    std::vector<std::shared_ptr<const void>> m_doomed;
    Subject<> m_update;
    std::mt19937 m_random;
};

/// The current runtime's clock, in seconds.
struct Time {
    static float DeltaTime() { return Runtime::Current().m_deltaTime; }
    static float UnscaledDeltaTime() { return Runtime::Current().m_unscaledDeltaTime; }
    static double Now() { return Runtime::Current().m_time; }
    static double UnscaledNow() { return Runtime::Current().m_unscaledTime; }
    static std::uint64_t FrameCount() { return Runtime::Current().m_frame; }
    static float Scale() { return Runtime::Current().m_scale; }
    /// Counts from the next frame's step on.
    static void SetScale(float scale) { Runtime::Current().m_scale = scale; }
    static float FixedDeltaTime() { return Runtime::Current().m_fixedDeltaTime; }
    static void SetFixedDeltaTime(float seconds) { Runtime::Current().m_fixedDeltaTime = seconds; }
};

/// Keeps an object (a unique or a shared pointer) alive until the frame's end.
void DestroyLater(std::shared_ptr<const void> object);

/// Resumes in the next frame, paused or not.
inline FrameWait NextFrame() {
    return {FrameWait::Kind::Frame, 0};
}

/// Waits in game time; it never ends during a pause.
inline FrameWait Delay(float seconds) {
    return {FrameWait::Kind::Scaled, seconds};
}

inline FrameWait DelayUnscaled(float seconds) {
    return {FrameWait::Kind::Unscaled, seconds};
}

/// Tests the condition at once and then once per frame, paused or not.
Task<> WaitUntil(std::function<bool()> condition);

} // namespace Torv
