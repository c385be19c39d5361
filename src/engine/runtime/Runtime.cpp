/*
 * Drives frames: BeginFrame moves the clocks, RunTasks resumes the waits that are due, and
 * EndFrame frees what was given up. Waits and doomed objects register with the single current
 * Runtime, so one must exist before either is used.
 */
#include "engine/runtime/Runtime.h"

#include <algorithm>
#include <stdexcept>

namespace Torv {
namespace {

Runtime* s_current = nullptr;

} // namespace

void FrameWait::Enqueue(Detail::TaskFrame& task) {
    auto& runtime = Runtime::Current();
    frame = &task;
    m_elapsed = 0;
    m_startFrame = runtime.m_frame;
    runtime.m_waits.push_back(*this);
}

Runtime::Runtime(std::optional<std::uint32_t> seed) : m_random(seed ? *seed : std::random_device()()) {
    if (s_current)
        throw std::logic_error("Only one Runtime may exist at a time");
    s_current = this;
}

// s_current is cleared last, because destructors run by EndFrame may still call DestroyLater.
Runtime::~Runtime() {
    m_update.Dispose();
    EndFrame();
    s_current = nullptr;
}

Runtime& Runtime::Current() {
    if (!s_current)
        throw std::logic_error("No Runtime exists");
    return *s_current;
}

void Runtime::Step(float seconds) {
    BeginFrame(seconds);
    RunTasks();
    EndFrame();
}

void Runtime::BeginFrame(float seconds) {
    ++m_frame;
    m_unscaledDeltaTime = std::clamp(seconds, 0.0f, k_maxDeltaTime);
    m_deltaTime = m_unscaledDeltaTime * std::max(m_scale, 0.0f);
    m_unscaledTime += m_unscaledDeltaTime;
    m_time += m_deltaTime;
}

// Tells whether the wait is over. A scaled wait, even of 0 seconds, never ends in a frame without
// scaled time.
bool Runtime::Advance(FrameWait& wait) const {
    if (wait.m_kind == FrameWait::Kind::Frame)
        return true;
    const bool isScaled = wait.m_kind == FrameWait::Kind::Scaled;
    wait.m_elapsed += isScaled ? m_deltaTime : m_unscaledDeltaTime;
    // A pause that began earlier in this very frame already holds the wait back.
    if (isScaled && (m_scale <= 0 || m_deltaTime <= 0))
        return false;
    return wait.m_elapsed >= wait.m_seconds;
}

void Runtime::RunTasks() {
    m_update.OnNext();
    // Waiting frames are only destroyed in EndFrame, so the next entry outlives whatever a resumed task does.
    for (auto next = m_waits.begin(); next != m_waits.end() && next->m_startFrame < m_frame;) {
        FrameWait& wait = *next++;
        if (Advance(wait)) {
            // Unlinked before resuming, since the task may end the wait's life or queue another.
            wait.unlink();
            wait.frame->ResumeIfLive();
        }
    }
}

void Runtime::EndFrame() {
    Detail::DestroyAbandonedFrames();
    while (!m_doomed.empty()) {
        // The batch is taken out first, so that objects doomed by these destructors collect in an
        // emptied list and go in the next round.
        for (auto& object : std::exchange(m_doomed, {})) {
            object.reset();
            Detail::DestroyAbandonedFrames();
        }
    }
}

void DestroyLater(std::shared_ptr<const void> object) {
    if (object)
        Runtime::Current().m_doomed.push_back(std::move(object));
}

// A condition that already holds costs no frame.
Task<> WaitUntil(std::function<bool()> condition) {
    while (!condition())
        co_await NextFrame();
}

} // namespace Torv
